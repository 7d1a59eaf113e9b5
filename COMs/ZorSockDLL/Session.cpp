/*
 * Builds the "|"-separated LOGON line from the session's fields and tells whether a password can
 * go into such a line without breaking it.
 */
#include "Session.h"

#include "modZorSock.h"

namespace {
QString flag10(bool b) { return b ? "1" : "0"; }
}  // namespace

QString Session::LogOnLine(bool silentReLogOn, bool HasKrellspin) {
    const QString count = modZorSock::GetSetting("NBuddys", "0");
    // Text that is not a number counts as 0 here but goes into the line unchanged.
    contactCount = count.toInt();
    QString line = "LOGON|" + developerName + "|" + myEmail + "|" + myIP + "|" + developerName + "|" +
                   QString::number(peerSocketPort) + "|" + QString::number(listenerPort) + "|" +
                   QString::number(myUDPPort) + "|" + flag10(authRequired) + "|2.1|" + flag10(proxyPresent) + "|" +
                   password + "|" + appName + "|" + homePage + "||" + count;
    // A silent line ends in "|1|||", a full one with HasKrellspin in "|0|1|||".
    line += silentReLogOn ? "|1" : "|0|" + flag10(HasKrellspin);
    return line + "|||\n";
}

bool Session::AcceptablePassword(const QString& password) {
    return !password.contains(u'|') && !password.contains(u'\r') && !password.contains(u'\n');
}
