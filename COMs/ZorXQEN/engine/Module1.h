#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "FieldArray.h"
#include "ZorSockWindows.h"

class QWidget;
class ZorEngine;
class ZorXQENWindows;

// The engine library's module: free helpers shared by the engine and its windows, and the one state
// struct that mirrors the settings, the open-window flags and the start and status state.
namespace Module1 {

// The running engine; set and cleared by its start and stop. Windows reach the engine's members through it.
extern QPointer<ZorEngine> TheEngine;

// One other network: its short code ("ICQ") and the name shown for it.
struct NetName {
    QString code;
    QString name;
};

struct State {
    // Settings mirrors, filled when the engine loads its settings.
    QString AppTitle;
    QString SideLogoURL, StartColor, EndColor;
    bool UseSysLogo = false;
    QString EmailAddress, NickName, FirstName, LastName;
    QString SUPswd;                       // in clear in memory only; stored protected
    bool FireWall = false;
    bool AuthReq = true;
    int AwayStatusTime = 0;
    bool EnableAutoResp = true;
    QString AwayMsg, DNDMsg;
    bool PromptForPassword = false;
    QString City, Country, Age, Gender, Homepage, Phone, Comments, ZIP;
    int FireWallType = 3;
    QString ProxyServerName, ProxyServerPort;
    int SocksChoice = 0;
    QString SocksUserID, SocksUserName;
    QString SocksPassword;                // in clear in memory only
    bool SocksUserPass = true;
    QString MailCheckInterval;
    QString POP3ServerName, POP3UserName;
    QString POP3Password;                 // in clear in memory only
    QString AlwaysOnTop;
    QString BroadCastPriority, BroadCastacceptance;
    QString ShowStockTicker, ShowMPlayerSet;
    bool ShowWirelessIcons = true;
    QString EZIP1, EZIP2, EZIP3;
    bool PopUpNotify = true;
    bool PlaySiren = true;
    QString SideLogoText, SearchZorvanURL, LookUpText;

    // Start and own status.
    bool ResumeStart = false;
    bool PasswordAccepted = false;
    bool OfflineStartDone = false;
    bool EngineStopped = false;
    bool TrayFormLoaded = false;
    bool IsLoggedOn = false;
    bool UserChoseOffline = false;
    int LogOnTicks = 0;
    QString LastLogonTime;
    QString DeveloperName;
    QString MyIPAddress;
    QString NewPassword;                  // a password change waiting for the server's answer
    int RegCloseSeconds = 0;

    // The host window's last recorded position and state, in twips.
    double ParentTop = 0, ParentLeft = 0, ParentWidth = 0, ParentHeight = 0;
    bool ParentVisible = false, ParentMaximized = false, ParentMinimized = false;

    // Other networks: all that the engine offers, and those logged on now.
    QVector<NetName> NetNames;
    QStringList LoggedNets;

    // The contact list.
    int NBuddys = 0;
    QStringList BuddyEmailList;           // the addresses handed to the server link, in row order
    QStringList BuddyRecords;             // entry i = the record of row i, as of the last arrangement
    QStringList BuddyEmails;              // every contact's address, as of the last arrangement
    int OnlineCount = 0, OfflineCount = 0, WaitingCount = 0;
    int MenuBuddyIndex = -1;
    QString MenuBuddyEmail;
    QStringList PhoneMsgs = QStringList(100);   // slots 1..100 at indexes 0..99; empty is free
    QStringList MSendEmails = QStringList(100);
    int PendingSends = 0;

    // Which windows are open.
    bool MsgFormOpen = false, MsgFormClosed = false, BCastWindowOpen = false, PrefFormOpen = false;
    bool IncomingMsgFormOpen = false, RegFormOpen = false, NewPasswordOpen = false, LookUpOpen = false;
    bool FTPSendOpen = false, FTPRcvOpen = false, FTPSendCancelled = false, AddPersonOpen = false;
    bool SendContactsFormOpen = false, SearchOtherOpen = false, LoggingOtherNetOpen = false;
    bool AddListFormOpen = false, WhosListsFormOpen = false;
    QString FTPRcvFolder, FTPPeerEmail;
};

State& state();
// A fresh state, as at the library's load (tests).
void reset();

// The windows the engine opens: those put in by setWindows (a test's fake), else the desktop's, else
// (no window system) boxes written to standard error and answered as if closed without a button.
ZorXQENWindows& windows();
// Puts in the windows the engine uses (nullptr: the desktop's again). The caller keeps ownership.
void setWindows(ZorXQENWindows* w);
// The desktop's windows, put in once by the engine's dialogs as the library loads.
void setDesktopWindows(ZorXQENWindows* w);

// Records ("|" records and lines are split, joined and given field text by ZorWire).
FieldArray SplitQueue(const QString& text);     // a pending-item queue, items closed by character 127
FieldArray SplitList(const QString& text);      // a comma list, items closed by ","

// The engine's themed message box: mode "OK" or "Y/N". Returns at once; `answered` runs with the answer.
void ShowMsgBox(const QString& mode, const QString& title, const QString& text,
                MsgBoxAnswered answered = {});

// Places a window beside the host window: "TOP", "MID", "BOT" or "CEN".
void PlaceForm(QWidget* form, const QString& where);

// E-mail addresses.
bool IsEmailChar(QChar c);
bool IsValidEmail(const QString& address);
QString ExtractEmail(const QString& text);

// Numbers and other networks.
bool IsAllDigits(const QString& text);
bool IsICQNumber(const QString& text);
bool HasNetTag(const QString& text);
bool IsNetLoggedIn(const QString& code);
QString StripNetTag(const QString& text);
QString NetDisplayName(const QString& code);

// The text a control carries for the code (a contact's record, key, queue, wireless address).
QString Tag(const QObject* control);
void SetTag(QObject* control, const QString& text);

}  // namespace Module1
