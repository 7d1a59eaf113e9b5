/*
 * Turns the settings and contacts into a text file of fixed record order and back. The Records
 * table drives both directions: Write asks the setting function for each key and appends a line,
 * while Read takes the lines in the same order with a Cursor and checks each against its form.
 * Keys are not in the file, so position alone tells what a line means. Read is strict and gives
 * its result only when the whole file has passed.
 */
#include "ZorConfigFile.h"

#include <optional>

#include "BuddyRecord.h"
#include "platform/Win1252.h"

namespace ZorConfigFile {

namespace {

// The form decides both how a record is written and what Read accepts: Boolean, Integer and Count
// are bare text, the others are quoted. Count is followed by the contact lines, and Dropped is
// checked but not kept.
enum class Form { Boolean, Integer, String, Password, Count, Dropped };

// The order of the table is the file format. Inserting, removing or moving an entry shifts the
// meaning of each later line and makes existing files unreadable or misread.
struct Record {
    Form form;
    const char* key;
    int low = 0, high = 0;   // an integer's range
};

// Records 1..38 in file order; the contacts stand after the count.
const Record Records[] = {
    {Form::Boolean, "AuthReq"},
    {Form::Integer, "AwayStatusTime", 0, 32767},
    {Form::Boolean, "EnableAutoResp"},
    {Form::String, "AwayMsg"},
    {Form::String, "DNDMsg"},
    {Form::Boolean, "PromptForPassword"},
    {Form::Boolean, "AlwaysOnTop"},
    {Form::Password, "SUPswd"},
    {Form::Count, "NBuddys", 0, MaxContacts},
    {Form::String, "Email Address"},
    {Form::String, "FirstName"},
    {Form::String, "LastName"},
    {Form::String, "NickName"},
    {Form::String, "City"},
    {Form::String, "Country"},
    {Form::String, "ZIP"},
    {Form::String, "Age"},
    {Form::String, "Gender"},
    {Form::String, "Homepage"},
    {Form::String, "Phone"},
    {Form::String, "Comments"},
    {Form::Boolean, "FireWall"},
    {Form::Integer, "FireWallType", 0, 3},
    {Form::String, "ProxyServerName"},
    {Form::String, "ProxyServerPort"},
    {Form::Integer, "SocksChoice", 0, 1},
    {Form::String, "SocksUserID"},
    {Form::String, "SocksUserName"},
    {Form::Password, "SocksPassword"},
    {Form::Boolean, "SocksUserPass"},
    {Form::String, "MailCheckInterval"},
    {Form::String, "POP3ServerName"},
    {Form::String, "POP3UserName"},
    {Form::Password, "POP3Password"},
    {Form::String, "SideLogoText"},
    {Form::String, "SideLogoURL"},
    {Form::Dropped, "ZorVANUDPPorts_Global"},
    {Form::Dropped, "ZorVANTCPPorts_Global"},
};

// The format has no escape for a quote, and the reader ends a string at the next one, so quotes
// inside the text become blanks.
QString quoted(const QString& text) { return '"' + NoQuotes(text) + '"'; }

// Just the word counts, in any letter case; a setting of "1" is written as #FALSE#.
bool isTrue(const QString& text) { return text.compare("True", Qt::CaseInsensitive) == 0; }

// Reads one record's raw text at `at`, up to its closing CR LF.
class Cursor {
public:
    // Holds a reference, so the text must outlive the cursor; a temporary must not be passed.
    explicit Cursor(const QString& text) : text_(text) {}
    bool atEnd() const { return at_ >= text_.size(); }

