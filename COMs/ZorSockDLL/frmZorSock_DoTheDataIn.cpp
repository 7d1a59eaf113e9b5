// The dispatcher: one received line, split into fields, handled by its command word.
#include <QHash>

#include "clsZorSocketRcvd.h"
#include "frmZorSock.h"
#include "modZorSock.h"

using modZorSock::state;

namespace {

enum WordFlags { Server = 0, Peer = 1, LoggedOnOnly = 2 };

// Every word the dispatcher knows, with where it may come from. A word known here whose handling is
// not built yet is dropped rather than passed on as unknown.
const QHash<QString, int>& words() {
    static const QHash<QString, int> table = {
        {"PINGBUDDY", Peer}, {"PONGBUDDY", Peer}, {"GENPARAMS", Server}, {"REG", Server}, {"LOGON", Server},
        {"MKTURL", Server}, {"OWNERURL", Server}, {"GOTOURL", Server}, {"GLOBAL_ZORVANUDP", Server},
        {"GLOBAL_ZORVANTCP", Server}, {"UDPPORTSAVAIL", Server}, {"TCPPORTSAVAIL", Server}, {"MARKET", Server},
        {"QUOTE", Server}, {"BUDDYINFO", Server}, {"DMNDSTATE", Peer | LoggedOnOnly}, {"MKTDATA", Server},
        {"CONTACTS", Peer | LoggedOnOnly}, {"GM", Server}, {"MSGBOX", Server}, {"PLISTOKTOMOD", Server},
        {"PLISTGETMINE", Server}, {"DISCONN", Server}, {"GOOFFLINE", Server}, {"SYSMSG", Server},
        {"SYSTEXTMSG", Server}, {"AUTHADD", Server}, {"AUTHACCEPT", Server}, {"AUTHDENY", Server},
        {"LOOKUP", Server}, {"BUDDYMSG", Peer | LoggedOnOnly}, {"BUDDYMSGWLS", Server | LoggedOnOnly},
        {"PROFILEDATA", Server}, {"STATE", Peer | LoggedOnOnly}, {"CHNGPSWD", Server}, {"ZORSTRING", Peer},
        {"PAGEPROVIDERS", Server}, {"SLNTBDYADD", Server}, {"CHATINVITE", Peer}, {"RCVDSHOWSENDMSGFORM", Server},
        {"RCVDGETPROFILE", Server}, {"RCVDAUTHADD", Server}, {"RCVDCAPTUREME", Server}, {"RCVDRELEASEME", Server},
        {"VCHATINVITE", Peer}, {"ZOR_BCAST", Server}, {"CLNTSETS", Server}, {"FTP_PUT", Peer},
        {"FTP_ACCEPT", Peer}, {"FTP_INTRANS", Peer}, {"REDIRECT", Server}, {"WHOLIST", Server}, {"CALL", Peer},
        {"CALLSTATE", Peer}, {"ZOR_FTPFILES", Server}, {"GENCOLOR", Server}, {"GENPROPS", Server},
        {"ALLOWINVITES", Server}, {"WIRELESSENABLED", Server}, {"LOGIMS", Server}, {"M_ZORX", Server},
        {"N_ZORX", Server}, {"WEBREQ", Server},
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
        if (fromServer(source)) clsZorSocketRcvd::ForwardRcvdUNKN(line);
        return;
    }
    const int flags = *known;
    if (!(flags & Peer) && !fromServer(source)) return;
    if ((flags & LoggedOnOnly) && !s.loggedOn) return;

    if (word == "REG") {
        clsZorSocketRcvd::ForwardRcvdRegisterResponse(f(2) == "FAILED" ? "ZOR_REGISTER_FAIL" : "ZOR_REGISTER_SUCCESS",
                                                      f(3));
    } else if (word == "LOGON") {
        if (f(2) == "FAILED") {
            clsZorSocketRcvd::ForwardRcvdLogOnResponse("ZOR_LOGON_FAIL", f(3));
            tmrKeepAlive.stop();
            s.loggedOn = false;
        } else {
            s.loggedOn = true;
            clsZorSocketRcvd::ForwardRcvdLogOnResponse("ZOR_LOGON_SUCCESS", f(3));
            clsZorSocketRcvd::ForwardMyStatusChanged("OFFLINE", "AVAIL");
            if (!stillLoaded()) return;
            state().statusWord = "AVAIL";
            tmrKeepAlive.start();
            state().keepAliveTicks = 0;
            tmrPingTheServerin10s.start();
        }
    } else if (word == "DISCONN") {
        clsZorSocketRcvd::ForwardRcvdGoOffline();
    } else if (word == "GOOFFLINE") {
        if (f(2).toUpper() == s.password.toUpper()) clsZorSocketRcvd::ForwardRcvdGoOffline();
    } else if (word == "CHNGPSWD") {
        clsZorSocketRcvd::ForwardRcvdChangePasswordResponse(f(2), f(3));
        state().password = f(3);
    }
}
