#pragma once
#include <QString>
#include <QStringList>

// A 1-based array of texts as the server link reads lines: a field the line does not carry reads as empty.
class FieldArray {
public:
    FieldArray() = default;
    explicit FieldArray(QStringList items) : items_(std::move(items)) {}

    QString operator()(int i) const { return i >= 1 && i <= items_.size() ? items_.at(i - 1) : QString(); }
    int count() const { return int(items_.size()); }
    void clear() { items_.clear(); }
    void append(const QString& s) { items_.append(s); }
    void set(int i, const QString& s);     // grows the array as needed
    QStringList range(int from, int to) const;   // fields from..to, missing ones empty
    const QStringList& items() const { return items_; }

private:
    QStringList items_;
};
