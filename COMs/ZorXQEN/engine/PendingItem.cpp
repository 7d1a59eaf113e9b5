/*
 * Writes and reads queue items as inverse operations: Make escapes what Split unescapes, so both
 * must change together.
 */
#include "PendingItem.h"

namespace PendingItem {

QString Make(const QStringList& fields) {
    QString out;
    for (const QString& f : fields) {
        for (const QChar c : f) {
            if (c == u'\\' || c == u'|') out += u'\\';
            out += c;
        }
        out += u'|';
    }
    out += QStringLiteral("||\n");
    return out;
}

QStringList Split(const QString& item) {
    QStringList out;
    QString field;
    bool escaped = false;
    for (const QChar c : item) {
        if (escaped) {
            field += c;
            escaped = false;
        } else if (c == u'\\') {
            escaped = true;
        } else if (c == u'|') {
            out << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The rest after the last "|" is kept too, so an item from Make ends with two empty fields and
    // a line feed.
    out << field;
    return out;
}

}  // namespace PendingItem
