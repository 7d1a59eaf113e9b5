// The dispatcher: one received line, split into fields, handled by its command word.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ServerList.h"
#include "ZorSockWindows.h"
#include "clsZorSocketRcvd.h"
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

struct NamedWord {
    std::u16string name;
    Word word;
};

// Shorter words first: most steps of a look-up are settled by the length alone.
bool before(std::u16string_view a, std::u16string_view b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

// Every word the dispatcher knows, with where it may come from: server words only from the server's
// connection (or its datagrams), peer words from anywhere. Sorted once, so a line's first field is looked
// up as it stands in the line, without a string made for it.
const Word* findWord(QStringView name) {
    using F = frmZorSock;
    static const std::vector<NamedWord> table = [] {
        const std::pair<const char*, Word> words[] = {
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
        std::vector<NamedWord> sorted;
        for (const auto& [n, w] : words) sorted.push_back({QString::fromLatin1(n).toStdU16String(), w});
        std::sort(sorted.begin(), sorted.end(),
                  [](const NamedWord& a, const NamedWord& b) { return before(a.name, b.name); });
        return sorted;
    }();
    const std::u16string_view key(name.utf16(), std::size_t(name.size()));
    const auto it = std::lower_bound(table.begin(), table.end(), key,
                                     [](const NamedWord& e, std::u16string_view k) { return before(e.name, k); });
    return it != table.end() && it->name == key ? &it->word : nullptr;
}

bool fromServer(const LineSource& source) {
    return source.channel == LineSource::ServerTCP || source.channel == LineSource::ServerUDP;
}

}  // namespace

void frmZorSock::DoTheDataIn(const QString& line, const LineSource& source) {
    auto& s = state();
    const FieldArray f = modZorSock::SplitToArray(line);   // this line's own: a handler that waits keeps it
    const QStringView word = f.view(1);
    const Word* known = findWord(word);
    if (!known) {
        // Unknown words reach the engine whole; peers have no business sending them.
        if (fromServer(source)) clsZorSocketRcvd::ForwardRcvdUNKN(line);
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
        if (word == u"N_ZORX") NewServerFound(host);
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
        clsZorSocketRcvd::ForwardRcvdRegisterResponse(f(2) == "FAILED" ? "ZOR_REGISTER_FAIL" : "ZOR_REGISTER_SUCCESS",
                                                      f(3));
        return;
    }
    if (f(2) == "FAILED") {
        clsZorSocketRcvd::ForwardRcvdLogOnResponse("ZOR_LOGON_FAIL", f(3));
        if (!stillLoaded()) return;
        tmrKeepAlive.stop();
        state().loggedOn = false;
        return;
    }
    s.loggedOn = true;
    clsZorSocketRcvd::ForwardRcvdLogOnResponse("ZOR_LOGON_SUCCESS", f(3));
    clsZorSocketRcvd::ForwardMyStatusChanged("OFFLINE", "AVAIL");
    if (!stillLoaded()) return;
    state().statusWord = "AVAIL";
    tmrKeepAlive.start();
    state().keepAliveTicks = 0;
    tmrPingTheServerin10s.start();
}

void frmZorSock::OnAccount(const FieldArray& f, const QString&, const LineSource&) {
    const QString word = f(1);
    if (word == "DISCONN") {
        clsZorSocketRcvd::ForwardRcvdGoOffline();
    } else if (word == "GOOFFLINE") {
        if (f(2).toUpper() == state().password.toUpper()) clsZorSocketRcvd::ForwardRcvdGoOffline();
    } else if (word == "CHNGPSWD") {
        clsZorSocketRcvd::ForwardRcvdChangePasswordResponse(f(2), f(3));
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
    QPointer<frmZorSock> self(this);
    auto waitForOK = [&] {
        while (self && stillLoaded() && !state().MsgBoxOK)
            platform::DoEventsUntil([&] { return !self || !stillLoaded() || state().MsgBoxOK; }, 60000);
        return self && stillLoaded();
    };
    if (s.pendingDiscovery == "LOG_ON") {
        modZorSock::ShowMsgBox("OK", "ZorX-Server Located",
                               "ZorX-Server located at " + host + "\rClick OK and then Re-Start the Messenger.");
        if (!waitForOK()) return;
        clsZorSocketRcvd::ForwardRcvdCaptureMe("1", QString());
        if (!stillLoaded()) return;
        IPPort1.Close();
        IPPort2.Close();
        IPPort3.Close();
        NetSocks1.Disconnect();
    } else if (s.pendingDiscovery == "REGISTER") {
        if (s.windows) s.windows->CloseLookForServer();
        modZorSock::ShowMsgBox("OK", "ZorX-Server Located", "Please click the Back Button, then the Next Button Again.");
        waitForOK();
    }
}
