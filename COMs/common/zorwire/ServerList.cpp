/*
 * Turns a server list line into entries and back through the 1-based fields of
 * ZorWire::SplitToArray. Make writes the form that Read and FirstHost take apart.
 */
#include "ServerList.h"

#include <cmath>

#include "ZorWire.h"

namespace ServerList {

QVector<ServerEntry> Read(const QString& value) {
    const FieldArray f = ZorWire::SplitToArray(value);
    // The two empty fields from the closing "|||" vanish in the division: one server gives 7
    // fields, and (7 - 2) / 3 = 1.
    const int present = (f.count() - 2) / 3;   // whole triples after the name and the count
    const double announced = ZorWire::Val(f(2));
    int n = announced >= 1 ? int(std::min<double>(announced, MaxServers)) : 0;
    n = std::min(n, std::max(present, 0));
    QVector<ServerEntry> servers(n);
    for (int k = 1; k <= n; ++k) {
        const double index = ZorWire::Val(f(3 * k));
        const double port = std::trunc(ZorWire::Val(f(3 * k + 2)));
        const QString host = f(3 * k + 1);
        if (index < 1 || index > n || index != std::trunc(index)) continue;
        if (port < 1 || port > 65535 || host.isEmpty()) continue;
        // Placed by its index, not its position in the line; of two triples with the same index
        // the later wins.
        servers[int(index) - 1] = ServerEntry{host, int(port)};
    }
    return servers;
}

QString Make(const QString& name, const QVector<ServerEntry>& servers) {
    QString line = name + "|" + QString::number(servers.size());
    for (int i = 0; i < servers.size(); ++i)
        line += "|" + QString::number(i + 1) + "|" + servers[i].host + "|" + QString::number(servers[i].port);
    return line + "|||\n";
}

QString FirstHost(const QString& value) { return ZorWire::SplitToArray(value)(4); }

}  // namespace ServerList
