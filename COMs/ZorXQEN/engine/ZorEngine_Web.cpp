// Invitations, the profile window and the server's request to open a page in the member's browser.
#include "ZorEngine.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"

void ZorEngine::WireWebEvents() {
    clsFromZorSock* r = ZorReceiver;
    connect(r, &clsFromZorSock::RcvdGoToURL, this, &ZorEngine::ZorReceiver_RcvdGoToURL);
    connect(r, &clsFromZorSock::RcvdWirelessEnabled, this, &ZorEngine::ZorReceiver_RcvdWirelessEnabled);
    connect(r, &clsFromZorSock::RcvdPageProviders, this, &ZorEngine::ZorReceiver_RcvdPageProviders);
    connect(r, &clsFromZorSock::RcvdAlphaPageOutcome, this, &ZorEngine::ZorReceiver_RcvdAlphaPageOutcome);
}

void ZorEngine::ShowInviteForm() {
    if (profile().inviteNeedsRegistration && !Registered()) return;
    windows().ShowInviteForm();
}

void ZorEngine::ShowPersonalProfileInputs() { windows().ShowPersonalProfileInputs(); }

void ZorEngine::SendInvitationEmail(const QString& BuddyEmailAddress, const QString& NoteToBuddy) {
    ZorSocketSend().SendInvitationEmail(BuddyEmailAddress, NoteToBuddy);
}

// The server proves the request is meant for this member with the member's password; an empty password
// proves nothing, even to a member who has none stored. The password is only compared: it goes nowhere.
void ZorEngine::ZorReceiver_RcvdGoToURL(const QString& TheURL, const QString& ThePassword) {
    if (ThePassword.isEmpty() || ThePassword != settings_.SUPswd) return;
    ZorToURL(TheURL);
}
