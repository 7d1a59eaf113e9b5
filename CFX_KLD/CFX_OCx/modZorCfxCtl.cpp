/*
 * Splits a line into fields, makes a message text fit on one line and holds the link state for the
 * whole process.
 */
#include "modZorCfxCtl.h"

#include "ZorWire.h"

namespace modZorCfxCtl {

CfxList SplitFields(const QString& text) { return CfxList::from(ZorWire::SplitToArray(text).items()); }

QString EncodeLineBreaks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t') continue;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // Skips the LF of the pair, which would otherwise add a blank after character 6.
            out += QChar(6);
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

LinkState& state() {
    static LinkState s;
    return s;
}

void reset() { state() = LinkState(); }

}  // namespace modZorCfxCtl
