#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/Clock.h"
#include "platform/ProtectedValue.h"
#include "platform/UserFolders.h"

namespace platform {

namespace {

// Names are compared by their case-folded forms and kept as first written; seq orders a
// section's keys by first writing. A record log keeps its records numbered upwards (n) under one
// row of logs: the newest is the highest n, read as key_prefix || 1. The records of a log of at most
// m records sit in a ring of m slots, record n in slot (n - 1) % m, so an insert rewrites the one
// slot of the record it drops and nothing else: one page of the file per message.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS \"values\"("
    " app_fold TEXT NOT NULL, section_fold TEXT NOT NULL, key_fold TEXT NOT NULL,"
    " app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL,"
    " value TEXT NOT NULL, seq INTEGER NOT NULL,"
    " PRIMARY KEY (app_fold, section_fold, key_fold));"
    "CREATE INDEX IF NOT EXISTS values_seq ON \"values\"(seq);"
    "CREATE TABLE IF NOT EXISTS logs("
    " id INTEGER PRIMARY KEY, app_fold TEXT NOT NULL, section_fold TEXT NOT NULL,"
    " app TEXT NOT NULL, section TEXT NOT NULL, count_fold TEXT NOT NULL, count_key TEXT NOT NULL,"
    " prefix_fold TEXT NOT NULL, key_prefix TEXT NOT NULL, seq INTEGER NOT NULL,"
    " UNIQUE (app_fold, section_fold));"
    "CREATE TABLE IF NOT EXISTS records("
    " log INTEGER NOT NULL, slot INTEGER NOT NULL, n INTEGER NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY (log, slot)) WITHOUT ROWID;";

// A store from before the ring kept records by number and the top in the log's row. Its records keep
// their numbers; the slots are put in place by the next insert.
const char* const kEarlierLogLayout =
    "SELECT EXISTS (SELECT 1 FROM pragma_table_info('logs') WHERE name = 'top')";
const char* const kFromEarlierLogLayout =
    "ALTER TABLE records RENAME TO records_by_number;"
    "CREATE TABLE records("
    " log INTEGER NOT NULL, slot INTEGER NOT NULL, n INTEGER NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY (log, slot)) WITHOUT ROWID;"
    "INSERT INTO records(log, slot, n, value) SELECT log, n, n, value FROM records_by_number;"
    "DROP TABLE records_by_number;"
    "ALTER TABLE logs DROP COLUMN top;";

// The place of a key written now: after every plain key and every log.
#define NEXT_SEQ                                                                                      \
    "(SELECT MAX(COALESCE((SELECT MAX(seq) FROM \"values\"), 0), COALESCE((SELECT MAX(seq) FROM logs), 0)) + 1)"
// The logs that match, each with its top and count, worked out once per statement.
#define LOG_STATE(where)                                                                                       \
    "WITH l AS MATERIALIZED (SELECT l.id, l.app_fold, l.section_fold, l.app, l.section, l.count_fold,"         \
    " l.count_key, l.prefix_fold, l.key_prefix, l.seq, COALESCE(MAX(r.n), 0) AS top, COUNT(r.n) AS count"       \
    " FROM logs l LEFT JOIN records r ON r.log = l.id WHERE " where " GROUP BY l.id) "
// A log's record as its key reads: 1 for the newest.
#define RECORD_NUMBER "(l.top + 1 - r.n)"

const char* const kStatements[] = {
    // GetValue: a plain value, a log's count, or one of its records (found by its number, then
    // checked against the whole key so that "MSG_01" or "MSG_1x" is not "MSG_1").
    LOG_STATE("l.app_fold = ?1 AND l.section_fold = ?2")
    "SELECT value FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2 AND key_fold = ?3"
    " UNION ALL SELECT count FROM l WHERE count_fold = ?3"
    " UNION ALL SELECT r.value FROM l JOIN records r"
    " ON r.log = l.id AND r.n = l.top + 1 - CAST(substr(?3, length(l.prefix_fold) + 1) AS INTEGER)"
    " WHERE ?3 = l.prefix_fold || " RECORD_NUMBER,
    // SaveValue: an update keeps the spelling and the place of the first writing.
    "INSERT INTO \"values\"(app_fold, section_fold, key_fold, app, section, key, value, seq)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, " NEXT_SEQ ")"
    " ON CONFLICT (app_fold, section_fold, key_fold) DO UPDATE SET value = excluded.value",
    // DeleteValue
    "DELETE FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2 AND key_fold = ?3",
    // DeleteSectionValues
    "DELETE FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2",
    // SectionValues: a log reads as its count, then its records newest first.
    LOG_STATE("l.app_fold = ?1 AND l.section_fold = ?2")
    "SELECT key, value, seq, 0 FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2"
    " UNION ALL SELECT count_key, count, seq, 0 FROM l"
    " UNION ALL SELECT l.key_prefix || " RECORD_NUMBER ", r.value, l.seq, " RECORD_NUMBER
    " FROM l JOIN records r ON r.log = l.id"
    " ORDER BY 3, 4",
    // PlainValue: the same for one key.
    "SELECT 0, value FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2 AND key_fold = ?3"
    " UNION ALL SELECT 1, NULL FROM logs WHERE app_fold = ?1 AND section_fold = ?2",
    // PlainSectionValues: the plain values alone, cheap to prepare and to run, and a row saying whether the section
    // has a log as well (read in the same step, so that the answer holds for the values read).
    "SELECT 0, key, value FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2"
    " UNION ALL SELECT 1, NULL, NULL FROM logs WHERE app_fold = ?1 AND section_fold = ?2",
    // FindLog
    "SELECT id, count_fold, prefix_fold FROM logs WHERE app_fold = ?1 AND section_fold = ?2",
    // NewLog: the count key of plain values taken over keeps its spelling and its place.
    "INSERT INTO logs(app_fold, section_fold, app, section, count_fold, count_key, prefix_fold, key_prefix, seq)"
    " VALUES (?1, ?2, COALESCE((SELECT app FROM \"values\" WHERE app_fold = ?1 LIMIT 1), ?3),"
    " COALESCE((SELECT section FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2 LIMIT 1), ?4), ?5,"
    " COALESCE((SELECT key FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2 AND key_fold = ?5), ?6),"
    " ?7, ?8,"
    " COALESCE((SELECT seq FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2 AND key_fold = ?5), " NEXT_SEQ "))",
    // LogState: id, top, and how many records are not in the slot of a ring of ?3.
    "SELECT l.id, COALESCE(MAX(r.n), 0), TOTAL(r.slot <> (r.n - 1) % ?3) FROM logs l LEFT JOIN records r ON r.log = l.id"
    " WHERE l.app_fold = ?1 AND l.section_fold = ?2 GROUP BY l.id",
    // PutRecord: takes the slot of the record it drops.
    "INSERT INTO records(log, slot, n, value) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (log, slot) DO UPDATE SET n = excluded.n, value = excluded.value",
    // DropOldRecords
    "DELETE FROM records WHERE log = ?1 AND n <= ?2",
    // MoveSlotsAside, SettleSlots: the ring laid out again for ?2 slots, through negative slots so
    // that no two records meet in one slot on the way.
    "UPDATE records SET slot = -1 - (n - 1) % ?2 WHERE log = ?1",
    "UPDATE records SET slot = -1 - slot WHERE log = ?1",
    // LogIntoValues: the log as the plain values it reads as, its records after every other key.
    LOG_STATE("l.id = ?1")
    "INSERT INTO \"values\"(app_fold, section_fold, key_fold, app, section, key, value, seq)"
    " SELECT app_fold, section_fold, count_fold, app, section, count_key, count, seq FROM l"
    " UNION ALL SELECT l.app_fold, l.section_fold, l.prefix_fold || " RECORD_NUMBER ", l.app, l.section,"
    " l.key_prefix || " RECORD_NUMBER ", r.value, " NEXT_SEQ " + l.top - r.n"
    " FROM l JOIN records r ON r.log = l.id",
    // DeleteLogRecords
    "DELETE FROM records WHERE log = ?1",
    // DeleteLog
    "DELETE FROM logs WHERE id = ?1",
    // Begin, Commit, Rollback
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};
static_assert(sizeof kStatements / sizeof kStatements[0] == 20);
#undef NEXT_SEQ
#undef LOG_STATE
#undef RECORD_NUMBER

bool isDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// Waits up to 5 s for another connection's write lock, trying every millisecond: SQLite's own
// handler backs off to 100 ms tries, and a process that saves often can keep us out that long.
int busyHandler(void*, int tries) {
    using namespace std::chrono;
    thread_local steady_clock::time_point firstTry;
    if (tries == 0) firstTry = steady_clock::now();
    if (steady_clock::now() - firstTry >= milliseconds(5000)) return 0;
    sqlite3_sleep(1);
    return 1;
}

QString fold(const QString& name) { return name.toCaseFolded(); }

// A log answers for its count key and for its prefix followed by a number as it writes numbers.
bool ownedBy(const QString& countFold, const QString& prefixFold, const QString& keyFold) {
    if (keyFold == countFold) return true;
    if (!keyFold.startsWith(prefixFold) || keyFold.size() == prefixFold.size()) return false;
    const QStringView number = QStringView(keyFold).mid(prefixFold.size());
    if (number.front() == u'0') return false;
    return std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void report(const QString& path, const QString& what) {
    std::fprintf(stderr, "Settings store %s: %s\n", QFile::encodeName(path).constData(), what.toUtf8().constData());
    std::fflush(stderr);
}

QString errorText(sqlite3* db, int rc) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

// "ok", or why the file cannot serve as the store; an empty text when the check itself could
// not run for a passing reason (another process holding the file longer than the busy time).
enum class Health { Ok, Damaged, Unknown };
Health checkHealth(sqlite3* db, QString* why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    QStringList problems;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const QString line = text ? QString::fromUtf8(text) : QString();
            if (line != QLatin1String("ok") && problems.size() < 3) problems << line;
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
        *why = errorText(db, rc);
        const int primary = rc & 0xff;
        return isDamage(rc) || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ? Health::Damaged : Health::Unknown;
    }
    if (!problems.isEmpty()) {
        *why = QStringLiteral("integrity check failed: ") + problems.join(QStringLiteral("; "));
        return Health::Damaged;
    }
    return Health::Ok;
}

// Creates the tables, or brings a store of the earlier log layout to this one, in one transaction so
// that another process opening the file at the same time sees one layout or the other.
int layOut(sqlite3* db) {
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, kEarlierLogLayout, -1, &st, nullptr);
    bool earlier = false;
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        earlier = sqlite3_column_int(st, 0) != 0;
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_OK && earlier) rc = sqlite3_exec(db, kFromEarlierLogLayout, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

void bindParam(sqlite3_stmt* st, int i, const QString& text) {
    // UTF-16 straight from the string: no copy made here; the statement is reset before the string goes.
    sqlite3_bind_text16(st, i, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_STATIC);
}
void bindParam(sqlite3_stmt* st, int i, qint64 number) { sqlite3_bind_int64(st, i, number); }

}  // namespace

SettingsStore::SettingsStore(const QString& databasePath) : path_(databasePath) { open(); }

SettingsStore::~SettingsStore() { close(); }

void SettingsStore::close() const {
    for (auto& st : statements_) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    lastLog_.valid = false;   // a new connection counts data versions afresh
}

void SettingsStore::open() const {
    close();
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QByteArray name = QFile::encodeName(path_);
    // The settings are the user's alone. SQLite gives its -wal and -shm files the mode of the
    // database, so a database made 0600 here keeps them private too.
    for (const char* suffix : {"", "-wal", "-shm"}) makeOwnerOnly(path_ + QLatin1String(suffix));
    if (!QFileInfo::exists(path_)) {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
    }
    // A damaged file is moved aside once and a new database started in its place.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        QString why;
        bool damaged = false;
        if (rc != SQLITE_OK) {
            why = errorText(db, rc);
            damaged = true;
        } else {
            sqlite3_busy_handler(db, busyHandler, nullptr);
            const Health health = checkHealth(db, &why);
            if (health == Health::Damaged) {
                damaged = true;
            } else {
                if (health == Health::Unknown) report(path_, QStringLiteral("cannot be checked now (") + why + QLatin1Char(')'));
                // WAL lets another process read and write beside us. NORMAL: a commit is in the file
                // (the kernel's) when it returns and on disk at the next checkpoint, so a killed process
                // loses nothing and a power cut at most the last commits, never part of one.
                rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
                if (rc == SQLITE_OK) rc = layOut(db);
                if (isDamage(rc)) {
                    why = errorText(db, rc);
                    damaged = true;
                } else if (rc != SQLITE_OK) {
                    report(path_, errorText(db, rc));
                }
            }
        }
        if (!damaged) {
            db_ = db;
            return;
        }
        sqlite3_close(db);
        if (attempt > 0 || !moveAside(why)) break;
    }
    report(path_, QStringLiteral("cannot be opened; settings are not kept"));
}

