// The ICQ bridge's events: each becomes a call-back to the engine, an ICQ contact's address being "[ICQ] "
// and its number.
#include "MsgHistory.h"
#include "ZorSockCallBack.h"
#include "frmZorSock.h"
#include "modZorSock.h"

namespace {
QString icqAddress(const QString& uin) { return "[ICQ] " + uin; }
}  // namespace

void frmZorSock::AttachICQ(std::unique_ptr<IcqBridge> bridge) {
    ZorICQ1 = std::move(bridge);
    IcqBridge* b = ZorICQ1.get();
    connect(b, &IcqBridge::BuddyStatusChanged, this, &frmZorSock::ZorICQ1_BuddyStatusChanged);
    connect(b, &IcqBridge::RcvdMessageFromBuddy, this, &frmZorSock::ZorICQ1_RcvdMessageFromBuddy);
    connect(b, &IcqBridge::RcvdMessageFromAnonymous, this, &frmZorSock::ZorICQ1_RcvdMessageFromBuddy);
    connect(b, &IcqBridge::RcvdEmailSearchResults, this, &frmZorSock::ZorICQ1_RcvdEmailSearchResults);
    connect(b, &IcqBridge::UnableToLogIn, this, [] { modZorSock::CallBack().FromZorSockLoggedInOtherNet("ICQ", false); });
    connect(b, &IcqBridge::LogInError, this, [] { modZorSock::CallBack().FromZorSockLogInError("ICQ"); });
    connect(b, &IcqBridge::LoggedIN, this, [] { modZorSock::CallBack().FromZorSockLoggedInOtherNet("ICQ", true); });
    connect(b, &IcqBridge::LoggedOFF, this, [] { modZorSock::CallBack().FromZorSockLoggedOFFOtherNet("ICQ"); });
    connect(b, &IcqBridge::RcvdMyRequestToAddWasAccepted, this, &frmZorSock::ZorICQ1_RcvdMyRequestToAddWasAccepted);
}

void frmZorSock::ZorICQ1_BuddyStatusChanged(const QString& TheUIN, long NewStatus) {
    static const char* words[] = {"AVAIL", "AWAY", "DND", "OFFLINE"};
    if (NewStatus < 0 || NewStatus > 3) return;
    modZorSock::CallBack().FromZorSockBuddyStatusChanged(icqAddress(TheUIN), "OFFLINE", words[NewStatus], "ICQ");
}

void frmZorSock::ZorICQ1_RcvdMessageFromBuddy(const QString& SendersUIN, const QString& SendersLocalDateOfSend,
                                              const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                                              const QString& SendersGoToURL, const QString& SendersNickName) {
    const QString from = icqAddress(SendersUIN);
    if (!SendersMessage.isEmpty()) MsgHistory::Insert(MsgHistory::ReceivedRecord(from, SendersMessage, SendersNickName));
    modZorSock::CallBack().FromZorSockRcvdMessageFromBuddy(from, "", "", SendersLocalDateOfSend, SendersLocalTimeofSend,
                                                           SendersMessage, SendersGoToURL, SendersNickName);
}

void frmZorSock::ZorICQ1_RcvdEmailSearchResults(bool GotMatch, const QString& TheEmailAddress, const QString& TheUIN,
                                                const QString& TheNick, const QString& TheFName,
                                                const QString& TheLName) {
    if (!GotMatch) return;
    if (lookUpTable.isEmpty()) lookUpTable.append(QStringList(9));
    QStringList& row = lookUpTable[0];
    row.resize(9);
    row[0] = TheEmailAddress;
    row[1] = TheFName;
    row[2] = TheLName;
    row[3] = TheNick;
    row[4] = icqAddress(TheUIN);
    modZorSock::CallBack().FromZorSockRcvdLookUpResults(false, 1, lookUpTable);
}

void frmZorSock::ZorICQ1_RcvdMyRequestToAddWasAccepted(const QString& AcceptorsEmailAddress,
                                                       const QString& AcceptorsNickName,
                                                       const QString& AcceptorsFirstName,
                                                       const QString& AcceptorsLastName,
                                                       const QString& AcceptorsDateOfAcceptance,
                                                       const QString& AcceptorsTimeOfAcceptance,
                                                       const QString& AcceptorsNote) {
    modZorSock::CallBack().FromZorSockRcvdRequestToAddToContactsAccepted(
        icqAddress(AcceptorsEmailAddress), AcceptorsNickName, AcceptorsFirstName, AcceptorsLastName,
        AcceptorsDateOfAcceptance, AcceptorsTimeOfAcceptance, AcceptorsNote);
}
