#pragma once
#include <QString>

#include "ContactTable.h"
#include "Presence.h"

// Who the member is and how the member stands with the network: set by the engine at set-up, read by
// every other part of the link.
class Session {
public:
    // As the engine gave them at set-up.
    QString myEmail, developerName, nickName, firstName, lastName, password;
    QString appName, homePage, inviteLink, inviteNote;
    bool proxyPresent = false;
    bool authRequired = false;
    double connectTimeOut = 15;   // seconds a connect to the server may take

    bool initialised = false;
    bool loggedOn = false;
    QString statusWord = "OFFLINE";
    Presence myStatus = AVAIL;
    bool keepAlive = false;
    QString soundFile;
    bool messagesThroughServer = false;   // the server asked for every message to go through it

    // Where the member can be reached, learnt when the sockets are set up.
    QString myIP;
    int serverSocketPort = 0;   // local port of the server connection
    int peerSocketPort = 0;     // local port of the connection to contacts
    int listenerPort = 0;
    int myUDPPort = 0;

    ContactTable contacts;
    int contactCount = 0;

    // The LOGON line: the full one of a log-on, or the silent re-log-on's (field 17 "1", no field 18).
    QString LogOnLine(bool silentReLogOn, bool HasKrellspin);
    // "|", CR and LF would shift the fields of the lines a password goes into.
    static bool AcceptablePassword(const QString& password);
};
