#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// Where the engine's start, log-on and own status stand, and the other networks it offers and is logged on to.
class EngineSession {
public:
    // One other network: its short code ("ICQ") and the name shown for it.
    struct NetName {
        QString code;
        QString name;
    };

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
    QString NewPassword;   // a password change waiting for the server's answer
    bool RegisterPending = false;   // a registration sent and not answered yet
    // A temporary identity for this run (a change of user): the log-on and a password change store none
    // of it.
    bool RunOnlyIdentity = false;
    int RegCloseSeconds = 0;

    QVector<NetName> NetNames;   // every network the engine offers
    QStringList LoggedNets;      // those logged on now

    // A name carrying the tag of a network the engine offers ("[ICQ]123"); letter case counts.
    bool HasNetTag(const QString& text) const;
    bool IsNetLoggedIn(const QString& code) const { return LoggedNets.contains(code); }
    // The name shown for a network's code; the code itself for one the engine does not offer.
    QString NetDisplayName(const QString& code) const;
};
