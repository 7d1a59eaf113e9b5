#pragma once
#include <QString>
#include <QVector>

// One server of a server list.
struct ServerEntry {
    QString host;
    int port = 0;
};

// The server lists kept under GLOBAL_ZORVANTCP and GLOBAL_ZORVANUDP: "NAME|n|1|host|port|2|host|port|||\n".
namespace ServerList {

// Most servers a list may name; a larger count is cut to this.
constexpr int MaxServers = 64;

// Entries 1..n of a stored or received list (element 0 is server 1). The count is bounded by the
// triples actually present and by MaxServers; a triple whose index is outside 1..n or whose port is
// outside 1..65535 is skipped, and an entry no triple filled stays empty. A count that is not a
// number gives an empty list.
QVector<ServerEntry> Read(const QString& value);

// The list as stored: the name, the count, then index, host and port per server, closed as a line.
QString Make(const QString& name, const QVector<ServerEntry>& servers);

// The host of the first server (field 4), as the windows and the pushed-file download read it.
QString FirstHost(const QString& value);

}  // namespace ServerList