bool SettingsStore::startOver(const QString& reason) const {
    close();
    if (!moveAside(reason)) return false;
    open();
    return true;
}

bool SettingsStore::moveAside(const QString& reason) const {
    if (!QFileInfo(path_).isFile()) {
        report(path_, QStringLiteral("cannot be opened (") + reason + QLatin1Char(')'));
        return false;
    }
    QString aside = path_ + QStringLiteral(".damaged-") + clock().now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal")); ++n)
        aside = path_ + QStringLiteral(".damaged-") + clock().now().toString(QStringLiteral("yyyyMMdd-hhmmss")) +
                QLatin1Char('-') + QString::number(n);
    report(path_, QStringLiteral("is damaged or unreadable (") + reason + QStringLiteral("); moving it aside to ") +
                      aside + QStringLiteral(" and starting a new empty store"));
    if (!QFile::rename(path_, aside)) {
        report(path_, QStringLiteral("cannot be moved aside; it is left as it is"));
        return false;
    }
    // The journal files belong to the damaged file; left behind they would be read into the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString from = path_ + QLatin1String(suffix);
        if (QFileInfo::exists(from) && !QFile::rename(from, aside + QLatin1String(suffix))) QFile::remove(from);
    }
    return true;
}

template <typename Bind, typename OnRow>
bool SettingsStore::step(Statement which, const Bind& bind, const OnRow& onRow) const {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!db_) return false;
        int rc = SQLITE_OK;
        sqlite3_stmt*& st = statements_[which];
        if (!st) rc = sqlite3_prepare_v3(db_, kStatements[which], -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (rc == SQLITE_OK) {
            bind(st);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) onRow(st);
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            if (rc == SQLITE_DONE) return true;
        }
        const QString why = errorText(db_, rc);
        if (isDamage(rc) && !sqlite3_get_autocommit(db_)) {
            damage_ = why;   // the write transaction ends first; write() starts over
            return false;
        }
        if (!isDamage(rc) || attempt > 0) {
            report(path_, why);
            return false;
        }
        if (!startOver(why)) return false;
    }
    return false;
}

