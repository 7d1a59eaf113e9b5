// Chat rooms, voice calls and call signalling belong to programs outside the messenger: the engine passes what
// arrives for them to its host, and the member's wish to chat.
#include <QPushButton>

#include "FieldArray.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "clsFromZorSock.h"

void ZorEngine::WireRelays() { connect(btnChat, &QPushButton::clicked, this, &ZorEngine::btnChat_Click); }

// Called from ConnectZorReceiver, after ZorReceiver has been set. The handlers check the profile
// themselves, so the connections are made even where chat or voice calls are not offered.
void ZorEngine::WireRelayEvents() {
    clsFromZorSock* r = ZorReceiver;
    connect(r, &clsFromZorSock::RcvdChatInvite, this, &ZorEngine::ZorReceiver_RcvdChatInvite);
    connect(r, &clsFromZorSock::RcvdVoiceChatInvite, this, &ZorEngine::ZorReceiver_RcvdVoiceChatInvite);
    connect(r, &clsFromZorSock::RcvdCallInfo, this, &ZorEngine::ZorReceiver_RcvdCallInfo);
    connect(r, &clsFromZorSock::RcvdCallState, this, &ZorEngine::ZorReceiver_RcvdCallState);
}

// A QStringView only points into text owned elsewhere. Turning each one into a QString gives the
// host texts that outlive this call, for instance when its own connection is queued.
void ZorEngine::ZorReceiver_RcvdChatInvite(QStringView EmailAddress, QStringView NickName, QStringView DaemonPort,
                                           QStringView IPAddress, QStringView X1, QStringView X2, QStringView X3,
                                           QStringView X4, QStringView X5, QStringView X6, QStringView X7,
                                           QStringView X8, QStringView X9) {
    if (!profile().chat) return;
    emit RcvdChatInvite(EmailAddress.toString(), NickName.toString(), DaemonPort.toString(), IPAddress.toString(),
                        X1.toString(), X2.toString(), X3.toString(), X4.toString(), X5.toString(), X6.toString(),
                        X7.toString(), X8.toString(), X9.toString());
}

void ZorEngine::ZorReceiver_RcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                                                QStringView FromIPAddress, QStringView IPToConnectTo,
                                                QStringView ZorConnPortNumber, QStringView /*ZorCodecPortNumber*/,
                                                QStringView HostNickName, QStringView HostEmailAddress) {
    if (!profile().voiceCalls) return;
    // The codec port is the voice program's own business with its peer; the host connects to the other port.
    emit RcvdVoiceChatInvite(FromNickName.toString(), FromEmailAddress.toString(), FromIPAddress.toString(),
                             IPToConnectTo.toString(), ZorConnPortNumber.toString(), HostNickName.toString(),
                             HostEmailAddress.toString());
}

// Any word outside the five, an empty one included, comes out as HNG. A newly introduced word
// would therefore reach the host as HNG until it gets a line of its own here.
ZorEngine::CallInfo ZorEngine::CallInfoOf(QStringView word) {
    if (word == u"REQ") return REQ;
    if (word == u"ACP") return ACP;
    if (word == u"REJ") return REJ;
    if (word == u"NOA") return NOA;
    if (word == u"BSY") return BSY;
    return HNG;
}

// Call states are expressed with the Presence values: "2" gives DND, for example. Whatever is not
// "1", "2" or "3", such as "0" or a missing field, gives AVAIL.
Presence ZorEngine::CallStateOf(QStringView state) {
    if (state == u"1") return AWAY;
    if (state == u"2") return DND;
    if (state == u"3") return OFFLINE;
    return AVAIL;
}

void ZorEngine::ZorReceiver_RcvdCallInfo(const QString& Text) {
    const FieldArray it = ZorWire::SplitToArray(Text);
    if (!profile().voiceCalls) return;
    // Field 8 is not passed on.
    emit RcvdCallInfo(CallInfoOf(it.view(2)), it(3), it(4), it(5), it(6), it(7), it(9), it(10));
}

// The signal turns the order of the line round: field 3, the state, goes first and field 2 second.
void ZorEngine::ZorReceiver_RcvdCallState(const QString& Text) {
    const FieldArray it = ZorWire::SplitToArray(Text);
    if (!profile().voiceCalls) return;
    emit RcvdCallState(CallStateOf(it.view(3)), it(2));
}

// Returns true only if the member may go on; otherwise it has already opened a form or told the
// host, and the caller should just stop. The password question applies to registered members only,
// so one call never opens both forms.
bool ZorEngine::EntryChecksPass() {
    if (settings_.PromptForPassword && Registered() && !session_.PasswordAccepted) {
        windows().ShowPswdForm();
        return false;
    }
    if (!Registered()) {
        if (AutomaticRegister()) windows().ShowRegForm();
        else emit ClickWithOutBeingRegistered();
        return false;
    }
    return true;
}

// The result is the reverse of EntryChecksPass: true means refused, with a box already shown.
// Callers must not show another message.
bool ZorEngine::RefusedWhileOffline() {
    if (MyStatus() != OFFLINE) return false;
    ShowMsgBox("OK", "Your Currently Offline",
               "You Need To Log-On or Set Your Status\rto Available to Search for New Contacts");
    return true;
}

void ZorEngine::btnChat_Click() {
    if (!profile().chat) return;
    // The order matters: if the entry checks fail, the offline test is not run, so the member does
    // not get a form and the offline box from one click.
    if (!EntryChecksPass() || RefusedWhileOffline()) return;
    emit UserWantsToShowChatWindow(QString());
}
