// The dispatcher: one received line, split into fields, handled by its command word.
#include <QHash>

#include "ServerList.h"
#include "ZorSockWindows.h"
#include "ZorSockCallBack.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/Wait.h"

using modZorSock::state;

namespace {

enum WordFlags { Server = 0, Peer = 1, LoggedOnOnly = 2, Discovery = 4 };

struct Word {
    int flags;
    frmZorSock::Handler handler;   // null: handled apart (the discovery answers)
};

// Every word the dispatcher knows, with where it may come from: server words only from the server's
// connection (or its datagrams), peer words from anywhere.
const QHash<QString, Word>& words() {
    using F = frmZorSock;
    static const QHash<QString, Word> table = {
        {"PINGBUDDY", {Peer, &F::OnPing}},
        {"PONGBUDDY", {Peer, &F::OnPing}},
        {"GENPARAMS", {Server, &F::OnPushedSettings}},
        {"REG", {Server, &F::OnLogOn}},
        {"LOGON", {Server, &F::OnLogOn}},
        {"MKTURL", {Server, &F::OnServerValues}},
        {"OWNERURL", {Server, &F::OnServerValues}},
        {"GOTOURL", {Server, &F::OnServerValues}},
        {"GLOBAL_ZORVANUDP", {Server, &F::OnServerList}},
        {"GLOBAL_ZORVANTCP", {Server, &F::OnServerList}},
        {"UDPPORTSAVAIL", {Server, &F::OnServerList}},
        {"TCPPORTSAVAIL", {Server, &F::OnServerList}},
        {"MARKET", {Server, &F::OnServerValues}},
        {"QUOTE", {Server, &F::OnServerValues}},
        {"BUDDYINFO", {Server, &F::OnBuddyInfo}},
        {"DMNDSTATE", {Peer | LoggedOnOnly, &F::OnBuddyState}},
        {"MKTDATA", {Server, &F::OnServerValues}},
        {"CONTACTS", {Peer | LoggedOnOnly, &F::OnContacts}},
        {"GM", {Server, &F::OnSystemText}},
        {"MSGBOX", {Server, &F::OnSystemText}},
        {"PLISTOKTOMOD", {Server, &F::OnLists}},
        {"PLISTGETMINE", {Server, &F::OnLists}},
        {"DISCONN", {Server, &F::OnAccount}},
        {"GOOFFLINE", {Server, &F::OnAccount}},
        {"SYSMSG", {Server, &F::OnSystemText}},
        {"SYSTEXTMSG", {Server, &F::OnSystemText}},
        {"AUTHADD", {Server, &F::OnAuthorisation}},
        {"AUTHACCEPT", {Server, &F::OnAuthorisation}},
        {"AUTHDENY", {Server, &F::OnAuthorisation}},
        {"LOOKUP", {Server, &F::OnLookUp}},
        {"BUDDYMSG", {Peer | LoggedOnOnly, &F::OnBuddyMessage}},
        {"BUDDYMSGWLS", {Server | LoggedOnOnly, &F::OnBuddyMessage}},
        {"PROFILEDATA", {Server, &F::OnLists}},
        {"STATE", {Peer | LoggedOnOnly, &F::OnBuddyState}},
        {"CHNGPSWD", {Server, &F::OnAccount}},
        {"ZORSTRING", {Peer, &F::OnSystemText}},
        {"PAGEPROVIDERS", {Server, &F::OnLists}},
        {"SLNTBDYADD", {Server, &F::OnSilentAdd}},
        {"CHATINVITE", {Peer, &F::OnInvitation}},
        {"RCVDSHOWSENDMSGFORM", {Server, &F::OnPasswordRequest}},
        {"RCVDGETPROFILE", {Server, &F::OnPasswordRequest}},
        {"RCVDAUTHADD", {Server, &F::OnPasswordRequest}},
        {"RCVDCAPTUREME", {Server, &F::OnPasswordRequest}},
        {"RCVDRELEASEME", {Server, &F::OnPasswordRequest}},
        {"VCHATINVITE", {Peer, &F::OnInvitation}},
        {"ZOR_BCAST", {Server, &F::OnWholeLine}},
        {"CLNTSETS", {Server, &F::OnPushedSettings}},
        {"FTP_PUT", {Peer, &F::OnWholeLine}},
        {"FTP_ACCEPT", {Peer, &F::OnWholeLine}},
        {"FTP_INTRANS", {Peer, &F::OnFileProgress}},
        {"REDIRECT", {Server, &F::OnRedirect}},
        {"WHOLIST", {Server, &F::OnLists}},
        {"CALL", {Peer, &F::OnWholeLine}},
        {"CALLSTATE", {Peer, &F::OnWholeLine}},
        {"ZOR_FTPFILES", {Server, &F::OnPushedSettings}},
        {"GENCOLOR", {Server, &F::OnPushedSettings}},
        {"GENPROPS", {Server, &F::OnPushedSettings}},
        {"ALLOWINVITES", {Server, &F::OnPushedSettings}},
        {"WIRELESSENABLED", {Server, &F::OnPushedSettings}},
        {"LOGIMS", {Server, &F::OnPushedSettings}},
        {"M_ZORX", {Discovery, nullptr}},
        {"N_ZORX", {Discovery, nullptr}},
        {"WEBREQ", {Server, &F::OnInvitation}},
    };
    return table;
}

bool fromServer(const LineSource& source) {
    return source.channel == LineSource::ServerTCP || source.channel == LineSource::ServerUDP;
}

}  // namespace

