/*
 * Fills a list by index, padding gaps with empty texts; negative indexes are ignored.
 */
#include "CfxList.h"

CfxList CfxList::from(const QStringList& items, int first) {
    CfxList list;
    for (int i = 0; i < items.size(); ++i) list.set(first + i, items[i]);
    return list;
}

void CfxList::set(int i, const QString& value) {
    if (i < 0) return;
    while (items_.size() <= i) items_.append(QString());
    items_[i] = value;
}
