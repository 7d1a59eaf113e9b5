// The handling of look-up results, lists, server values, pushed settings, server lists, redirection and the
// list of pushed pictures and sounds.
#include <cmath>

#include "ServerList.h"
#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "ZorWire.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"


namespace {

constexpr int MaxLookUpRows = 32767;   // the engine takes the number of matches as a 16-bit whole number
constexpr int MaxPeopleListRows = 1000;

// A count from the wire, cut to what the line can hold and to a sane limit.
int boundedCount(QStringView text, int limit) {
    // The limit is applied while the value is still a double, because converting one beyond the
    // range of int is undefined. With a limit of 1000, 2.9 gives 2, -3 gives 0 and 99999 gives
    // 1000.
    const double v = std::trunc(ZorWire::Val(text));
    return v < 0 ? 0 : int(std::min<double>(v, limit));
}

// A Boolean text as the pushed switches carry it: "TRUE"/"FALSE" in any letter case, or a number.
std::optional<bool> toBool(const QString& text) {
    // "0" is false and "-1" is true. Any other text, an empty one included, gives no value, and
    // the caller decides what that means.
    const QString t = text.trimmed();
    if (t.compare("TRUE", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("FALSE", Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok) return v != 0;
    return std::nullopt;
}




}  // namespace

// Builds the look-up table from lines that each carry one row: its number in field 4, the total in
// field 5 and nine values in fields 6 to 14. Row 1 starts a new table, and the row whose number
// equals the total delivers it. NOMATCH delivers an empty table at once.
void frmZorSock::OnLookUp(const FieldArray& f, const QString&, const LineSource&) {
    if (f.view(2) == u"NOMATCH") {
        lookUpTable_.clear();
        link_.callBack().FromZorSockRcvdLookUpResults(true, 0, lookUpTable_);
        return;
    }
    // Checked as a double, so that a fraction or a huge number is refused before the conversion to
    // int.
    const double r = ZorWire::Val(f.view(4));
    if (r < 1 || r > MaxLookUpRows || r != std::trunc(r)) return;   // no row the server could have meant
    const int row = int(r);
    if (row == 1) {
        // The total is taken from row 1 alone; field 5 of later rows is not looked at.
        lookUpTotal_ = boundedCount(f.view(5), MaxLookUpRows);
        lookUpTable_.clear();
    }
    while (lookUpTable_.size() < row - 1) lookUpTable_.append(QStringList(9));
    // Missing rows have just been filled with nine empty strings. If row 4 follows row 1, two
    // blank rows are added and this appends the fourth. A row that comes twice replaces its
    // earlier values.
    if (lookUpTable_.size() < row) lookUpTable_.append(f.range(6, 14));
    else lookUpTable_[row - 1] = f.range(6, 14);
    if (row == lookUpTotal_) link_.callBack().FromZorSockRcvdLookUpResults(false, lookUpTotal_, lookUpTable_);
}

void frmZorSock::OnLists(const FieldArray& f, const QString& line, const LineSource&) {
    const QStringView word = f.view(1);
    if (word == u"PROFILEDATA") {
        const auto v = [&f](int i) { return f.view(i); };
        link_.callBack().FromZorSockRcvdBuddyProfile(v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11), v(12),
                                                     v(13), v(14), v(15), v(16), v(17));
    } else if (word == u"WHOLIST") {
        link_.callBack().FromZorSockRcvdWhoList(line);
    } else if (word == u"PLISTOKTOMOD") {
        // Field 5 holds the count and the people follow from field 6, each as two items parted by
        // a comma.
        const int n = boundedCount(f.view(5), MaxPeopleListRows);
        QList<QStringList> people;
        for (int v = 1; v <= n; ++v) {
            const FieldArray item = modZorSock::SplitCommas(f(5 + v));
            people.append({item(1), item(2)});
        }
        link_.callBack().FromZorSockRcvdPListOKToMOD(f(2), f(3), f(4), people);
    } else if (word == u"PLISTGETMINE") {
        // The count, its values and one empty value, each closed by "|", then "|||".
        const int n = std::min(boundedCount(f.view(2), 1000), std::max(f.count() - 2, 0));
        QString mine = f(2) + "|";
        // Runs one field past the n values to take in the empty one. A count of 2 with values a
        // and b is stored as "2|a|b|||||".
        for (int i = 3; i <= n + 3; ++i) mine += f(i) + "|";
        modZorSock::SaveSetting("MyPLists", mine + "|||");
    } else if (word == u"PAGEPROVIDERS") {
        QList<QStringList> providers;
        // Providers come as groups of three fields. The list ends at the first group with an empty
        // first field, or after the group at fields 98 to 100, which makes 33 providers at most.
        for (int first = 2; first <= 98 && !f.view(first).isEmpty(); first += 3)
            providers.append(f.range(first, first + 2));
        link_.callBack().FromZorSockRcvdPageProviders(providers);
    }
}

void frmZorSock::OnServerValues(const FieldArray& f, const QString&, const LineSource&) {
    const QStringView word = f.view(1);
    if (word == u"MKTDATA")
        link_.callBack().FromZorSockRcvdStockData(f.view(2), f.view(3), f.view(4), f.view(5), f.view(6), f.view(7),
                                                  f.view(8), f.view(9), f.view(10));
    else if (word == u"MKTURL") link_.callBack().FromZorSockRcvdMktURL(f(2));
    else if (word == u"GOTOURL") link_.callBack().FromZorSockRcvdGoToURL(f(2), f(3));
    // OWNERURL, MARKET and QUOTE are not read.
}

void frmZorSock::OnPushedSettings(const FieldArray& f, const QString& line, const LineSource&) {
    const QStringView word = f.view(1);
    if (word == u"GENPARAMS") {
        QStringList list;
        // The first empty field ends the list, so the empty fields that close the line are not
        // taken as parameters.
        for (int i = 2; i <= f.count() && !f.view(i).isEmpty(); ++i) list << f(i);
        link_.callBack().FromZorSockRcvdGenParams(list);
    } else if (word == u"CLNTSETS") {
        link_.callBack().FromZorSockRcvdClientSettings(line);
    } else if (word == u"GENCOLOR") {
        const auto v = [&f](int i) { return f.view(i); };
        link_.callBack().FromZorSockRcvdGenColor(v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11), v(12), v(13),
                                                 v(14), v(15));
    } else if (word == u"GENPROPS") {
        // An empty field counts as FALSE. It has to be replaced here, since toBool gives no value
        // for empty text.
        auto flag = [&](int i) { return toBool(f(i).isEmpty() ? QString("FALSE") : f(i)); };
        bool seven[7];
        // Fields 3 to 9 become switches 0 to 6. The callback is made only after all nine switches,
        // these and fields 11 and 12, have been read, so the line takes effect whole or not at
        // all.
        for (int i = 3; i <= 9; ++i) {
            const auto b = flag(i);
            if (!b) return;   // a value that is no Boolean: the line has no effect
            seven[i - 3] = *b;
        }
        const auto header = flag(11), quickPage = flag(12);
        if (!header || !quickPage) return;
        // Twelve empty entries stand in for fields 1 to 12, so that field n is found at index n -
        // 1: field 13 at index 12.
        QStringList list(12);
        list += f.range(13, 100);
        link_.callBack().FromZorSockRcvdGenProps(f(2), seven[0], seven[1], seven[2], seven[3], seven[4], seven[5],
                                                       seven[6], f(10), *header, *quickPage, list);
    } else if (word == u"ALLOWINVITES") {
        link_.callBack().FromZorsockRcvdAllowInvites(f.view(2) == u"1");
    } else if (word == u"WIRELESSENABLED") {
        link_.callBack().FromZorSockRcvdWirelessEnabled(f.view(2) == u"1");
    } else if (word == u"LOGIMS") {
        link_.session.messagesThroughServer = f.view(2) == u"1";
    } else if (word == u"ZOR_FTPFILES") {
        link_.files.ProcessZORFTPFILES(f);
    }
}