template <typename... Params>
bool SettingsStore::exec(Statement which, const Params&... params) const {
    return step(
        which,
        [&](sqlite3_stmt* st) {
            int i = 0;
            (bindParam(st, ++i, params), ...);
        },
        [](sqlite3_stmt*) {});
}

std::optional<QList<QStringList>> SettingsStore::run(Statement which, const QStringList& params) const {
    QList<QStringList> rows;
    const bool done = step(
        which,
        [&](sqlite3_stmt* st) {
            for (int i = 0; i < params.size(); ++i) bindParam(st, i + 1, params[i]);
        },
        [&](sqlite3_stmt* st) {
            QStringList row;
            for (int c = 0, columns = sqlite3_column_count(st); c < columns; ++c)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                         sqlite3_column_bytes(st, c));
            rows << row;
        });
    if (!done) return std::nullopt;
    return rows;
}

int SettingsStore::control(Statement which) const {
    sqlite3_stmt*& st = statements_[which];
    int rc = st ? SQLITE_OK : sqlite3_prepare_v3(db_, kStatements[which], -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        sqlite3_reset(st);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

template <typename Body>
bool SettingsStore::write(const Body& body) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!db_) return false;
        damage_.clear();
        int rc = control(Begin);
        QString why = rc == SQLITE_OK ? QString() : errorText(db_, rc);
        if (rc == SQLITE_OK) {
            if (body()) {
                rc = control(Commit);
                if (rc == SQLITE_OK) return true;
                why = errorText(db_, rc);
            }
            if (!sqlite3_get_autocommit(db_)) control(Rollback);
        }
        if (isDamage(rc) && damage_.isEmpty()) damage_ = why;
        if (damage_.isEmpty() || attempt > 0) {
            if (!why.isEmpty()) report(path_, why);
            return false;
        }
        if (!startOver(damage_)) return false;
    }
    return false;
}

