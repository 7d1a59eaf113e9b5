/*
 * Builds and normalises the bar-separated text of a contact. New and Updated put their fields
 * together through Join, which writes the closing bars and the line feed. Loaded turns stored text
 * into its offline form, and StateWord decides which state words count, for Group too.
 */
#include "BuddyRecord.h"

QString BuddyRecord::Group() const {
    const QString w = StateWord(fields_(State), true);
    return w.isEmpty() ? QStringLiteral("OFFLINE") : w;
}

QString BuddyRecord::Join(const QStringList& fields, int closingBars) {
    QString s;
    qsizetype size = closingBars + 1;
    for (const QString& f : fields) size += f.size() + 1;
    s.reserve(size);
    for (const QString& f : fields) {
        s += f;
        s += u'|';
    }
    s += QString(closingBars, u'|');
    s += u'\n';
    return s;
}

QString BuddyRecord::Loaded(const QString& stored) {
    if (IsLoadedOffline(stored)) return stored;   // as the last save left it
    const BuddyRecord r(stored);
    if (r.view(State) == u"AUTH") return stored;
    // Field 1 is replaced and fields 2 to 30 follow, so thirty bars plus two extra make the 32
    // that IsLoadedOffline counts; the next load then returns this text uncut.
    return Join(QStringList{QStringLiteral("OFFLINE")} + r.range(2, MaxFields), 2);
}

bool BuddyRecord::IsLoadedOffline(const QString& text) {
    return text.startsWith(u"OFFLINE|") && text.endsWith(u"|||\n") && text.count(u'|') == MaxFields + 2;
}

QString BuddyRecord::New(const QString& state, const QString& email, const QString& first, const QString& last,
                         const QString& nick, const QString& msgSound, const QString& logOnSound) {
    return Join({state, email, first, last, nick, QStringLiteral("False"), QStringLiteral("Im Ignoring you"),
                 QStringLiteral("True"), QStringLiteral("True"), msgSound, QStringLiteral("False"), logOnSound,
                 QString()},
                2);
}

QString BuddyRecord::Updated(const QString& state, const QString& email, const QString& first,
                             const QString& last, const QString& nick) const {
    // Five new fields and fifteen kept ones make 20, closed by 23 bars in all, so Loaded rebuilds
    // the record unless it is AUTH.
    return Join(QStringList{state, email, first, last, nick} + range(Ignore, PagerID), 3);
}

QString BuddyRecord::StateWord(const QString& word, bool allowAuth) {
    const QString w = word.toUpper();
    if (w == u"AVAIL" || w == u"AWAY" || w == u"DND" || w == u"OFFLINE") return w;
    if (allowAuth && w == u"AUTH") return w;
    return {};
}