void frmZorSock::DoTheDataIn(const QString& line, const LineSource& source) {
    auto& s = state();
    modZorSock::SplitFields(line);
    const FieldArray f = s.Fields;   // a copy: a handler that waits may see the shared array replaced
    const QString word = f(1);
    const auto known = words().constFind(word);
    if (known == words().constEnd()) {
        // Unknown words reach the engine whole; peers have no business sending them.
        if (fromServer(source)) modZorSock::CallBack().FromZorSockRcvdUNKN(line);
        return;
    }
    const int flags = known->flags;
    if (flags & Discovery) {
        // Only the answer to our own broadcast of that word, on the socket it was told to answer to,
        // within a short time, and only the first one.
        const bool onUDPPort1 = source.channel == LineSource::ServerUDP || source.channel == LineSource::DiscoveryUDP;
        if (!onUDPPort1 || s.discoveryWord != word || platform::clock().elapsedMs() > s.discoveryUntilMs) return;
        const QString host = f(2).trimmed();
        if (host.isEmpty()) return;
        s.discoveryWord.clear();
        if (word == "N_ZORX") NewServerFound(host);
        else ServerLocated(host);
        return;
    }
    if (!(flags & Peer) && !fromServer(source)) return;
    if ((flags & LoggedOnOnly) && !s.loggedOn) return;
    if (known->handler) (this->*(known->handler))(f, line, source);
}

void frmZorSock::OnLogOn(const FieldArray& f, const QString&, const LineSource&) {
    auto& s = state();
    if (f(1) == "REG") {
        modZorSock::CallBack().FromZorSockRcvdRegisterResponse(f(2) == "FAILED" ? "ZOR_REGISTER_FAIL" : "ZOR_REGISTER_SUCCESS",
                                                      f(3));
        return;
    }
    if (f(2) == "FAILED") {
        modZorSock::CallBack().FromZorSockRcvdLogOnResponse("ZOR_LOGON_FAIL", f(3));
        if (!stillLoaded()) return;
        tmrKeepAlive.stop();
        state().loggedOn = false;
        return;
    }
    s.loggedOn = true;
    modZorSock::CallBack().FromZorSockRcvdLogOnResponse("ZOR_LOGON_SUCCESS", f(3));
    modZorSock::CallBack().FromZorSockMyStatusChanged("OFFLINE", "AVAIL");
    if (!stillLoaded()) return;
    state().statusWord = "AVAIL";
    tmrKeepAlive.start();
    state().keepAliveTicks = 0;
    tmrPingTheServerin10s.start();
}

void frmZorSock::OnAccount(const FieldArray& f, const QString&, const LineSource&) {
    const QString word = f(1);
    if (word == "DISCONN") {
        modZorSock::CallBack().FromZorSockRcvdGoOffline();
    } else if (word == "GOOFFLINE") {
        if (f(2).toUpper() == state().password.toUpper()) modZorSock::CallBack().FromZorSockRcvdGoOffline();
    } else if (word == "CHNGPSWD") {
        modZorSock::CallBack().FromZorSockRcvdChangePasswordResponse(f(2), f(3));
        state().password = f(3);
    }
}

void frmZorSock::NewServerFound(const QString& host) {
    modZorSock::SaveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{host, 1961}}));
    state().serverFound = true;
}

void frmZorSock::ServerLocated(const QString& host) {
    auto& s = state();
    tmrEmergencyLogOn.stop();
    s.connectAbort = true;
    modZorSock::SaveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{host, 1961}}));
    if (s.windows) {
        s.windows->CloseLooking();
        s.windows->CloseLookForServer();
    }
    if (s.pendingDiscovery == "LOG_ON") {
        // Once the member has read it, the engine is told to restart and every connection is let go.
        QPointer<frmZorSock> self(this);
        modZorSock::ShowMsgBox("OK", "ZorX-Server Located",
                               "ZorX-Server located at " + host + "\rClick OK and then Re-Start the Messenger.",
                               [self](MsgBoxAnswer) {
                                   if (!self || !self->stillLoaded()) return;
                                   modZorSock::CallBack().FromZorSockRcvdCaptureMe("1", QString());
                                   if (!self || !self->stillLoaded()) return;
                                   self->IPPort1.Close();
                                   self->IPPort2.Close();
                                   self->IPPort3.Close();
                                   self->NetSocks1.Disconnect();
                               });
    } else if (s.pendingDiscovery == "REGISTER") {
        if (s.windows) s.windows->CloseLookForServer();
        modZorSock::ShowMsgBox("OK", "ZorX-Server Located", "Please click the Back Button, then the Next Button Again.");
    }
}
