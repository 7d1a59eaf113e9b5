/*
 * Holds the program's one set of shared values and the small text helpers that read them or work
 * on their arguments.
 */
#include "modZorCfx.h"

namespace modZorCfx {

Shared& state() {
    static Shared s;
    return s;
}

// Overwrites the values in place, so references got from state() stay valid.
void reset() { state() = Shared(); }

bool IsTrue(QStringView text) {
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    return c == u'1' || c == u'Y' || c == u'T' || c == u't';
}

QString NoSpaces(const QString& text) { return QString(text).remove(u' ').toLower(); }

QString WebPort() { return state().WebPortNumber.isEmpty() ? QStringLiteral("1957") : state().WebPortNumber; }

QString FTPPort() { return state().FTPPortNumber.isEmpty() ? QStringLiteral("1958") : state().FTPPortNumber; }

// An empty text between commas keeps its place: "a,,b" gives three fields.
CfxList SplitAtComma(const QString& line) { return CfxList::from(line.split(u','), 1); }

}  // namespace modZorCfx
