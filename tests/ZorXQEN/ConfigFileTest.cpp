/*
 * Checks the trip of a member's settings through a configuration file: PrefForm writes it,
 * ZorConfigFile parses it and RegForm's import puts it into the store. One sample member, Ann, is
 * stored and loaded into the engine, and her export is compared with a fixture file kept beside
 * the tests. That same file, damaged in one place at a time, supplies the refused inputs. Message
 * boxes are collected in the fake's shown list, which the helpers clear just before the click
 * under test so that its first entry is that click's answer.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>

#include "FakeXQENWindows.h"
#include "PrefForm.h"
#include "RegForm.h"
#include "ZorConfigFile.h"
#include "platform/FileOpenDialog.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "platform/Wait.h"

using ZorXQEN::PrefForm;
using ZorXQEN::RegForm;

namespace {

const QString App = "ZorXKLD";
const QString Section = "Settings";

// The configuration file written by the preferences and read by the wizard.
class ConfigFileTest : public Module1Fixture {
protected:
    void TearDown() override {
        // The hook is set through a platform function and not on the fixture, so it is taken out
        // here before the base tears down, even when a test stopped early.
        platform::setFileOpenHook({});
        Module1Fixture::TearDown();
    }
    static platform::SettingsStore& store() { return platform::settings(); }
    static void save(const QString& key, const QString& value) { store().save(App, Section, key, value); }
    static QString setting(const QString& key) { return store().get(App, Section, key); }
    QList<QPair<QString, QString>> storedSettings() const { return store().allKeys(App, Section); }

    // Ann as the fixture file holds her: a quote in her first name, a comma in her away message, two contacts.
    void ann() {
        const QList<QPair<QString, QString>> values = {
            {"AuthReq", "True"},        {"AwayStatusTime", "15"},    {"EnableAutoResp", "True"},
            {"AwayMsg", "Out, back soon"}, {"DNDMsg", "Busy"},       {"PromptForPassword", "False"},
            {"AlwaysOnTop", "False"},   {"Email Address", "ann@example.test"}, {"FirstName", "An\"n"},
            {"LastName", "Lee"},        {"NickName", "Ann"},         {"City", "Springfield"},
            {"Country", "United States"}, {"ZIP", "12345"},          {"Age", "26-35"},
            {"Gender", "Female"},       {"Homepage", "http://ann.example.test"}, {"Phone", "555-1234"},
            {"Comments", "kw1,\r\nkw2"}, {"FireWall", "True"},       {"FireWallType", "2"},
            {"ProxyServerName", "proxy.example.test"}, {"ProxyServerPort", "1080"}, {"SocksChoice", "1"},
            {"SocksUserID", ""},        {"SocksUserName", "fw"},     {"SocksUserPass", "True"},
            {"MailCheckInterval", "10"}, {"POP3ServerName", "pop.example.test"}, {"POP3UserName", "ann"},
            {"SideLogoURL", "http://zor.example.test"},
            {"GLOBAL_ZORVANTCP", "GLOBAL_ZORVANTCP|1|1|10.0.0.5|1961|||\n"},
            {"NBuddys", "2"},
            {"Buddy0", "AVAIL|bob@example.test|Bob|Lee|Bobby|False||True|True|n.wav|False|c.wav|||\n"},
            {"Buddy1", "AUTH|dee@example.test|Dee|\"Q\"|Dee|False||True|True|n.wav|False|c.wav|||\n"},
        };
        // The settings must be in the store before the two loads below, since the engine reads
        // them from there. Bob is stored as AVAIL but the export holds him as OFFLINE, because
        // loading takes contacts who are not waiting off line.
        store().saveAll(App, Section, values);
        // Three recognisable passwords, so that the export test can search the file's bytes for
        // them.
        store().saveSecret(App, Section, "SUPswd", "s3cret");
        store().saveSecret(App, Section, "SocksPassword", "fwpw");
        store().saveSecret(App, Section, "POP3Password", "mailpw");
        engine->LoadSettings();
        engine->GetBuddysFromRegistry();
    }
    QByteArray exportAnn() {
        ann();
        PrefForm f(engine.get());
        // The form is loaded before the click, as an export needs a window without unapplied
        // changes. Clearing the shown list afterwards leaves just the boxes of the export itself.
        f.Form_Load();
        fake.shown.clear();
        f.Command2_Click();
        QFile file(PrefForm::ConfigFilePath("Ann"));
        // If the file is not there, the boxes shown by the export are printed, as they may hold
        // the reason.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fake.shown.join("\n").toStdString();
        return file.readAll();
    }
    static QByteArray fixtureFile() {
        QFile f(QString(ZOR_TEST_SOURCE_DIR) + "/ZorXQEN/Zor_Ann.zor");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // The wizard's "Config File" with the dialog answered by `path`; the box it shows.
    QString importFile(const QString& path) {
        // Stands in for the file dialog and also checks the title and filter the wizard asks with.
        // An empty path plays the part of a cancelled dialog.
        platform::setFileOpenHook([path](const QString& title, const QString&, const QString& filter) {
            EXPECT_EQ(title, "Load Previous Settings");
            EXPECT_EQ(filter, "Zor Files (*.zor)");
            return path;
        });
        RegForm f(engine.get());
        f.Form_Load();
        fake.shown.clear();
        f.cmdConfigFile_Click();
        // The answer may come after the click has returned, so events are run until a box appears
        // or two seconds pass. On a timeout value(0) gives an empty string, and the caller's
        // comparison fails instead of reading past the end.
        platform::DoEventsUntil([&] { return !fake.shown.isEmpty(); }, 2000);
        return fake.shown.value(0);
    }
    static QString writeFile(const QByteArray& bytes) {
        const QString path = platform::windowsFolder() + "/hostile.zor";
        QFile f(path);
        // Each case reuses the same name, so Truncate removes the longer content of an earlier
        // one. The file is closed when f goes out of scope, before the import opens it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
};

}  // namespace

TEST_F(ConfigFileTest, ExportIsTheFixtureFileAndCarriesNoPassword) {
    const QByteArray bytes = exportAnn();
    // The comparison is byte for byte, so a change in record order, quoting or line ends fails
    // here and needs a new fixture file.
    EXPECT_EQ(bytes, fixtureFile());
    EXPECT_FALSE(bytes.contains("s3cret"));
    EXPECT_FALSE(bytes.contains("fwpw"));
    EXPECT_FALSE(bytes.contains("mailpw"));
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_TRUE(fake.shown[0].startsWith("MsgBox(OK,Configurstion File Saved,Configuration File Saved\r\rFile "
                                         "Location :  " + PrefForm::ConfigFilePath("Ann")));
}

TEST_F(ConfigFileTest, ImportIntoAFreshStoreGivesTheSameSettingsAndContacts) {
    const QByteArray bytes = exportAnn();
    ZorConfigFile::Contents contents;
    QString problem;
    ASSERT_TRUE(ZorConfigFile::Read(bytes, &contents, &problem)) << problem.toStdString();
    ASSERT_EQ(contents.settings.size(), 33);   // 38 records less 3 passwords and 2 server lists
    // The expected values are gathered now, because the store is emptied and the engine replaced
    // further down.
    QList<QPair<QString, QString>> exported;
    for (const auto& [key, value] : contents.settings) exported.append({key, setting(key)});
    // The contacts as the list holds them.
    exported.append({"Buddy0", engine->contacts().at(0).record.text()});
    exported.append({"Buddy1", engine->contacts().at(1).record.text()});
    const QString path = PrefForm::ConfigFilePath("Ann");
    // storedSettings returns a copy, so deleting keys does not disturb the loop.
    for (const auto& [key, value] : storedSettings()) store().deleteKey(App, Section, key);
    // A new engine holds nothing of Ann in memory, so what is found later must have come from the
    // file. It needs its windows set again before the wizard can show a box.
    engine = std::make_unique<ZorEngine>();
    engine->setWindows(&fake);

    // The first 40 characters cover the kind of box and its title, and the text after them is left
    // open.
    EXPECT_EQ(importFile(path).left(40), "SystemBox(Question,Retrieval Successful,");
    for (const auto& [key, value] : exported) {
        QString expected = value;
        // Quotes and line breaks do not survive the trip: each such character becomes one space.
        // The CR and LF in Comments therefore give two spaces, while the comma in the away message
        // comes through unchanged.
        if (key == "FirstName") expected = "An n";
        if (key == "Comments") expected = "kw1,  kw2";
        if (key == "Buddy1") expected.replace('"', ' ');
        EXPECT_EQ(setting(key), expected) << key.toStdString();
    }
    EXPECT_TRUE(store().getSecret(App, Section, "SUPswd").isEmpty());
    EXPECT_FALSE(store().contains(App, Section, "SocksPassword"));
}

TEST_F(ConfigFileTest, AHostileFileIsRefusedWholeAndChangesNothing) {
    const QByteArray good = fixtureFile();
    // Changes the first match only, and fails the test when the text is not in the fixture, so a
    // case cannot quietly import an undamaged file.
    const auto replaced = [&good](const QByteArray& from, const QByteArray& to) {
        QByteArray b = good;
        const qsizetype at = b.indexOf(from);
        EXPECT_GE(at, 0) << from.toStdString();
        return b.replace(at, from.size(), to);
    };
    // Each case names the damage and the start of the expected problem, with records counted from
    // 1. The neighbouring text picks the right spot: the value 2 occurs both as the firewall type,
    // before the proxy name, and as the contact count, before the first OFFLINE record. Contacts
    // belong to record 9 and have their own numbering, so a count of 3 with two contacts fails at
    // contact 3 of 3. The oversized file must be refused for its size, before its trailing spaces
    // are looked at as a further record.
    const struct {
        const char* why;
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"an open quote", replaced("\"Busy\"\r\n", "\"Busy\r\n"), "record 5: "},
        {"another Boolean word", replaced("#TRUE#\r\n15", "#YES#\r\n15"), "record 1: not #TRUE# or #FALSE#"},
        {"a word for a number", replaced("\r\n15\r\n", "\r\nfifteen\r\n"), "record 2: not a number"},
        {"a number out of range", replaced("\r\n2\r\n\"proxy", "\r\n7\r\n\"proxy"), "record 23: not a number"},
        {"a control character", replaced("\"Busy\"", "\"Bu\x01sy\""), "record 5: a control character"},
        {"a contact count of 101", replaced("\r\n2\r\n\"OFFLINE", "\r\n101\r\n\"OFFLINE"),
         "record 9: the contact count is not a number from 0 to 100"},
        {"a count without its records", replaced("\r\n2\r\n\"OFFLINE", "\r\n3\r\n\"OFFLINE"), "record 9: contact 3 of 3"},
        {"a contact's state", replaced("\"OFFLINE|bob", "\"BOSS|bob"), "record 9: contact 1 of 2: no contact's state"},
        {"a contact without an address", replaced("|bob@example.test|", "|bob|"), "record 9: contact 1 of 2: no address"},
        {"a short file", good.left(good.indexOf("\"Springfield\"")), "record 14: missing"},
        {"something after the last record", good + "\"more\"\r\n", "record 39: more than the file's records"},
        {"a file over 1 MB", good + QByteArray(1024 * 1024, ' '), "the file is larger than 1 MB"},
    };
    // These values differ from those in the file, so even one setting written before the refusal
    // would show up against the snapshot.
    save("NickName", "Old");
    save("NBuddys", "1");
    save("Buddy0", "AVAIL|old@example.test|O|L|O|False||True|True|n.wav|False|c.wav|||\n");
    store().saveSecret(App, Section, "SUPswd", "keep");
    const auto before = storedSettings();
    const QString box = "SystemBox(Critical,Problem Reading Zor_Configuration File,There Was a Problem Reading Your "
                        "Zor_Configuration File\rPlease Verify That The File Location and Name are Correct\r\r";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QString shown = importFile(writeFile(c.bytes));
        // Only the start is compared, so text after the problem is free to change.
        EXPECT_TRUE(shown.startsWith(box + c.problem)) << shown.toStdString();
        EXPECT_EQ(storedSettings(), before);
    }
    // A folder and an empty path are refused with the same box as damaged content, each with its
    // own problem.
    EXPECT_TRUE(importFile(platform::windowsFolder()).startsWith(box + "not a regular file"));
    EXPECT_TRUE(importFile(QString()).startsWith(box + "no file was chosen"));
    EXPECT_EQ(storedSettings(), before);
    EXPECT_EQ(store().getSecret(App, Section, "SUPswd"), "keep");
}

TEST_F(ConfigFileTest, ANicknameIsOnlyABaseNameAndAnUnappliedWindowWritesNothing) {
    // Separators are taken out, not cut at: a/b\c becomes abc. A name made of dots alone leaves
    // nothing.
    EXPECT_EQ(ZorConfigFile::BaseName("../x"), "x");
    EXPECT_EQ(ZorConfigFile::BaseName("a/b\\c"), "abc");
    EXPECT_EQ(ZorConfigFile::BaseName(".."), "");
    engine->settings().NickName = "../x";
    PrefForm f(engine.get());
    f.Form_Load();
    f.Command2_Click();
    EXPECT_TRUE(QFile::exists(platform::windowsFolder() + "/Zor_x.zor"));
    // The parent folder is checked too, since that is where the raw nickname would lead.
    EXPECT_FALSE(QFile::exists(platform::windowsFolder() + "/../Zor_x.zor"));

    // The form is not loaded again, so the export must take the nickname from the engine's
    // settings at the click. Nothing usable is left of this one, and a single box reports the
    // failure.
    engine->settings().NickName = "..";
    fake.shown.clear();
    f.Command2_Click();
    EXPECT_EQ(fake.shown, QStringList{"MsgBox(OK,Problem Creating File,There was a Problem Writing Your "
                                      "Configuration File.)"});

    // One click leaves the window with an unapplied change. The nickname is still unusable here,
    // so this box also shows that the check for unapplied changes comes first.
    f.chkAlwaysOnTop->click();
    fake.shown.clear();
    f.Command2_Click();
    EXPECT_EQ(fake.shown, QStringList{"MsgBox(OK,Oops!,You Must Apply Settings First Before Creating Configuration "
                                      "File)"});
}
