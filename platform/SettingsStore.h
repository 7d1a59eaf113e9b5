#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The per-user settings store: text values addressed by application, section and key. Names are
// compared without regard to letter case and kept as first written. Every save is on disk when it
// returns; two processes of one user may use the store at once.
class SettingsStore {
public:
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

    // Secrets: saved protected, read back in clear. A value stored in clear by an earlier version is
    // returned as it is; one that will not unprotect reads as empty.
    QString getSecret(const QString& app, const QString& section, const QString& key,
                      const QString& defaultValue = QString()) const;
    bool saveSecret(const QString& app, const QString& section, const QString& key, const QString& clearText);

    QString path() const { return path_; }

private:
    enum Statement { GetValue, SaveValue, DeleteValue, DeleteSectionValues, SectionValues, StatementCount };
    // The connection is reopened (from const members too) when the file turns out to be damaged.
    void open() const;
    void close() const;
    bool moveAside(const QString& reason) const;
    // Runs one statement with its parameters; the rows, or nothing when the store failed.
    std::optional<QList<QStringList>> run(Statement which, const QStringList& params) const;
    std::optional<QString> value(const QString& app, const QString& section, const QString& key) const;
    QString path_;
    mutable sqlite3* db_ = nullptr;
    mutable sqlite3_stmt* statements_[StatementCount] = {};
};

// The current user's store, opened on first use in configFolder().
SettingsStore& settings();
// Closes the current user's store; the next settings() opens it again (tests change ZOR_HOME).
void resetSettings();

}  // namespace platform
