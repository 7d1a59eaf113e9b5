/*
 * Keeps a short list of name and value pairs, where reading, writing and loading go through the
 * same linear search, so a name has one entry at most.
 */
#include "PropertyBag.h"

qsizetype PropertyBag::find(const QString& name) const {
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].first.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString PropertyBag::ReadProperty(const QString& name, const QString& defaultValue) const {
    const qsizetype i = find(name);
    return i < 0 ? defaultValue : entries_[i].second;
}

// Reading must pass the same default as writing: a value equal to it is dropped here, and
// ReadProperty then answers with its own default.
void PropertyBag::WriteProperty(const QString& name, const QString& value, const QString& defaultValue) {
    const qsizetype i = find(name);
    if (value == defaultValue) {
        // A later write of the default takes back an earlier one: the default is what reads back.
        if (i >= 0) entries_.removeAt(i);
        return;
    }
    if (i >= 0)
        entries_[i].second = value;
    else
        entries_.append({name, value});
}

bool PropertyBag::contains(const QString& name) const { return find(name) >= 0; }

void PropertyBag::setEntries(const QList<QPair<QString, QString>>& entries) {
    entries_.clear();
    for (const auto& [name, value] : entries) {
        // Repeated names merge: "Top" = "1" then "TOP" = "2" leaves one entry, "Top" = "2".
        const qsizetype i = find(name);
        if (i >= 0)
            entries_[i].second = value;
        else
            entries_.append({name, value});
    }
}
