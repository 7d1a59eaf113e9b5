#include "FieldArray.h"

void FieldArray::set(int i, const QString& s) {
    if (i < 1) return;
    while (items_.size() < i) items_.append(QString());
    items_[i - 1] = s;
}

QStringList FieldArray::range(int from, int to) const {
    QStringList list;
    for (int i = from; i <= to; ++i) list << (*this)(i);
    return list;
}