unsigned SettingsStore::dataVersion() const {
    unsigned version = 0;
    if (db_) sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return version;
}

std::optional<QString> SettingsStore::value(const QString& app, const QString& section, const QString& key) const {
    const QStringList params{fold(app), fold(section), fold(key)};
    // A plain value first; a key of a section with a log is looked for among its count and records as well.
    const auto rows = run(PlainValue, params);
    if (!rows) return std::nullopt;
    const bool hasLog = std::any_of(rows->cbegin(), rows->cend(), [](const QStringList& row) { return row.value(0) == u"1"; });
    if (!hasLog) return rows->isEmpty() ? std::nullopt : std::optional<QString>(rows->first().value(1));
    const auto logRows = run(GetValue, params);
    if (!logRows || logRows->isEmpty()) return std::nullopt;
    return logRows->first().value(0);
}

QString SettingsStore::get(const QString& app, const QString& section, const QString& key,
                           const QString& defaultValue) const {
    return value(app, section, key).value_or(defaultValue);
}

bool SettingsStore::contains(const QString& app, const QString& section, const QString& key) const {
    return value(app, section, key).has_value();
}

bool SettingsStore::saveValue(const QString& app, const QString& section, const QString& key, const QString& value) {
    return exec(SaveValue, fold(app), fold(section), fold(key), app, section, key, value);
}

