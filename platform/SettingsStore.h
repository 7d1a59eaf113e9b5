#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The per-user settings store: text values addressed by application, section and key. Names are
// compared without regard to letter case and kept as first written. Two processes of one user may use
// the store at once. The file is kept in WAL mode with synchronous=NORMAL: a save is in the file when
// it returns, so a process killed after it loses nothing; commits reach the disk itself at the store's
// checkpoints, so a power cut can lose the last few commits, never part of one. This keeps a burst of
// saves cheap.
class SettingsStore {
public:
    // A section kept as a log of the latest records, newest first: the count under countKey and the
    // records under keyPrefix + "1" (the newest) .. keyPrefix + count. It reads through get, contains
    // and allKeys like any other section (the count, then the records); a key past the count is
    // missing. Its names are those of its first insert. A plain save or delete of one of its keys
    // turns the section back into plain values first, so it acts exactly as on plain values.
    struct RecordLog {
        QString app;
        QString section;
        QString countKey;
        QString keyPrefix;
        int maxRecords;
    };

    explicit SettingsStore(const QString& databasePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString get(const QString& app, const QString& section, const QString& key,
                const QString& defaultValue = QString()) const;
    bool contains(const QString& app, const QString& section, const QString& key) const;
    bool save(const QString& app, const QString& section, const QString& key, const QString& value);
    // Several values of one section saved at once: all of them or, when the store fails, none.
    bool saveAll(const QString& app, const QString& section, const QList<QPair<QString, QString>>& values);
    bool deleteKey(const QString& app, const QString& section, const QString& key);
    bool deleteSection(const QString& app, const QString& section);
    // Every key of a section with its value, keys as first written, in the order they were first written.
    QList<QPair<QString, QString>> allKeys(const QString& app, const QString& section) const;
    // A section read in one step, for a start that reads many of its keys: get and contains as on the store,
    // as the section stood when it was read.
    class Section {
    public:
        QString get(const QString& key, const QString& defaultValue = QString()) const;
        bool contains(const QString& key) const;
        // Whether the key held exactly this value: a save of it would change nothing.
        bool holds(const QString& key, const QString& value) const;

    private:
        friend class SettingsStore;
        QHash<QString, QString> values_;   // by key in any letter case
    };
    Section section(const QString& app, const QString& section) const;
    // Reads a section and saves the values `change` makes of it in one write transaction, so that no other write
    // comes between the reading and the saving. `change` gives nothing to save nothing; then, or when the store
    // fails, the result is false and nothing changed.
    using SectionChange = std::function<std::optional<QList<QPair<QString, QString>>>(const Section&)>;
    bool update(const QString& app, const QString& section, const SectionChange& change);

    // Secrets: saved protected, read back in clear. A value stored in clear by an earlier version is
    // returned as it is; one that will not unprotect reads as empty.
    QString getSecret(const QString& app, const QString& section, const QString& key,
                      const QString& defaultValue = QString()) const;
    bool saveSecret(const QString& app, const QString& section, const QString& key, const QString& clearText);

    // Puts a record first in its log and drops the oldest past maxRecords: one small write in one
    // transaction. A section written as plain values by an earlier version ("MsgCount", "MSG_1"..) is
    // taken over into the log in the same transaction.
    bool insertRecord(const RecordLog& log, const QString& record);

    QString path() const { return path_; }

private:
    enum Statement {
        GetValue, SaveValue, DeleteValue, DeleteSectionValues, SectionValues,
        PlainValue, PlainSectionValues, FindLog, NewLog, LogState, PutRecord, DropOldRecords, MoveSlotsAside, SettleSlots, LogIntoValues,
        DeleteLogRecords, DeleteLog, Begin, Commit, Rollback,
        StatementCount
    };
    struct LogRow {
        qint64 id;
        QString countFold;
        QString prefixFold;
    };
    // The log this connection inserted into last, as its caller named it. It holds while the file's
    // data version is the one read after that insert: any commit since, from any connection, moves it.
    struct LastLog {
        QString app;
        QString section;
        int maxRecords = 0;
        qint64 id = 0;
        qint64 top = 0;
        unsigned dataVersion = 0;
        bool valid = false;
    };
    // The connection is reopened (from const members too) when the file turns out to be damaged.
    void open() const;
    void close() const;
    bool moveAside(const QString& reason) const;
    bool startOver(const QString& reason) const;
    // Runs one statement: bind(st) binds its parameters, onRow(st) reads each row. False when the store failed.
    template <typename Bind, typename OnRow>
    bool step(Statement which, const Bind& bind, const OnRow& onRow) const;
    // Runs one statement that returns nothing, its parameters bound as they are (text or integers).
    template <typename... Params>
    bool exec(Statement which, const Params&... params) const;
    // Runs one statement with text parameters; the rows, or nothing when the store failed.
    std::optional<QList<QStringList>> run(Statement which, const QStringList& params) const;
    // Begin, Commit or Rollback: SQLite's result code.
    int control(Statement which) const;
    // Runs body in one write transaction: all it wrote, or nothing when it or the store failed.
    template <typename Body>
    bool write(const Body& body);
    unsigned dataVersion() const;
    std::optional<QString> value(const QString& app, const QString& section, const QString& key) const;
    // The log kept for a section, if any; false when the store failed.
    bool findLog(const QString& appFold, const QString& sectionFold, std::optional<LogRow>* log) const;
    // Puts a section's log back as plain values, before a plain write to one of its keys.
    bool dissolveLogFor(const QString& app, const QString& section, const QStringList& keys);
    bool saveValue(const QString& app, const QString& section, const QString& key, const QString& value);
    // Inside a write transaction: several values of one section.
    bool saveValues(const QString& app, const QString& section, const QList<QPair<QString, QString>>& values);
    bool dropLog(qint64 id);
    bool takeOverPlainValues(const RecordLog& log, const QString& appFold, const QString& sectionFold);
    // Inside the insert's transaction: the log's id and top, its records in the slots the insert expects.
    bool prepareLog(const RecordLog& log, LastLog* state);
    QString path_;
    mutable sqlite3* db_ = nullptr;
    mutable sqlite3_stmt* statements_[StatementCount] = {};
    mutable QString damage_;   // why the file turned out damaged inside a write transaction
    mutable LastLog lastLog_;
};

// The current user's store, opened on first use in configFolder().
SettingsStore& settings();
// Closes the current user's store; the next settings() opens it again (tests change ZOR_HOME).
void resetSettings();

}  // namespace platform
