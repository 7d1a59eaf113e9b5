/*
 * Checks that PrintFile writes its lines as CR LF text into the program folder and hands the
 * result to the desktop, and that platform::OpenProgramFile accepts only files lying in that
 * folder. No real viewer starts, because a hook records each address that would have been opened.
 * The hook holds a reference to a list local to the test, so every test that sets it clears it
 * again before that list goes away.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

#include "CfxAppFixture.h"
#include "ZorCFX_MDI/PrintFile.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"

TEST(PrintFile, WritesCrLfLinesForTheUserOnlyAndOpensThem) {
    QStringList opened;
    platform::setOpenURLHook([&](const QString& a) { opened << a; });
    FakeAppWindows boxes;
    const QString path = PrintFile::WriteAndOpen(boxes, "Users.txt", {"Email  Nick", "ann@example.com  Ann"});
    platform::setOpenURLHook({});
    ASSERT_EQ(path, QDir(platform::programFolder()).filePath("Users.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Email  Nick\r\nann@example.com  Ann\r\n"));
    // Only the group and other bits are masked in, so the owner's own rights are left open.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                    QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // The address is built from the canonical path, so a symbolic link anywhere in the program
    // folder's path appears resolved here.
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()).toString()});
}

TEST(PrintFile, AFileThatCannotBeWrittenIsToldAndNothingOpens) {
    const QString blocked = QDir(platform::programFolder()).filePath("Blocked.txt");
    ASSERT_TRUE(QDir().mkpath(blocked));   // a folder where the file would go
    QStringList opened;
    platform::setOpenURLHook([&](const QString& a) { opened << a; });
    FakeAppWindows boxes;
    // QString() compares equal to any empty string, so this accepts a null or an empty result as
    // the sign of failure.
    EXPECT_EQ(PrintFile::WriteAndOpen(boxes, "Blocked.txt", {"line"}), QString());
    platform::setOpenURLHook({});
    QDir(blocked).removeRecursively();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(boxes.notes.size(), 1);
    EXPECT_TRUE(boxes.notes[0].startsWith("Print: Blocked.txt could not be written in ")) << boxes.notes[0].toStdString();
    EXPECT_EQ(boxes.iconOf[boxes.notes[0]], ZorCfxAppWindows::Icon::Exclamation);
}

TEST(PrintFile, ASecondPrintReplacesTheFile) {
    PrintFile::Write("Msgs.txt", {"one", "two", "three"});
    // The second text is shorter than the first, so lines left over from "one", "two", "three"
    // would show up in the read below.
    const QString path = PrintFile::Write("Msgs.txt", {"four"});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("four\r\n"));
}

TEST(OpenProgramFile, OpensOnlyFilesInsideTheProgramFolder) {
    QStringList opened;
    platform::setOpenURLHook([&](const QString& a) { opened << a; });
    const QString inside = PrintFile::Write("IMLog.txt", {"x"});
    EXPECT_TRUE(platform::OpenProgramFile(inside));
    EXPECT_FALSE(platform::OpenProgramFile("/etc/passwd"));
    EXPECT_FALSE(platform::OpenProgramFile(platform::programFolder()));                          // a folder
    EXPECT_FALSE(platform::OpenProgramFile(platform::programFolder() + "/../" + "IMLog.txt"));   // outside
    EXPECT_FALSE(platform::OpenProgramFile(QDir(platform::programFolder()).filePath("missing.txt")));
    // QFile::link takes the target first: the link's name lies in the program folder while the
    // file it leads to does not.
    QFile::link("/etc/passwd", QDir(platform::programFolder()).filePath("link.txt"));
    EXPECT_FALSE(platform::OpenProgramFile(QDir(platform::programFolder()).filePath("link.txt")));
    platform::setOpenURLHook({});
    // The single entry comes from the first call, so none of the refused paths reached the hook.
    EXPECT_EQ(opened.size(), 1);
}
