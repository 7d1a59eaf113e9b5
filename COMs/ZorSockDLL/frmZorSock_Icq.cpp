// The ICQ bridge's events: each becomes a call-back to the engine, an ICQ contact's address being "[ICQ] "
// and its number.
#include "MsgHistory.h"
#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "frmZorSock.h"
#include "modZorSock.h"

namespace {
// Number 12345 becomes "[ICQ] 12345". The call-backs and the message history must share this exact
// form, or one contact would appear under two addresses.
QString icqAddress(const QString& uin) { return "[ICQ] " + uin; }
}  // namespace

// The window takes ownership, and a bridge held before is destroyed by the assignment. The pointer
// must not be null, since it is used at once; Unload detaches the events again.
void frmZorSock::AttachICQ(std::unique_ptr<IcqBridge> bridge) {
    ZorICQ1 = std::move(bridge);
    ZorICQ1->setEvents(this);
}

// A failed and a successful log-in share one call-back, told apart by its last argument.
void frmZorSock::ZorICQ1_UnableToLogIn() { link_.callBack().FromZorSockLoggedInOtherNet("ICQ", false); }
void frmZorSock::ZorICQ1_LogInError() { link_.callBack().FromZorSockLogInError("ICQ"); }
void frmZorSock::ZorICQ1_LoggedIN() { link_.callBack().FromZorSockLoggedInOtherNet("ICQ", true); }
void frmZorSock::ZorICQ1_LoggedOFF() { link_.callBack().FromZorSockLoggedOFFOtherNet("ICQ"); }

void frmZorSock::ZorICQ1_BuddyStatusChanged(const QString& TheUIN, long NewStatus) {
    static const char* words[] = {"AVAIL", "AWAY", "DND", "OFFLINE"};
    // NewStatus is the index into the four words, so 2 gives "DND"; a value outside 0 to 3 is
    // dropped before it can read past the array.
    if (NewStatus < 0 || NewStatus > 3) return;
    link_.callBack().FromZorSockBuddyStatusChanged(icqAddress(TheUIN), "OFFLINE", words[NewStatus], "ICQ");
}

void frmZorSock::ZorICQ1_RcvdMessageFromBuddy(const QString& SendersUIN, const QString& SendersLocalDateOfSend,
                                              const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                                              const QString& SendersGoToURL, const QString& SendersNickName) {
    const QString from = icqAddress(SendersUIN);
    // An empty text leaves no history record, yet the engine is still called, so a message that
    // carries just a URL is not lost.
    if (!SendersMessage.isEmpty()) MsgHistory::Insert(MsgHistory::ReceivedRecord(from, SendersMessage, SendersNickName));
    link_.callBack().FromZorSockRcvdMessageFromBuddy(from, {}, {}, SendersLocalDateOfSend, SendersLocalTimeofSend,
                                                           SendersMessage, SendersGoToURL, SendersNickName);
}

void frmZorSock::ZorICQ1_RcvdEmailSearchResults(bool GotMatch, const QString& TheEmailAddress, const QString& TheUIN,
                                                const QString& TheNick, const QString& TheFName,
                                                const QString& TheLName) {
    if (!GotMatch) return;
    // The row needs its 9 columns before any is assigned. Only columns 0 to 4 of the first row are
    // written; columns 5 to 8 keep what an earlier look-up left there, and the count of 1 passed
    // on covers this row alone. A search without a match returns earlier, leaving the table as it
    // was and the engine uncalled.
    if (lookUpTable_.isEmpty()) lookUpTable_.append(QStringList(9));
    QStringList& row = lookUpTable_[0];
    row.resize(9);
    row[0] = TheEmailAddress;
    row[1] = TheFName;
    row[2] = TheLName;
    row[3] = TheNick;
    row[4] = icqAddress(TheUIN);
    link_.callBack().FromZorSockRcvdLookUpResults(false, 1, lookUpTable_);
}

void frmZorSock::ZorICQ1_RcvdMyRequestToAddWasAccepted(const QString& AcceptorsEmailAddress,
                                                       const QString& AcceptorsNickName,
                                                       const QString& AcceptorsFirstName,
                                                       const QString& AcceptorsLastName,
                                                       const QString& AcceptorsDateOfAcceptance,
                                                       const QString& AcceptorsTimeOfAcceptance,
                                                       const QString& AcceptorsNote) {
    // The first field gets the "[ICQ] " prefix here, so it must arrive without one; the rest pass
    // unchanged.
    link_.callBack().FromZorSockRcvdRequestToAddToContactsAccepted(
        icqAddress(AcceptorsEmailAddress), AcceptorsNickName, AcceptorsFirstName, AcceptorsLastName,
        AcceptorsDateOfAcceptance, AcceptorsTimeOfAcceptance, AcceptorsNote);
}
