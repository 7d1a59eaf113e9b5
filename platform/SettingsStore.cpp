#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

#include "platform/Clock.h"
#include "platform/ProtectedValue.h"
#include "platform/UserFolders.h"

namespace platform {

namespace {

// Names are compared by their case-folded forms and kept as first written; seq orders a
// section's keys by first writing.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS \"values\"("
    " app_fold TEXT NOT NULL, section_fold TEXT NOT NULL, key_fold TEXT NOT NULL,"
    " app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL,"
    " value TEXT NOT NULL, seq INTEGER NOT NULL,"
    " PRIMARY KEY (app_fold, section_fold, key_fold));"
    "CREATE INDEX IF NOT EXISTS values_seq ON \"values\"(seq);";

const char* const kStatements[] = {
    // GetValue
    "SELECT value FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2 AND key_fold = ?3",
    // SaveValue: an update keeps the spelling and the place of the first writing.
    "INSERT INTO \"values\"(app_fold, section_fold, key_fold, app, section, key, value, seq)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, (SELECT COALESCE(MAX(seq), 0) + 1 FROM \"values\"))"
    " ON CONFLICT (app_fold, section_fold, key_fold) DO UPDATE SET value = excluded.value",
    // DeleteValue
    "DELETE FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2 AND key_fold = ?3",
    // DeleteSectionValues
    "DELETE FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2",
    // SectionValues
    "SELECT key, value FROM \"values\" WHERE app_fold = ?1 AND section_fold = ?2 ORDER BY seq",
};
static_assert(sizeof kStatements / sizeof kStatements[0] == 5);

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
}

void SettingsStore::open() const {
    close();
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QByteArray name = QFile::encodeName(path_);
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
                // WAL lets another process read and write beside us; FULL puts every commit on disk.
                rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
                if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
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

std::optional<QList<QStringList>> SettingsStore::run(Statement which, const QStringList& params) const {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!db_) return std::nullopt;
        int rc = SQLITE_OK;
        sqlite3_stmt*& st = statements_[which];
        if (!st) rc = sqlite3_prepare_v3(db_, kStatements[which], -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        QList<QStringList> rows;
        if (rc == SQLITE_OK) {
            for (int i = 0; i < params.size(); ++i) {
                const QByteArray utf8 = params[i].toUtf8();
                sqlite3_bind_text(st, i + 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
            }
            const int columns = sqlite3_column_count(st);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                QStringList row;
                for (int c = 0; c < columns; ++c)
                    row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                             sqlite3_column_bytes(st, c));
                rows << row;
            }
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            if (rc == SQLITE_DONE) return rows;
        }
        const QString why = errorText(db_, rc);
        if (!isDamage(rc) || attempt > 0) {
            report(path_, why);
            return std::nullopt;
        }
        close();
        if (!moveAside(why)) return std::nullopt;
        open();
    }
    return std::nullopt;
}

std::optional<QString> SettingsStore::value(const QString& app, const QString& section, const QString& key) const {
    const auto rows = run(GetValue, {fold(app), fold(section), fold(key)});
    if (!rows || rows->isEmpty()) return std::nullopt;
    return rows->first().value(0);
}

QString SettingsStore::get(const QString& app, const QString& section, const QString& key,
                           const QString& defaultValue) const {
    return value(app, section, key).value_or(defaultValue);
}

bool SettingsStore::contains(const QString& app, const QString& section, const QString& key) const {
    return value(app, section, key).has_value();
}

bool SettingsStore::save(const QString& app, const QString& section, const QString& key, const QString& value) {
    return run(SaveValue, {fold(app), fold(section), fold(key), app, section, key, value}).has_value();
}

bool SettingsStore::saveAll(const QString& app, const QString& section,
                            const QList<QPair<QString, QString>>& values) {
    if (!db_ || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // No transaction to be had: save them one by one.
        bool ok = true;
        for (const auto& [key, value] : values) ok = save(app, section, key, value) && ok;
        return ok;
    }
    bool ok = true;
    for (const auto& [key, value] : values) {
        ok = run(SaveValue, {fold(app), fold(section), fold(key), app, section, key, value}).has_value();
        if (!ok || !db_) break;
    }
    if (!db_) return false;   // the file was found damaged and replaced under the transaction
    if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SettingsStore::deleteKey(const QString& app, const QString& section, const QString& key) {
    return run(DeleteValue, {fold(app), fold(section), fold(key)}).has_value();
}

bool SettingsStore::deleteSection(const QString& app, const QString& section) {
    return run(DeleteSectionValues, {fold(app), fold(section)}).has_value();
}

QList<QPair<QString, QString>> SettingsStore::allKeys(const QString& app, const QString& section) const {
    QList<QPair<QString, QString>> result;
    const auto rows = run(SectionValues, {fold(app), fold(section)});
    if (!rows) return result;
    result.reserve(rows->size());
    for (const QStringList& row : *rows) result.append({row.value(0), row.value(1)});
    return result;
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