bool SettingsStore::save(const QString& app, const QString& section, const QString& key, const QString& value) {
    return write([&] { return dissolveLogFor(app, section, {key}) && saveValue(app, section, key, value); });
}

bool SettingsStore::saveAll(const QString& app, const QString& section,
                            const QList<QPair<QString, QString>>& values) {
    return write([&] { return saveValues(app, section, values); });
}

bool SettingsStore::update(const QString& app, const QString& section, const SectionChange& change) {
    return write([&] {
        const std::optional<QList<QPair<QString, QString>>> values = change(this->section(app, section));
        return values && saveValues(app, section, *values);
    });
}

bool SettingsStore::saveValues(const QString& app, const QString& section,
                               const QList<QPair<QString, QString>>& values) {
    QStringList keys;
    for (const auto& entry : values) keys << entry.first;
    if (!dissolveLogFor(app, section, keys)) return false;
    for (const auto& [key, value] : values)
        if (!saveValue(app, section, key, value)) return false;
    return true;
}

bool SettingsStore::deleteKey(const QString& app, const QString& section, const QString& key) {
    return write([&] {
        return dissolveLogFor(app, section, {key}) && exec(DeleteValue, fold(app), fold(section), fold(key));
    });
}

bool SettingsStore::deleteSection(const QString& app, const QString& section) {
    return write([&] {
        std::optional<LogRow> log;
        if (!findLog(fold(app), fold(section), &log) || (log && !dropLog(log->id))) return false;
        return exec(DeleteSectionValues, fold(app), fold(section));
    });
}

