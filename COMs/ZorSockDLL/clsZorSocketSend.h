/*
 * Declares the commands the engine can give the server link, from set-up and log-on to messages,
 * lists and file transfer. An instance has no data members, so settings made through one object
 * are seen through any other. Most commands return nothing, and their outcome arrives later
 * through the object given to SetCallBackForZorSock. The expected order is that call-back object
 * first, then InitializeZorSock with FullInit true, then registration or log-on, and StopZor at
 * the end.
 */
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "Presence.h"

// Declared by name alone, since this header uses the two classes just through pointers and
// references.
class ZorSockCallBack;
class frmZorSock;

// The server link's command object: the one way into the server link. Every instance is a facade onto
// the process's one link; it builds the lines sent to the server and to contacts and reports each send
// through the engine's call-back object.
class clsZorSocketSend : public QObject {
    Q_OBJECT
public:
    // The parent governs the life of this object and not of the link: no destructor is declared
    // here, and the link's state lives outside the instance.
    explicit clsZorSocketSend(QObject* parent = nullptr);

    bool FTPLogOn(const QString& TheServerIPAddress, const QString& TheUSer, const QString& ThePass,
                  const QString& TheRemotePath);
    // Takes no server, login or remote path; those are parameters of FTPLogOn.
    bool FTPPut(const QString& TheLocalFile);
    void LogOffOtherNet(const QString& WhichNet);
    void PListAdd(const QString& PListName, const QString& PListPassword);
    void PListCreate(const QString& PListName, const QString& PListPassword, const QString& Description,
                     const QString& AnyOne);
    void PListAskToMod(const QString& PListName, const QString& PListPassword);
    void PListGetMine();
    // The addresses come as one comma-separated text, unlike the QStringList that other commands
    // take.
    void PListMOD(const QString& PListName, const QString& PListPassword, const QString& CommaSepEmailList);
    void ResetFirewallSockets();
    void SendToBuddyTCP(const QString& MsgType, const QString& StringToBuddy, const QString& BuddyEmailAddress);
    // The server has separate TCP and UDP port numbers, in that order; both are ints, so a swap
    // compiles.
    void SetServerHostandPort(const QString& HostAddress, int HostTCPPortNumber, int HOSTUDPPortNumber);
    void CheckEmail(const QString& POP3Host, const QString& POP3UserName, const QString& POP3Password);
    void SendAlphaPage(const QString& AlphaPageHost, const QString& AlphaPageID, const QString& AlphaPageMessage,
                       int AlphaPagePort, int TerminatePage);
    void DisconnectFromServer();
    void setKeepAlive(bool on);
    // Changes the flag alone and sends nothing. LogOn and LogOff are the commands that go to the
    // connection.
    void setLoggedOn(bool on);
    bool KeepAlive() const;
    bool LoggedOn() const;
    // Call it before InitializeZorSock, because the set-up already reports its completion through
    // this object.
    void SetCallBackForZorSock(ZorSockCallBack* ReturnCallsToThisObject);
    void setSoundFile(const QString& path);
    QString SoundFile() const;
    // Differs from SetMyStatus by the case of one letter. This one takes the enum and goes through
    // the connection; the other takes a text and just stores it in the session.
    void setMyStatus(Presence value);
    Presence MyStatus() const;
    // The first call needs FullInit true: the short form neither loads the window nor marks the
    // link as initialised. TotalNumberOfBuddys sets the size of the contact table whatever the
    // length of BuddyEmailList. TurnIdleTimerOn has no effect.
    void InitializeZorSock(const QString& MyRegisteredEmailAddress, const QString& MyDeveloperName,
                           const QString& MyRegisteredNickName, const QString& MyRegisteredFirstName,
                           const QString& MyRegisteredLastName, const QString& MyRegisteredPassword,
                           bool NetworkProxyPresent, int TotalNumberOfBuddys, const QStringList& BuddyEmailList,
                           bool AR, float TCPConnectionTimeOutValue, const QString& MyDevelopersAppName,
                           bool TurnIdleTimerOn, const QString& DevelopersHomePage,
                           const QString& TheEmailInvitationHTMLLink, const QString& TheEmailInvitationNote,
                           bool FullInit);
    // Needs an initialised link. Email, nick name and password are checked before anything is
    // sent, and a refusal comes back as a register response on the call-back object, possibly
    // before this method returns.
    void Register(const QString& RegOwner, const QString& RegEmailAddress, const QString& RegNickName,
                  const QString& RegFirstName, const QString& RegLastName, const QString& RegPassword,
                  bool AuthorizationRequired, bool ProxyPresent, const QString& RegCity, const QString& RegState,
                  const QString& RegCountry, const QString& RegZIP, const QString& RegAge,
                  const QString& RegGender, const QString& RegTelePhone, const QString& RegHomePage,
                  const QString& RegWirelessEmail, const QString& RegComments, const QString& eZIP1,
                  const QString& eZIP2, const QString& eZIP3);
    void LogOff(bool Silent);
    // BuddyEmailList is not used; the session's contact table is filled by InitializeZorSock.
    void LogOn(const QStringList& BuddyEmailList, bool HasKrellspin);
    void GetBuddyInfo(const QString& BuddyEmailAddress);
    void RequestToAddToContacts(const QString& NewBuddyEmailAddress, const QString& NewBuddyFirstName,
                                const QString& NewBuddyLastName, const QString& NewBuddyNickName,
                                const QString& RequestReason, const QString& WhichNet);
    void IAcceptRequestToAdd(const QString& RequestorsEmailAddress, const QString& NewBuddyFirstName,
                             const QString& NewBuddyLastName, const QString& NewBuddyNickName,
                             const QString& AcceptReason);
    void IDenyRequestToAdd(const QString& RequestorsEmailAddress, const QString& NewBuddyFirstName,
                           const QString& NewBuddyLastName, const QString& NewBuddyNickName,
                           const QString& DenyReason);
    void SendInvitationEmail(const QString& EmailAddressToInvite, const QString& EmailNoteToInclude);
    void AddFutureWatchEmail(const QString& FutureWatchEmailAddress);
    void LookUpByEmailAddress(const QString& LookUpEmailAddress, const QString& WhichNet);
    void LookUpByName(const QString& LookUpLastName, const QString& LookUpFirstName);
    void SendBuddyMessageDirect(const QString& BuddyEmailAddress, const QString& MessageText,
                                const QString& MessageURL, const QString& WhichNet);
    // The delivery time is a text, so its format is not checked by the type.
    void SendBuddyMessageToWireless(const QString& BuddyWirelessEmailAddress, const QString& MessageText,
                                    const QString& MessageURL, const QString& RecipientName,
                                    const QString& DeliveryDateTime);
    void SendBuddyMessageViaServer(const QString& BuddyEmailAddress, const QString& MessageText,
                                   const QString& MessageURL);
    void GetBuddysProfile(const QString& BuddyEmailAddress);
    void StopFTPServer();
    void TerminateSendToBuddy();
    // The order differs from Register's: nick name comes directly after the email, the telephone
    // after the comments, and the wireless email after the three eZIP texts. State and ZIP are
    // absent. Since the parameters are all strings, an argument list copied from a Register call
    // would land in the wrong places without a type error.
    void UpdateMyProfile(const QString& EmailAddress, const QString& NickName, const QString& FirstName,
                         const QString& LastName, const QString& City, const QString& Country, const QString& Age,
                         const QString& Gender, const QString& Homepage, const QString& Comments,
                         const QString& Telephone, const QString& eZIP1, const QString& eZIP2,
                         const QString& eZIP3, const QString& WirelessEmail, const QString& WirelessDelivery);
    void GetStockData();
    void SendContacts(const QString& BuddyEmailAddress, const QVector<QStringList>& BuddyEmailList);
    void SendZorStrings(const QString& TransPortMethod, bool ToZorServer, const QString& BuddyEmailAddress,
                        const QString& StringToSend);
    void SetMyStatus(const QString& indStatus);
    void DemandStateFromBuddy(const QString& BuddyEmailAddress);
    void PlaySound();
    void ChangePassword(const QString& OldPassword, const QString& NewPassword);
    void GoOffLineSilent();
    // Both idle timer calls have empty bodies, so callers may make them at any time without
    // effect.
    void StartTheIdleTimer() {}
    void StopTheIdleTimer() {}
    // Clears initialised and loggedOn and unloads the window. Using the link again takes a new
    // InitializeZorSock with FullInit true. The engine may call this from inside a call-back,
    // which the socket set-up allows for.
    void StopZor();
    void PingBuddy(const QString& BuddyEmailAddress);
    void SendToServerTCP(const QString& MessageText);
    // The server-discovery datagram ("M_ZORX" after a registration could not be sent) to the local network.
    void BroadcastDiscovery(const QString& word);
    void LookUpByNick(const QString& LookUpNick);
    // NFiles is given apart from FileList, and the signature does not make them agree. TotalBytes
    // is a text, so its size is not bound by the range of an int.
    void SendFTPPutRequest(const QString& ToEmailAddress, int NFiles, const QStringList& FileList,
                           const QString& TotalBytes);
    // False, and nothing started, while the contact's address is unknown (and always in the second edition).
    bool AcceptFTPPutRequest(const QString& FromEmailAddress, const QString& MyDir);
    void FTPLogOff();
    void GetListsIAmOn();
    void LogOnOtherNet(const QString& WhichNet, const QString& UserID, const QString& Pass);
    void SendToRemoteViaUDP(const QString& TheMSG, const QString& TheRemoteIP, const QString& TheRemotePort);
    // Server, port and login are given in the call itself, where FTPPut has none. Remote and local
    // names are two separate lists whose lengths the types do not tie together.
    bool FTPGet(const QString& TheFTPServer, int TheRemotePort, const QString& UserName, const QString& Password,
                const QString& RemoteDIR, const QStringList& RemoteFile, const QString& LocalDIR,
                const QStringList& LocalFile);
    void SendWebRequestReply(const QString& WebEmailAddress, bool AcceptIt);
    void SendJettoEmail(const QString& ToEmailAddress, const QString& EmailText, const QString& EmailSubject,
                        const QString& MyNick, const QString& MyFirst, const QString& MyLast);

    // The LOGON line: the full one of a log-on, or the silent re-log-on's (field 17 "1", no field 18).
    static QString LogOnLine(bool silentReLogOn, bool HasKrellspin);

    // The port of the local FTP server, and of a contact's when the client connects to one.
    static int FTPPort();
    // The port the link listens on for contacts' direct lines (0 before it has set up its sockets).
    static int ListenerPort();

private:
    // Runs after the window is loaded and the contact table is filled, as it uses both. A false
    // result has two meanings, a socket that failed or a window unloaded during the call-back, so
    // the caller must check the window before it reports a network problem.
    bool SetUpSockets(frmZorSock& f);
};
