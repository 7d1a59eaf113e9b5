// Contacts passed from one member to another, and the profiles the server holds for members.
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"

// Connects the receiver's contact and profile signals to the handlers below, which check each
// arrival before filling a window. Contacts open one only when their sender is on the member's
// list. Profiles work as a pair: GetPersonalProfile notes the address in profilesAsked_ and sends
// the request, and the reply must find that note. Call this once, after ZorReceiver exists, since
// a second call would connect each signal twice and run every handler twice.
void ZorEngine::WireContactWindowEvents() {
    clsFromZorSock* r = ZorReceiver;
    connect(r, &clsFromZorSock::RcvdContacts, this, &ZorEngine::ZorReceiver_RcvdContacts);
    connect(r, &clsFromZorSock::RcvdGetProfile, this, &ZorEngine::ZorReceiver_RcvdGetProfile);
    connect(r, &clsFromZorSock::RcvdBuddyProfile, this, &ZorEngine::ZorReceiver_RcvdBuddyProfile);
}

void ZorEngine::ZorReceiver_RcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                         const QString& SendersEmailAddress, const QString& SendersFirstName,
                                         const QString& SendersLastName) {
    // Anyone can send contact lines: only a contact of the member may put a window in front of them.
    if (SendersEmailAddress.isEmpty() || contacts_.FindBuddy(SendersEmailAddress) < 0) return;
    setLastIncomingSenderName(SendersFirstName + " " + SendersLastName);
    if (profile().arrivalsBringHostForward) BringParentToFront();
    ZorXQENWindows::ReceivedContactsFill fill;
    fill.email = SendersEmailAddress;
    fill.first = SendersFirstName;
    fill.last = SendersLastName;
    // The announced count may differ from the rows that came, so the smaller one bounds the loop;
    // a short row gives empty strings through value().
    const int n = std::min<qsizetype>(NumberOfContacts, ContactsArray.size());
    for (int i = 0; i < n; ++i) fill.contacts.append({ContactsArray[i].value(2), ContactsArray[i].value(3)});
    windows().ShowReceivedContacts(fill);
}

void ZorEngine::ContactsSendOutcome(const QString& Outcome, const QString& Note) {
    // The member may have closed the window before the outcome arrives; it is then dropped.
    if (!windows().IsOpen(ZorXQENWindows::Kind::SendContactsForm)) return;
    if (Outcome == u"ZOR_SEND_FAIL") {
        // The second argument is true here as it is after the last line sent.
        windows().ContactsSendOutcome(false, true);
        return;
    }
    // A success carries the line sent: its count and row number are equal on the last line.
    const FieldArray sent = ZorWire::SplitToArray(Note);
    // Fields "5" and "5" mark the last line, "5" and "3" do not. The empty test keeps a line
    // lacking both fields from counting as last.
    windows().ContactsSendOutcome(true, !sent.view(2).isEmpty() && sent.view(2) == sent.view(3));
}

void ZorEngine::GetPersonalProfile(const QString& EmailAddress) {
    // The reply is trimmed and lowercased in the same way before the look-up, so both sides must
    // change together.
    const QString address = EmailAddress.trimmed().toLower();
    if (address.isEmpty()) return;
    // Asking again moves the address to the newest end and keeps a single entry, so the size limit
    // drops the oldest request first.
    profilesAsked_.removeAll(address);
    profilesAsked_.append(address);
    while (profilesAsked_.size() > MaxProfilesAsked) profilesAsked_.removeFirst();
    ZorSocketSend().GetBuddysProfile(EmailAddress.trimmed());
}

void ZorEngine::ZorReceiver_RcvdGetProfile(const QString& EmailAddress) { GetPersonalProfile(EmailAddress); }

void ZorEngine::ZorReceiver_RcvdBuddyProfile(QStringView EmailAddress, QStringView NickName, QStringView FirstName,
                                             QStringView LastName, QStringView City, QStringView State,
                                             QStringView Country, QStringView Age, QStringView TheGender,
                                             QStringView Telephone, QStringView HomePage, QStringView Comments,
                                             QStringView DateOfPresence, QStringView TheAppName,
                                             QStringView TheDeveloper, QStringView TheDevHomePage) {
    // A profile nobody asked for opens nothing.
    if (!profilesAsked_.removeOne(EmailAddress.trimmed().toString().toLower())) return;
    // removeOne has used up the request, so a second reply to it opens nothing. The views are
    // copied into strings because they do not own their text.
    ZorXQENWindows::ProfileFill fill;
    fill.EmailAddress = EmailAddress.toString();
    fill.NickName = NickName.toString();
    fill.FirstName = FirstName.toString();
    fill.LastName = LastName.toString();
    fill.City = City.toString();
    fill.State = State.toString();
    fill.Country = Country.toString();
    fill.Age = Age.toString();
    fill.Gender = TheGender.toString();
    fill.Telephone = Telephone.toString();
    fill.HomePage = HomePage.toString();
    fill.Comments = Comments.toString();
    fill.DateOfPresence = DateOfPresence.toString();
    fill.TheAppName = TheAppName.toString();
    fill.TheDeveloper = TheDeveloper.toString();
    fill.TheDevHomePage = TheDevHomePage.toString();
    windows().ShowProfileData(fill);
}
