#pragma once
#include <QString>

namespace ZorXQEN {

// The firewall page of the preferences and the wizard's network step, as the member filled it in.
struct FirewallSettings {
    bool behind = false;     // behind a firewall or proxy
    int type = 3;            // 0 FTP tunnel, 1 HTTPS, 2 SOCKS, 3 HTTP
    QString server, port;
    int socksChoice = 0;     // 0 SOCKS 4, 1 SOCKS 5
    bool authentication = false;
    QString userName, password;

    // What is missing, as the box titled "Firewall Settings Incomplete" says it; empty when complete.
    QString Problem() const;
};

}  // namespace ZorXQEN
