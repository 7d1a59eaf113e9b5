#pragma once
#include <QList>
#include <QPair>
#include <QString>

// The design-time properties a host keeps for a control: text values under names that compare without
// regard to letter case and are kept as first written. A value equal to its default is not stored, so a
// missing name reads as the default.
class PropertyBag {
public:
    QString ReadProperty(const QString& name, const QString& defaultValue = QString()) const;
    void WriteProperty(const QString& name, const QString& value, const QString& defaultValue = QString());
    bool contains(const QString& name) const;

    // Every stored name with its value, in the order first written (for the host to save them).
    const QList<QPair<QString, QString>>& entries() const { return entries_; }
    void setEntries(const QList<QPair<QString, QString>>& entries);

private:
    qsizetype find(const QString& name) const;
    QList<QPair<QString, QString>> entries_;
};
