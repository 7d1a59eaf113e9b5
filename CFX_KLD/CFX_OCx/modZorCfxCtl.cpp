#include "modZorCfxCtl.h"

#include "modZorSock.h"

namespace modZorCfxCtl {

CfxList SplitFields(const QString& text) { return CfxList::from(modZorSock::SplitToArray(text).items()); }

QString EncodeLineBreaks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t') continue;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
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

namespace {
LinkState& state() {
    static LinkState s;
    return s;
}
}  // namespace

LinkState& State() { return state(); }
void ResetState() { state() = LinkState(); }

}  // namespace modZorCfxCtl
