/*
 * Checks firewall settings and ZIP codes as typed and returns the first problem as message text,
 * empty when there is none.
 */
#include "FirewallSettings.h"

#include <QStringList>

namespace ZorXQEN {

QString FirewallSettings::Problem() const {
    if (!behind) return QString();
    if (type != 1 && type != 2 && type != 3) return QString();   // FTP tunnelling needs nothing more
    if (server.isEmpty()) return "Please enter DNS Name or IP Address \rof the Firewall server.";
    if (port.isEmpty()) return "Please enter port number \rof the Firewall server.";
    // Leftover credentials are ignored unless SOCKS 5 is chosen, so SOCKS 4 passes with both
    // blank.
    if (type == 2 && socksChoice == 1 && authentication && (userName.isEmpty() || password.isEmpty()))
        return "If using a SOCKS-5 Firewall and \rauthentication is required, then you must input \ra username and "
               "password for authentication.";
    return QString();
}

ZipCodeProblem ZipCodeProblem::Of(const QStringList& zips) {
    for (const QString& z : zips) {
        if (z.isEmpty()) continue;
        if (z.size() != 5) return {"Use 5 Digit Zip Codes", "U.S. Zip Codes Must be 5 Digits"};
        // QChar::isDigit would also accept digits of other scripts. "1234a" fails here, "123a"
        // already at the length test.
        for (QChar c : z)
            if (c < u'0' || c > u'9') return {"Use Numbers Only", "U.S. Zip Codes use digits 0-9 Only"};
    }
    return {};
}

}  // namespace ZorXQEN