bool SettingsStore::findLog(const QString& appFold, const QString& sectionFold, std::optional<LogRow>* log) const {
    const auto rows = run(FindLog, {appFold, sectionFold});
    if (!rows) return false;
    log->reset();
    if (!rows->isEmpty()) {
        const QStringList& row = rows->first();
        *log = LogRow{row.value(0).toLongLong(), row.value(1), row.value(2)};
    }
    return true;
}

bool SettingsStore::dropLog(qint64 id) { return exec(DeleteLogRecords, id) && exec(DeleteLog, id); }

bool SettingsStore::dissolveLogFor(const QString& app, const QString& section, const QStringList& keys) {
    std::optional<LogRow> log;
    if (!findLog(fold(app), fold(section), &log)) return false;
    if (!log) return true;
    const LogRow& row = *log;
    const bool touched = std::any_of(keys.begin(), keys.end(), [&](const QString& key) {
        return ownedBy(row.countFold, row.prefixFold, fold(key));
    });
    return !touched || (exec(LogIntoValues, row.id) && dropLog(row.id));
}

bool SettingsStore::takeOverPlainValues(const RecordLog& log, const QString& appFold, const QString& sectionFold) {
    const auto plain = run(SectionValues, {appFold, sectionFold});   // no log yet: plain values only
    if (!plain) return false;
    const QString countFold = fold(log.countKey);
    const QString prefixFold = fold(log.keyPrefix);
    QHash<QString, QString> byKey;
    for (const QStringList& row : *plain) byKey.insert(fold(row.value(0)), row.value(1));
    // Read as the earlier version read it: a count it cannot read is none, a record missing is empty.
    const int count = std::clamp(byKey.value(countFold, QStringLiteral("0")).trimmed().toInt(), 0, log.maxRecords);
    if (!exec(NewLog, appFold, sectionFold, log.app, log.section, countFold, log.countKey, prefixFold, log.keyPrefix))
        return false;
    const qint64 id = sqlite3_last_insert_rowid(db_);
    // The earlier version's MSG_1 is the newest: number count, in slot count - 1 of the ring.
    for (int k = 1; k <= count; ++k)
        if (!exec(PutRecord, id, qint64(count - k), qint64(count + 1 - k), byKey.value(prefixFold + QString::number(k))))
            return false;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (ownedBy(countFold, prefixFold, it.key()) && !exec(DeleteValue, appFold, sectionFold, it.key()))
            return false;
    return true;
}

bool SettingsStore::prepareLog(const RecordLog& log, LastLog* state) {
    if (lastLog_.valid && lastLog_.maxRecords == log.maxRecords && lastLog_.app == log.app &&
        lastLog_.section == log.section && lastLog_.dataVersion == dataVersion()) {
        *state = lastLog_;   // nothing committed since this connection's last insert into it
        return true;
    }
    const QString appFold = fold(log.app);
    const QString sectionFold = fold(log.section);
    const qint64 ring = log.maxRecords;
    double misplaced = 0;
    const auto readState = [&] {
        state->id = 0;
        return step(
            LogState,
            [&](sqlite3_stmt* st) {
                bindParam(st, 1, appFold);
                bindParam(st, 2, sectionFold);
                bindParam(st, 3, ring);
            },
            [&](sqlite3_stmt* st) {
                state->id = sqlite3_column_int64(st, 0);
                state->top = sqlite3_column_int64(st, 1);
                misplaced = sqlite3_column_double(st, 2);
            });
    };
    if (!readState()) return false;
    if (!state->id && !(takeOverPlainValues(log, appFold, sectionFold) && readState())) return false;
    if (!state->id) return false;
    state->app = log.app;
    state->section = log.section;
    state->maxRecords = log.maxRecords;
    // Written by another process with another ring size, or taken over from the earlier log layout:
    // keep the newest that stay beside the insert and put them in their slots.
    if (misplaced > 0)
        return exec(DropOldRecords, state->id, state->top + 1 - ring) && exec(MoveSlotsAside, state->id, ring) &&
               exec(SettleSlots, state->id);
    return true;
}

