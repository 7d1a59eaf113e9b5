#include "FieldArray.h"

FieldArray::FieldArray(const QStringList& items) {
    // Joined so that the fields are views like any others; the ends come from the lengths, so a
    // separator inside an item does not cut it.
    for (const QString& item : items) {
        if (!ends_.isEmpty()) text_ += u'|';
        text_ += item;
        ends_.append(text_.size());
    }
}

FieldArray FieldArray::split(const QString& text, QChar separator, Tail tail) {
    FieldArray fields;
    fields.text_ = text;
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i)
        if (data[i] == separator) fields.ends_.append(i);
    if (tail == Tail::IsField) fields.ends_.append(n);
    return fields;
}

QStringView FieldArray::view(int i) const {
    if (i < 1 || i > ends_.size()) return {};
    const qsizetype start = i == 1 ? 0 : ends_[i - 2] + 1;
    return QStringView(text_).sliced(start, ends_[i - 1] - start);
}

QStringList FieldArray::range(int from, int to) const {
    QStringList list;
    for (int i = from; i <= to; ++i) list << (*this)(i);
    return list;
}
