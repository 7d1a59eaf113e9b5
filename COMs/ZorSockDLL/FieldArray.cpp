#include "FieldArray.h"

void FieldArray::set(int i, const QString& s) {
    if (i < 1) return;
    while (items_.size() < i) items_.append(QString());
    items_[i - 1] = s;
}