bool SettingsStore::insertRecord(const RecordLog& log, const QString& record) {
    if (log.maxRecords < 1) return false;
    LastLog next;
    const bool done = write([&] {
        if (!prepareLog(log, &next)) return false;
        const qint64 n = next.top + 1;
        if (!exec(PutRecord, next.id, (n - 1) % log.maxRecords, n, record)) return false;
        next.top = n;
        return true;
    });
    lastLog_ = std::move(next);
    lastLog_.valid = done;
    lastLog_.dataVersion = dataVersion();
    return done;
}

QList<QPair<QString, QString>> SettingsStore::allKeys(const QString& app, const QString& section) const {
    QList<QPair<QString, QString>> result;
    const auto rows = run(SectionValues, {fold(app), fold(section)});
    if (!rows) return result;
    result.reserve(rows->size());
    for (const QStringList& row : *rows) result.append({row.value(0), row.value(1)});
    return result;
}

SettingsStore::Section SettingsStore::section(const QString& app, const QString& section) const {
    // Straight from the rows: a start reads whole sections of a hundred records and more several times. Most
    // sections are plain values, read by a plain statement; only a section with a log is read with its records.
    Section s;
    const QString appFold = fold(app), sectionFold = fold(section);
    const auto column = [](sqlite3_stmt* st, int c) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
    };
    const auto bind = [&](sqlite3_stmt* st) {
        s.values_.clear();   // a second attempt after the file was started over reads afresh
        bindParam(st, 1, appFold);
        bindParam(st, 2, sectionFold);
    };
    bool hasLog = false;
    bool done = step(PlainSectionValues, bind, [&](sqlite3_stmt* st) {
        if (sqlite3_column_int(st, 0)) hasLog = true;
        else s.values_.insert(fold(column(st, 1)), column(st, 2));
    });
    if (done && hasLog)
        done = step(SectionValues, bind, [&](sqlite3_stmt* st) { s.values_.insert(fold(column(st, 0)), column(st, 1)); });
    if (!done) s.values_.clear();
    return s;
}

QString SettingsStore::Section::get(const QString& key, const QString& defaultValue) const {
    return values_.value(fold(key), defaultValue);
}

bool SettingsStore::Section::contains(const QString& key) const { return values_.contains(fold(key)); }

bool SettingsStore::Section::holds(const QString& key, const QString& value) const {
    const auto it = values_.constFind(fold(key));
    return it != values_.cend() && *it == value;
}

QString SettingsStore::getSecret(const QString& app, const QString& section, const QString& key,
                                 const QString& defaultValue) const {
    const auto stored = value(app, section, key);
    if (!stored) return defaultValue;
    return unprotectText(*stored);
}

bool SettingsStore::saveSecret(const QString& app, const QString& section, const QString& key, const QString& clearText) {
    const QString stored = protectText(clearText);
    if (stored.isEmpty()) return false;   // never fall back to storing it in the clear
    return save(app, section, key, stored);
}

namespace {
std::unique_ptr<SettingsStore>& currentStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
}  // namespace

SettingsStore& settings() {
    auto& store = currentStore();
    if (!store) store = std::make_unique<SettingsStore>(configFolder() + QStringLiteral("/settings.db"));
    return *store;
}

void resetSettings() { currentStore().reset(); }

}  // namespace platform