    // Takes everything up to the next quote, then demands CR LF directly after it. A tab may stand
    // in the value, other control characters may not, so a string cannot run over several lines.
    std::optional<QString> string(bool lineFeedAllowed, QString* problem) {
        if (at_ >= text_.size() || text_[at_] != u'"') return fail(problem, "a string must start with a quote");
        const qsizetype close = text_.indexOf(u'"', at_ + 1);
        if (close < 0) return fail(problem, "the string has no closing quote");
        QString value = text_.mid(at_ + 1, close - at_ - 1);
        for (qsizetype i = 0; i < value.size(); ++i) {
            const QChar c = value[i];
            // One line feed is let through, and only as the last character: "abc\n" passes where
            // lineFeedAllowed is set, "a\nbc" does not.
            const bool closingLineFeed = c == u'\n' && i == value.size() - 1 && lineFeedAllowed;
            if (c.unicode() < 0x20 && c != u'\t' && !closingLineFeed) return fail(problem, "a control character");
        }
        at_ = close + 1;
        if (!lineEnd(problem)) return std::nullopt;
        return value;
    }
    // Returns what stands before the line end unchecked, even empty text; the caller judges it.
    std::optional<QString> bare(QString* problem) {
        const qsizetype end = text_.indexOf(u"\r\n", at_);
        if (end < 0) return fail(problem, "the record has no line end");
        const QString value = text_.mid(at_, end - at_);
        at_ = end + 2;
        return value;
    }

private:
    bool lineEnd(QString* problem) {
        if (text_.mid(at_, 2) != u"\r\n") {
            fail(problem, "text after the closing quote");
            return false;
        }
        at_ += 2;
        return true;
    }
    std::optional<QString> fail(QString* problem, const QString& what) {
        *problem = what;
        return std::nullopt;
    }
    const QString& text_;
    qsizetype at_ = 0;
};

// At most nine digits are allowed, so toInt cannot overflow: 999999999 still fits. A leading "+"
// or a blank is refused, and "007" is read as 7.
std::optional<int> integer(const QString& text, int low, int high) {
    static const auto digitsOnly = [](QStringView t) {
        if (t.startsWith(u'-')) t = t.mid(1);
        if (t.isEmpty() || t.size() > 9) return false;
        for (QChar c : t)
            if (c < u'0' || c > u'9') return false;
        return true;
    };
    if (!digitsOnly(text)) return std::nullopt;
    const int n = text.toInt();
    if (n < low || n > high) return std::nullopt;
    return n;
}

// Looser than an exact address test: it needs an "@" and refuses blanks, control characters,
// quotes and the "|" that separates record fields. Capitals are accepted.
bool isAddress(const QString& text) {
    if (text.isEmpty() || text.size() > 254 || !text.contains(u'@')) return false;
    for (QChar c : text)
        if (c.isSpace() || c == u'|' || c == u'"' || c.unicode() < 0x20) return false;
    return true;
}

}  // namespace

QString NoQuotes(const QString& text) {
    QString t = text;
    t.replace(u'"', u' ');
    return t;
}

// Separators and control characters go before the double dots, because removing them can bring
// dots together: "a./.b" becomes "a..b" and then "ab". A name made only of such characters ends
// empty.
QString BaseName(const QString& nickName) {
    QString name;
    for (QChar c : nickName)
        if (c != u'/' && c != u'\\' && c.unicode() >= 0x20 && c != QChar(0x7F)) name += c;
    while (name.contains(QStringLiteral("..")))
        name.replace(QStringLiteral(".."), QString());
    return name.trimmed();
}

QByteArray Write(const SettingOf& setting, const QStringList& contactRecords, const QString& udpList,
                 const QString& tcpList) {
    QString out;
    const auto line = [&out](const QString& record) { out += record + "\r\n"; };
    for (const Record& r : Records) {
        const QString key = r.key;
        switch (r.form) {
        case Form::Boolean:
            line(isTrue(setting(key)) ? "#TRUE#" : "#FALSE#");
            break;
        case Form::Integer:
            // A setting that is missing or not a whole number goes out as 0.
            line(QString::number(setting(key).toInt()));
            break;
        case Form::String: {
            // Read refuses line breaks inside a string, so they are turned into blanks here; a CR
            // LF pair leaves two.
            QString value = setting(key);
            // The keywords go as one line.
            if (key == u"Comments") value.replace(u'\r', u' ').replace(u'\n', u' ');
            line(quoted(value));
            break;
        }
        case Form::Password:
            line("\"\"");   // the file never carries a password
            break;
        case Form::Count:
            // The number comes from the list itself, not from the NBuddys setting, so it agrees
            // with the lines that follow and Read knows where the contacts end.
            line(QString::number(contactRecords.size()));
            for (const QString& c : contactRecords) line(quoted(c));
            break;
        case Form::Dropped:
            line(quoted(key == u"ZorVANUDPPorts_Global" ? udpList : tcpList));
            break;
        }
    }
    return platform::toWire(out);
}

// On failure the problem text is set and contents stays as it was; on success problem is left
// alone. Both pointers must be valid.
bool Read(const QByteArray& bytes, Contents* contents, QString* problem) {
    // The size is checked on the raw bytes, before any of them is decoded.
    if (bytes.size() > MaxBytes) {
        *problem = "the file is larger than 1 MB";
        return false;
    }
    const QString text = platform::fromWire(bytes);
    Cursor cursor(text);
    Contents read;
    int number = 0;
    // The number is the record's place in the table, so contacts share that of their count:
    // "record 9: contact 2 of 3 is missing".
    const auto refuse = [&number, problem](const QString& what) {
        *problem = QString("record %1: %2").arg(number).arg(what);
        return false;
    };
    for (const Record& r : Records) {
        ++number;
        if (cursor.atEnd()) return refuse("missing");
        QString what;
        const QString key = r.key;
        switch (r.form) {
        case Form::Boolean: {
            const auto v = cursor.bare(&what);
            if (!v) return refuse(what);
            if (*v != u"#TRUE#" && *v != u"#FALSE#") return refuse("not #TRUE# or #FALSE#");
            // Stored as the words that the settings use, not as the file's own marks.
            read.settings.append({key, *v == u"#TRUE#" ? "True" : "False"});
            break;
        }
        case Form::Integer: {
            const auto v = cursor.bare(&what);
            if (!v) return refuse(what);
            const auto n = integer(*v, r.low, r.high);
            if (!n) return refuse("not a number from " + QString::number(r.low) + " to " + QString::number(r.high));
            read.settings.append({key, QString::number(*n)});
            break;
        }
        case Form::String:
        case Form::Password:
        case Form::Dropped: {
            // Dropped records must still be well formed, since reading them is what moves the
            // cursor on to the next line.
            const auto v = cursor.string(r.form == Form::Dropped, &what);
            if (!v) return refuse(what);
            // Passwords are kept in a list of their own, and an empty one is not reported, so a
            // file from Write yields no passwords.
            if (r.form == Form::String) read.settings.append({key, *v});
            else if (r.form == Form::Password && !v->isEmpty()) read.passwords.append({key, *v});
            break;
        }
        case Form::Count: {
            const auto v = cursor.bare(&what);
            if (!v) return refuse(what);
            const auto n = integer(*v, 0, MaxContacts);
            if (!n) return refuse("the contact count is not a number from 0 to " + QString::number(MaxContacts));
            read.settings.append({key, QString::number(*n)});
            // The count was limited to MaxContacts above, so it bounds this loop; a file with
            // fewer lines stops at the first missing one.
            for (int i = 0; i < *n; ++i) {
                const QString which = QString("contact %1 of %2").arg(i + 1).arg(*n);
                if (cursor.atEnd()) return refuse(which + " is missing");
                const auto c = cursor.string(true, &what);
                if (!c) return refuse(which + ": " + what);
                const BuddyRecord record(*c);
                if (BuddyRecord::StateWord(record(BuddyRecord::State), true).isEmpty())
                    return refuse(which + ": no contact's state");
                // The state and the address are checked before the record is added, and one bad
                // contact refuses the whole file.
                if (!isAddress(record(BuddyRecord::Email))) return refuse(which + ": no address");
                read.contacts << *c;
            }
            break;
        }
        }
    }
    // The number moves past the last record, so leftover text is reported as record 39. Even one
    // extra blank line counts as leftover.
    ++number;
    if (!cursor.atEnd()) return refuse("more than the file's records");
    *contents = std::move(read);
    return true;
}

}  // namespace ZorConfigFile
