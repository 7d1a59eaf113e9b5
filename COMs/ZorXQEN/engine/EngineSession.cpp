/*
 * Looks networks up in NetNames by a linear search in which letter case counts.
 */
#include "EngineSession.h"

bool EngineSession::HasNetTag(const QString& text) const {
    // "[ICQ]123" gives "ICQ"; the brackets themselves are not checked.
    const QString code = text.mid(1, 3);
    for (const NetName& n : NetNames)
        if (n.code == code) return true;
    return false;
}

QString EngineSession::NetDisplayName(const QString& code) const {
    for (const NetName& n : NetNames)
        if (n.code == code) return n.name;
    return code;
}
