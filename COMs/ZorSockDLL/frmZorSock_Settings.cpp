// The handling of look-up results, lists, server values, pushed settings, server lists, redirection and the
// list of pushed pictures and sounds.
#include <cmath>

#include "ServerList.h"
#include "clsZorSocketRcvd.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"

using modZorSock::state;

namespace {

constexpr int MaxLookUpRows = 1000;
constexpr int MaxPeopleListRows = 1000;

// A count from the wire, cut to what the line can hold and to a sane limit.
int boundedCount(const QString& text, int limit) {
    const double v = std::trunc(modZorSock::Val(text));
    return v < 0 ? 0 : int(std::min<double>(v, limit));
}

bool validPort(double port) { return port >= 1 && port <= 65535 && port == std::trunc(port); }

// A Boolean text as the pushed switches carry it: "TRUE"/"FALSE" in any letter case, or a number.
std::optional<bool> toBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare("TRUE", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("FALSE", Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok) return v != 0;
    return std::nullopt;
}

const QStringList& graphicKinds() {
    static const QStringList kinds = {"AUTH",     "ONLINE",  "OFFLINE",   "AWAY",     "DND",
                                      "NOTIFY_WAV", "NEWSALERT_WAV", "AUTH_WAV", "ABOUT", "SIDELOGO",
                                      "SYSLOGO",  "ALERTLOGO", "TITLEBAR", "MAINBUTTON", "ADDBUTTON"};
    return kinds;
}

// A pushed file lands under its own name in one folder: a plain base name only.
bool plainFileName(const QString& name) {
    return !name.isEmpty() && name.size() <= 128 && !name.contains('/') && !name.contains('\\') &&
           !name.contains("..") && !name.contains(':') && name.trimmed() == name &&
           std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 32; });
}

QString graphics(const QString& key, const QString& def = QString()) {
    return platform::settings().get("ZorXKLD", "Graphics", key, def);
}

}  // namespace

void frmZorSock::OnLookUp(const FieldArray& f, const QString&, const LineSource&) {
    if (f(2) == "NOMATCH") {
        lookUpTable.clear();
        clsZorSocketRcvd::ForwardRcvdLookUpResults(true, 0, lookUpTable);
        return;
    }
    const double r = modZorSock::Val(f(4));
    if (r < 1 || r > MaxLookUpRows || r != std::trunc(r)) return;   // no row the server could have meant
    const int row = int(r);
    if (row == 1) {
        lookUpTotal_ = boundedCount(f(5), MaxLookUpRows);
        lookUpTable.clear();
    }
    while (lookUpTable.size() < row) lookUpTable.append(QStringList(9));
    lookUpTable[row - 1] = f.range(6, 14);
    if (row == lookUpTotal_) clsZorSocketRcvd::ForwardRcvdLookUpResults(false, lookUpTotal_, lookUpTable);
}

void frmZorSock::OnLists(const FieldArray& f, const QString& line, const LineSource&) {
    const QString word = f(1);
    if (word == "PROFILEDATA") {
        clsZorSocketRcvd::ForwardRcvdBuddyProfile(f.range(2, 17));
    } else if (word == "WHOLIST") {
        clsZorSocketRcvd::ForwardRcvdWhoList(line);
    } else if (word == "PLISTOKTOMOD") {
        const int n = boundedCount(f(5), MaxPeopleListRows);
        clsZorSocketRcvd::Table people;
        for (int v = 1; v <= n; ++v) {
            modZorSock::SplitCommas(f(5 + v));
            people.append({state().ListItems(1), state().ListItems(2)});
        }
        clsZorSocketRcvd::ForwardRcvdPListOKToMOD(f(2), f(3), f(4), people);
    } else if (word == "PLISTGETMINE") {
        // The count, its values and one empty value, each closed by "|", then "|||".
        const int n = std::min(boundedCount(f(2), 1000), std::max(f.count() - 2, 0));
        QString mine = f(2) + "|";
        for (int i = 3; i <= n + 3; ++i) mine += f(i) + "|";
        modZorSock::SaveSetting("MyPLists", mine + "|||");
    } else if (word == "PAGEPROVIDERS") {
        clsZorSocketRcvd::Table providers;
        for (int first = 2; first <= 98 && !f(first).isEmpty(); first += 3)
            providers.append(f.range(first, first + 2));
        clsZorSocketRcvd::ForwardRcvdPageProviders(providers);
    }
}

