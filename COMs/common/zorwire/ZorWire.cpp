#include "ZorWire.h"

#include <cmath>
#include <limits>

#include "platform/ParseVal.h"

namespace ZorWire {

FieldArray SplitToArray(const QString& text) {
    return FieldArray::split(text, u'|');   // the text after the last "|" is not a field
}

QString Line(const QStringList& fields) { return fields.join(u'|') + QStringLiteral("|||\n"); }

QString JoinFields(int n, const FieldArray& items) {
    QString line = items(1);
    for (int k = 2; k <= n; ++k) {
        line += u'|';
        line += items(k);
    }
    return line;
}

QString StripLineBreaks(const QString& text) {
    QString s = text;
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

double Val(QStringView text) { return platform::ParseVal(text).value_or(0.0); }

namespace {
template <typename T>
T whole(QStringView text) {
    const double v = std::trunc(Val(text));
    if (v >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (v <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return T(v);
}
}  // namespace

int WholeNumber(QStringView text) {
    // Most numbers on the wire are a few plain digits (a row's number, a count): read without going through a
    // double.
    if (!text.isEmpty() && text.size() <= 9) {
        int v = 0;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9') return whole<int>(text);
            v = v * 10 + (c.unicode() - u'0');
        }
        return v;
    }
    return whole<int>(text);
}
qint64 WholeNumber64(QStringView text) { return whole<qint64>(text); }

bool ValidPort(double port) { return port >= 1 && port <= 65535 && port == std::trunc(port); }

QString FieldText(const QString& text) {
    QString s = StripLineBreaks(text);
    s.replace(u'|', QChar(0x00A6));
    return s;
}

}  // namespace ZorWire
