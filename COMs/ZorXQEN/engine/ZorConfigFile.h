#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// The user configuration file "Zor_<nick>.zor": one member's settings and contacts, one record a line in
// Windows-1252, each line closed by CR LF; strings in double quotes, Booleans as #TRUE#/#FALSE#, integers as
// digits. The contact records and the two server lists at the end carry a line feed inside their quotes.
namespace ZorConfigFile {

constexpr qint64 MaxBytes = 1024 * 1024;
constexpr int MaxContacts = 100;

// What the writer needs of the member: a setting's text by key ("True"/"False" for a Boolean).
using SettingOf = std::function<QString(const QString& key)>;

// The file's bytes: the member's settings, the contact records as they stand, the two server lists.
QByteArray Write(const SettingOf& setting, const QStringList& contactRecords, const QString& udpList,
                 const QString& tcpList);

// A file read whole: the plain settings to store (section Settings), the contact records, the passwords
// an earlier version may have put in the file (empty when not).
struct Contents {
    QList<QPair<QString, QString>> settings;
    QStringList contacts;
    QList<QPair<QString, QString>> passwords;   // SUPswd, SocksPassword, POP3Password
};

// Reads the whole file before anything is stored; false with `problem` naming the record and what is
// wrong with it. Refused: a file over MaxBytes, a record not in its form, a contact count outside
// 0..MaxContacts, a contact whose state or address is no contact's, anything after the last record.
bool Read(const QByteArray& bytes, Contents* contents, QString* problem);

// The nickname as a file's base name: no separators, "..", or control characters.
QString BaseName(const QString& nickName);

// A double quote inside a string record would end it: each becomes a blank.
QString NoQuotes(const QString& text);

}  // namespace ZorConfigFile
