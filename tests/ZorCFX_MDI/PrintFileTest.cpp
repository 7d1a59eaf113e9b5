#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ZorCFX_MDI/PrintFile.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"

TEST(PrintFile, WritesCrLfLinesForTheUserOnlyAndOpensThem) {
    QStringList opened;
    platform::setOpenURLHook([&](const QString& a) { opened << a; });
    const QString path = PrintFile::WriteAndOpen("Users.txt", {"Email  Nick", "ann@example.com  Ann"});
    platform::setOpenURLHook({});
    ASSERT_EQ(path, QDir(platform::programFolder()).filePath("Users.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Email  Nick\r\nann@example.com  Ann\r\n"));
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                    QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()).toString()});
}

TEST(PrintFile, ASecondPrintReplacesTheFile) {
    PrintFile::Write("Msgs.txt", {"one", "two", "three"});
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
    QFile::link("/etc/passwd", QDir(platform::programFolder()).filePath("link.txt"));
    EXPECT_FALSE(platform::OpenProgramFile(QDir(platform::programFolder()).filePath("link.txt")));
    platform::setOpenURLHook({});
    EXPECT_EQ(opened.size(), 1);
}
