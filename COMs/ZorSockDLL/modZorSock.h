#pragma once
#include <QPointer>
#include <memory>
#include <optional>
#include <QString>
#include <QVector>

#include "ContactTable.h"
#include "FieldArray.h"
#include "Presence.h"
#include "ServerList.h"

class frmZorSock;
class IcqBridge;
class ZorSockWindows;

// The server link's module: line and field helpers, and the state one server link keeps.
namespace modZorSock {

// Line helpers.
QString JoinFields(int n, const FieldArray& items);   // items 1..n joined by "|"
void SplitFields(const QString& text);                // into Fields, cleared first
FieldArray SplitToArray(const QString& text);         // the same split, into a value of its own
void SplitCommas(const QString& text);                // into ListItems, cleared first
QString StripLineBreaks(const QString& text);         // every CR and every LF becomes a blank
QString NowDate();                                    // "m/dd/yyyy"
QString NowTime();                                    // "h:mm a/p"
QString WindowsDir();
bool CheckNetwork();
void ShowMsgBox(const QString& mode, const QString& caption, const QString& text);

// Which edition this library is: the second has no ICQ bridge and no FTP server, and looks for a server
// less insistently. Both editions are linked from the same objects, so each library's edition source
// sets this as the library loads, with the bridge it brings (none: the link uses a NullIcqBridge).
bool SecondEdition();
using IcqBridgeFactory = std::unique_ptr<IcqBridge> (*)();
bool SetEdition(bool second, IcqBridgeFactory icqBridge);   // returns true, to initialise a static with
std::unique_ptr<IcqBridge> NewIcqBridge();

// The per-user folder that pushed pictures and sounds are downloaded into.
QString PushedFilesFolder();

// The link's own values in the settings store (application "ZorXKLD", section "Settings").
QString GetSetting(const QString& key, const QString& defaultValue = QString());
void SaveSetting(const QString& key, const QString& value);

// Numbers read from lines and settings as the system reads them (Val): the number the text starts with, blanks
// skipped, "&H"/"&O" for hexadecimal and octal; nothing when it is too large to hold. Val gives 0 for no number.
// Whole numbers are cut toward zero and held to the range of their type, so no text from outside can overflow them.
std::optional<double> ParseVal(const QString& text);
double Val(const QString& text);
int WholeNumber(const QString& text);
qint64 WholeNumber64(const QString& text);

// Free text put into a field: a "|" would split it at the receiver, so it becomes the look-alike
// "¦", and line breaks become blanks.
QString FieldText(const QString& text);
// The text of a direct message: "|" becomes "¦"; a line feed without a carriage return before it
// would end the line at the receiver, so it becomes CR LF.
QString MessageText(const QString& text);
// The line with field n replaced by a mask, for notes and anything shown; the line itself is unchanged.
QString MaskField(const QString& line, int n);

// The state of one server link (one per process for each edition).
struct State {
    FieldArray Fields;
    FieldArray ListItems;

    // The command object's state.
    bool classCreated = false;
    bool initialised = false;
    bool loggedOn = false;
    QString statusWord = "OFFLINE";
    Presence myStatus = AVAIL;
    QString myEmail, developerName, nickName, firstName, lastName, password;
    bool proxyPresent = false;
    bool authRequired = false;
    double connectTimeOut = 15;
    QString appName, homePage, inviteLink, inviteNote;
    QString fallbackHost;
    int fallbackTCPPort = 0;
    int fallbackUDPPort = 0;
    QString myIP;
    int serverSocketPort = 0;   // local port of IPPort1, remembered at set-up
    int peerSocketPort = 0;     // local port of IPPort2, remembered at set-up
    int listenerPort = 0;
    int myUDPPort = 0;
    QPointer<QObject> callBack;
    bool keepAlive = false;
    QString soundFile;
    ContactTable contacts;
    int contactCount = 0;

    // The connection.
    QVector<ServerEntry> tcpServers, udpServers;
    ServerEntry chosenTCP, chosenUDP;
    bool usingSocks = false;
    bool connectAbort = false;
    bool firstFailure = true;
    QString pendingDiscovery;
    bool serverFound = false;
    bool messagesThroughServer = false;
    bool onlineBeforePowerEvent = false;
    int keepAliveTicks = 0;
    int pingTicks = 0;
    // Rows of the contact lists other members send, kept across lines (at most 1000 rows of 4 columns).
    QList<QStringList> receivedContacts;

    // The peer channel.
    bool peerAbort = false;        // ends a pending connect to a contact
    int acceptedCounter = 0;       // numbers of accepted peer connections: only grow
    QString ftpProgressRecipient;  // the contact of the last file offer sent
    QString uploadingTo;           // that contact while an upload to it runs
    // Discovery: an answer counts only for the word last broadcast, within a short time, and only once.
    QString discoveryWord;
    qint64 discoveryUntilMs = 0;
    // Discovery datagrams go here; tests aim them at loopback.
    QString discoveryAddress = "255.255.255.255";
    int discoveryPort = 22222;

    // The themed message box: what to show and the answer flags the caller polls.
    QString msgBoxMode, msgBoxCaption, msgBoxText;
    bool MsgBoxOK = false, MsgBoxYes = false, MsgBoxNo = false;

    QPointer<frmZorSock> frm;   // the hidden window; null when not loaded
    ZorSockWindows* windows = nullptr;
};

State& state();
// Stops the link and starts again from a new state (tests, and a host that unloads the library).
void ResetState();

}  // namespace modZorSock
