#include "modZorCfx.h"

#include "modZorSock.h"

namespace modZorCfx {

namespace {
Shared& shared() {
    static Shared s;
    return s;
}
}  // namespace

Shared& State() { return shared(); }

void ResetState() { shared() = Shared(); }

bool IsTrue(QStringView text) {
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    return c == u'1' || c == u'Y' || c == u'T' || c == u't';
}

QString NoSpaces(const QString& text) { return QString(text).remove(u' ').toLower(); }

QString WebPort() { return shared().WebPortNumber.isEmpty() ? QStringLiteral("1957") : shared().WebPortNumber; }

QString FTPPort() { return shared().FTPPortNumber.isEmpty() ? QStringLiteral("1958") : shared().FTPPortNumber; }

QString GetWindowsFolder() { return modZorSock::WindowsDir(); }

CfxList SplitAtComma(const QString& line) { return CfxList::from(line.split(u','), 1); }

}  // namespace modZorCfx