void frmZorSock::OnServerValues(const FieldArray& f, const QString&, const LineSource&) {
    const QString word = f(1);
    if (word == "MKTDATA") clsZorSocketRcvd::ForwardRcvdStockData(f.range(2, 10));
    else if (word == "MKTURL") clsZorSocketRcvd::ForwardRcvdMktURL(f(2));
    else if (word == "GOTOURL") clsZorSocketRcvd::ForwardRcvdGoToURL(f(2), f(3));
    // OWNERURL, MARKET and QUOTE are not read.
}

void frmZorSock::OnPushedSettings(const FieldArray& f, const QString& line, const LineSource&) {
    const QString word = f(1);
    if (word == "GENPARAMS") {
        QStringList list;
        for (int i = 2; i <= f.count() && !f(i).isEmpty(); ++i) list << f(i);
        clsZorSocketRcvd::ForwardRcvdGenParams(list);
    } else if (word == "CLNTSETS") {
        clsZorSocketRcvd::ForwardRcvdClientSettings(line);
    } else if (word == "GENCOLOR") {
        clsZorSocketRcvd::ForwardRcvdGenColor(f.range(2, 15));
    } else if (word == "GENPROPS") {
        auto flag = [&](int i) { return toBool(f(i).isEmpty() ? QString("FALSE") : f(i)); };
        QList<bool> seven;
        for (int i = 3; i <= 9; ++i) {
            const auto b = flag(i);
            if (!b) return;   // a value that is no Boolean: the line has no effect
            seven << *b;
        }
        const auto header = flag(11), quickPage = flag(12);
        if (!header || !quickPage) return;
        QStringList list(12);
        list += f.range(13, 100);
        clsZorSocketRcvd::ForwardRcvdGenProps(f(2), seven, f(10), *header, *quickPage, list);
    } else if (word == "ALLOWINVITES") {
        clsZorSocketRcvd::RcvdAllowInvites(f(2) == "1");
    } else if (word == "WIRELESSENABLED") {
        clsZorSocketRcvd::ForwardRcvdWirelessEnabled(f(2) == "1");
    } else if (word == "LOGIMS") {
        state().messagesThroughServer = f(2) == "1";
    } else if (word == "ZOR_FTPFILES") {
        ProcessZORFTPFILES(f);
    }
}

void frmZorSock::OnServerList(const FieldArray& f, const QString& line, const LineSource&) {
    const QString word = f(1);
    auto& s = state();
    QString list;
    if (word == "GLOBAL_ZORVANUDP" || word == "GLOBAL_ZORVANTCP") {
        list = line;
        while (list.endsWith('\n') || list.endsWith('\r')) list.chop(1);
    } else if (word == "UDPPORTSAVAIL") {
        // As many servers as announced and present, the first empty host ending the list.
        const int announced = boundedCount(f(2), ServerList::MaxServers);
        QString entries;
        int n = 0;
        while (n < announced && !f(2 * n + 3).isEmpty()) {
            ++n;
            entries += QString::number(n) + "|" + f(2 * n + 1) + "|" + f(2 * n + 2) + "|";
        }
        list = "GLOBAL_ZORVANUDP|" + QString::number(n) + "|" + entries + "|||\n";
    } else {   // TCPPORTSAVAIL: ranges of consecutive ports, expanded no further than the count announced
        const int n = boundedCount(f(2), ServerList::MaxServers);
        QString entries;
        int c = 0;
        for (int v = 3; c < n && !f(v).isEmpty(); v += 3) {
            const double firstPort = std::trunc(modZorSock::Val(f(v + 1)));
            const int ports = boundedCount(f(v + 2), n - c);
            for (int j = 1; j <= ports; ++j) {
                const double port = firstPort + j - 1;
                if (!validPort(port)) break;
                entries += QString::number(++c) + "|" + f(v) + "|" + QString::number(int(port)) + "|";
            }
        }
        list = "GLOBAL_ZORVANTCP|" + QString::number(c) + "|" + entries + "|||\n";
    }
    const bool udp = list.startsWith("GLOBAL_ZORVANUDP");
    modZorSock::SaveSetting(udp ? "GLOBAL_ZORVANUDP" : "GLOBAL_ZORVANTCP", list);
    if (udp) {
        s.udpServers = ServerList::Read(list);
    } else {
        s.tcpServers = ServerList::Read(list);
        modZorSock::SaveSetting("HostAddress", ServerList::FirstHost(list));
    }
}

