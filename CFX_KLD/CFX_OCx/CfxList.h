#pragma once
#include <QString>
#include <QStringList>

// An indexed list of texts as the administrator lines carry them (usually from index 1): an index that was
// never set reads as empty, so no index from a line can reach past what is held.
class CfxList {
public:
    CfxList() = default;
    // The items from `first` on: items[0] is element `first`.
    static CfxList from(const QStringList& items, int first = 1);

    QString operator[](int i) const { return at(i); }
    QString at(int i) const { return i >= 0 && i < items_.size() ? items_[i] : QString(); }
    void set(int i, const QString& value);
    int count() const { return int(items_.size()) - 1; }   // the highest index held, -1 when empty
    bool isEmpty() const { return items_.isEmpty(); }
    bool operator==(const CfxList& other) const = default;

private:
    QStringList items_;   // items_[i] is element i
};