// Brings the server's forms of a list to one layout for TakeServerList: the list's word, the
// count, then number, host and port for each server. A GLOBAL_ line already has it and only loses
// its line end; the other two are rebuilt.
void frmZorSock::OnServerList(const FieldArray& f, const QString& line, const LineSource&) {
    const QStringView word = f.view(1);
    QString list;
    if (word == u"GLOBAL_ZORVANUDP" || word == u"GLOBAL_ZORVANTCP") {
        list = line;
        while (list.endsWith('\n') || list.endsWith('\r')) list.chop(1);
    } else if (word == u"UDPPORTSAVAIL") {
        // As many servers as announced and present, the first empty host ending the list.
        const int announced = boundedCount(f.view(2), ServerList::MaxServers);
        QString entries;
        int n = 0;
        // Before the increment 2n + 3 is the next server's host; after it, the host is field 2n +
        // 1 and the port 2n + 2. The second server is thus read from fields 5 and 6.
        while (n < announced && !f.view(2 * n + 3).isEmpty()) {
            ++n;
            entries += QString::number(n) + "|" + f(2 * n + 1) + "|" + f(2 * n + 2) + "|";
        }
        list = "GLOBAL_ZORVANUDP|" + QString::number(n) + "|" + entries + "|||\n";
    } else {   // TCPPORTSAVAIL: ranges of consecutive ports, expanded no further than the count announced
        const int n = boundedCount(f.view(2), ServerList::MaxServers);
        QString entries;
        int c = 0;
        // Each group of three fields is a host, its first port and a number of ports. Host h with
        // 5000 and 3 becomes "1|h|5000|2|h|5001|3|h|5002|".
        for (int v = 3; c < n && !f.view(v).isEmpty(); v += 3) {
            const double firstPort = std::trunc(ZorWire::Val(f(v + 1)));
            // Limited to what is left of the announced count, so a large number in one range can't
            // stretch the list beyond n.
            const int ports = boundedCount(f(v + 2), n - c);
            for (int j = 1; j <= ports; ++j) {
                const double port = firstPort + j - 1;
                if (!ZorWire::ValidPort(port)) break;
                entries += QString::number(++c) + "|" + f(v) + "|" + QString::number(int(port)) + "|";
            }
        }
        list = "GLOBAL_ZORVANTCP|" + QString::number(c) + "|" + entries + "|||\n";
    }
    // The kind is read from the finished list rather than from the word, because UDPPORTSAVAIL has
    // become a GLOBAL_ZORVANUDP list by now.
    link_.connection.TakeServerList(list.startsWith("GLOBAL_ZORVANUDP"), list);
}

void frmZorSock::OnRedirect(const FieldArray& f, const QString&, const LineSource&) {
    const double tcpPort = ZorWire::Val(f.view(3)), udpPort = ZorWire::Val(f.view(5));
    if (f.view(2).trimmed().isEmpty() || !ZorWire::ValidPort(tcpPort)) return;   // nowhere to go
    // The UDP server is optional: without a host and a valid port an empty entry is passed, and
    // the redirection goes ahead with the TCP server alone.
    const bool newUDP = !f.view(4).trimmed().isEmpty() && ZorWire::ValidPort(udpPort);
    link_.connection.Redirect(ServerEntry{f(2).trimmed(), int(tcpPort)},
                              newUDP ? ServerEntry{f(4).trimmed(), int(udpPort)} : ServerEntry{});
    tmrReDirectLogon.start(2000);
}