void frmZorSock::OnRedirect(const FieldArray& f, const QString&, const LineSource&) {
    const double tcpPort = modZorSock::Val(f(3)), udpPort = modZorSock::Val(f(5));
    if (f(2).trimmed().isEmpty() || !validPort(tcpPort)) return;   // nowhere to go
    auto& s = state();
    if (s.usingSocks) NetSocks1.Disconnect();
    else IPPort1.Close();
    s.chosenTCP = ServerEntry{f(2).trimmed(), int(tcpPort)};
    if (!f(4).trimmed().isEmpty() && validPort(udpPort)) s.chosenUDP = ServerEntry{f(4).trimmed(), int(udpPort)};
    tmrReDirectLogon.setInterval(2000);
    tmrReDirectLogon.start();
}

void frmZorSock::ProcessZORFTPFILES(const FieldArray& f) {
    pushedFiles.clear();
    platform::SettingsStore& store = platform::settings();
    for (int k = 1; k <= 15; ++k) {
        const QString rawKind = f(3 * k - 1), version = f(3 * k), name = f(3 * k + 1);
        if (rawKind.isEmpty() && name.isEmpty()) continue;   // an empty triple names nothing
        if (!plainFileName(name)) continue;
        const QString upper = rawKind.toUpper();
        const QString kind = graphicKinds().contains(upper) ? upper : "MISC";
        if (modZorSock::Val(version) > modZorSock::Val(graphics("File_" + kind + "_COUNT", "0"))) {
            // Recorded once it has arrived, so a failed download is tried again with the next list.
            pushedFiles.append({kind, version, name});
        } else {
            store.save("ZorXKLD", "Graphics", "File_" + kind, name);
            store.save("ZorXKLD", "Graphics", "File_" + kind + "_COUNT", version);
        }
    }
    if (!pushedFiles.isEmpty()) tmrFTPFiles.start();
}

void frmZorSock::tmrFTPFiles_Timer() {
    tmrFTPFiles.stop();
    if (pushedFiles.isEmpty()) return;
    const QList<PushedFile> files = pushedFiles;
    QStringList names;
    for (const PushedFile& p : files) names << p.name;
    const QString host = ServerList::FirstHost(modZorSock::GetSetting("GLOBAL_ZORVANUDP"));
    const double port = modZorSock::Val(modZorSock::GetSetting("MPLaunchChan", "1957"));
    if (host.isEmpty() || !validPort(port)) return;
    QPointer<frmZorSock> self(this);
    const bool arrived = ZorFTP1.GetFiles(host, int(port), QString(), names, modZorSock::PushedFilesFolder(), names,
                                          true, modZorSock::SecondEdition() ? 1.25 : 0.75);
    if (!self || !stillLoaded() || !arrived) return;
    platform::SettingsStore& store = platform::settings();
    for (const PushedFile& p : files) {
        store.save("ZorXKLD", "Graphics", "File_" + p.kind, p.name);
        store.save("ZorXKLD", "Graphics", "File_" + p.kind + "_COUNT", p.version);
    }
    clsZorSocketRcvd::ForwardRcvdRefreshGraphics(names);
}
