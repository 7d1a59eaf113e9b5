// The dispatcher: one received line, split into fields, handled by its command word.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "ZorWire.h"
#include "frmZorSock.h"

namespace {

// Server words come only from the server's connection or its datagrams; TCPOnly ones, which move the
// log-on elsewhere or rewrite what is stored, only from its TCP connection (a datagram's source can be
// forged); peer words from anywhere.
enum WordFlags { Server = 0, Peer = 1, LoggedOnOnly = 2, DiscoveryAnswer = 4, TCPOnly = 8 };

struct Word {
    int flags;
    frmZorSock::Handler handler;   // null: handled apart (the discovery answers)
};


bool fromServer(const LineSource& source) {
    return source.channel == LineSource::ServerTCP || source.channel == LineSource::ServerUDP;
}

struct NamedWord {
    std::u16string name;
    Word word;
};

// The words grouped by length: a line's word is compared only with the few words as long as it.
struct WordTable {
    static constexpr std::size_t MaxLength = 24;
    std::vector<NamedWord> words;                    // ordered by length
    std::array<std::size_t, MaxLength + 2> first{};  // where the words of each length start

    const NamedWord* find(QStringView name) const {
        const auto n = std::size_t(name.size());
        if (n > MaxLength) return nullptr;
        for (std::size_t i = first[n]; i < first[n + 1]; ++i)
            if (std::equal(words[i].name.begin(), words[i].name.end(), name.utf16())) return &words[i];
        return nullptr;
    }
};

}  // namespace

// Every word the dispatcher knows, with where it may come from. Grouped once, so a line's first field is
// looked up as it stands in the line, without a string made for it.
const frmZorSock::Handler* frmZorSock::handlerFor(QStringView name, int* flags) {
    using F = frmZorSock;
    static const WordTable table = [] {
        const std::pair<const char*, Word> words[] = {
        {"PINGBUDDY", {Peer, &F::OnPing}},
        {"PONGBUDDY", {Peer, &F::OnPing}},
        {"GENPARAMS", {Server, &F::OnPushedSettings}},
        {"REG", {Server | TCPOnly, &F::OnLogOn}},
        {"LOGON", {Server, &F::OnLogOn}},
        {"MKTURL", {Server, &F::OnServerValues}},
        {"OWNERURL", {Server, &F::OnServerValues}},
        {"GOTOURL", {Server, &F::OnServerValues}},
        {"GLOBAL_ZORVANUDP", {Server | TCPOnly, &F::OnServerList}},
        {"GLOBAL_ZORVANTCP", {Server | TCPOnly, &F::OnServerList}},
        {"UDPPORTSAVAIL", {Server | TCPOnly, &F::OnServerList}},
        {"TCPPORTSAVAIL", {Server | TCPOnly, &F::OnServerList}},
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
        {"CHNGPSWD", {Server | TCPOnly, &F::OnAccount}},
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
        {"REDIRECT", {Server | TCPOnly, &F::OnRedirect}},
        {"WHOLIST", {Server, &F::OnLists}},
        {"CALL", {Peer, &F::OnWholeLine}},
        {"CALLSTATE", {Peer, &F::OnWholeLine}},
        {"ZOR_FTPFILES", {Server, &F::OnPushedSettings}},
        {"GENCOLOR", {Server, &F::OnPushedSettings}},
        {"GENPROPS", {Server, &F::OnPushedSettings}},
        {"ALLOWINVITES", {Server, &F::OnPushedSettings}},
        {"WIRELESSENABLED", {Server, &F::OnPushedSettings}},
        {"LOGIMS", {Server, &F::OnPushedSettings}},
        {"M_ZORX", {DiscoveryAnswer, nullptr}},
        {"N_ZORX", {DiscoveryAnswer, nullptr}},
        {"WEBREQ", {Server, &F::OnInvitation}},
        };
        WordTable t;
        for (const auto& [n, w] : words) {
            Q_ASSERT(std::char_traits<char>::length(n) <= WordTable::MaxLength);
            t.words.push_back({QString::fromLatin1(n).toStdU16String(), w});
        }
        std::stable_sort(t.words.begin(), t.words.end(),
                         [](const NamedWord& a, const NamedWord& b) { return a.name.size() < b.name.size(); });
        for (std::size_t n = 0, i = 0; n < t.first.size(); ++n) {
            while (i < t.words.size() && t.words[i].name.size() < n) ++i;
            t.first[n] = i;
        }
        return t;
    }();
    const NamedWord* found = table.find(name);
    if (!found) return nullptr;
    *flags = found->word.flags;
    return &found->word.handler;
}

void frmZorSock::DoTheDataIn(const QString& line, const LineSource& source) {
    const FieldArray f = ZorWire::SplitToArray(line);   // this line's own: a handler that waits keeps it
    const QStringView word = f.view(1);
    int flags = 0;
    const Handler* handler = handlerFor(word, &flags);
    if (!handler) {
        // Unknown words reach the engine whole; peers have no business sending them.
        if (fromServer(source)) link_.callBack().FromZorSockRcvdUNKN(line);
        return;
    }
    if (flags & DiscoveryAnswer) {
        // Only on the socket the broadcast asked to be answered on.
        if (source.channel == LineSource::ServerUDP || source.channel == LineSource::DiscoveryUDP)
            link_.discovery.Answer(word.toString(), f(2));
        return;
    }
    if (!(flags & Peer) && !fromServer(source)) return;
    if ((flags & TCPOnly) && source.channel != LineSource::ServerTCP) return;
    if ((flags & LoggedOnOnly) && !link_.session.loggedOn) return;
    if (*handler) (this->*(*handler))(f, line, source);
}

void frmZorSock::OnLogOn(const FieldArray& f, const QString&, const LineSource&) {
    if (f.view(1) == u"REG") {
        link_.callBack().FromZorSockRcvdRegisterResponse(f.view(2) == u"FAILED" ? "ZOR_REGISTER_FAIL" : "ZOR_REGISTER_SUCCESS",
                                                         f(3));
        return;
    }
    link_.connection.LogOnAnswered(f.view(2) != u"FAILED", f(3));
}

void frmZorSock::OnAccount(const FieldArray& f, const QString&, const LineSource&) {
    const QStringView word = f.view(1);
    Session& s = link_.session;
    if (word == u"DISCONN") {
        link_.callBack().FromZorSockRcvdGoOffline();
    } else if (word == u"GOOFFLINE") {
        if (f(2).toUpper() == s.password.toUpper()) link_.callBack().FromZorSockRcvdGoOffline();
    } else if (word == u"CHNGPSWD") {
        const QString password = f(3);
        link_.callBack().FromZorSockRcvdChangePasswordResponse(f(2), password);
        s.password = password;
    }
}
