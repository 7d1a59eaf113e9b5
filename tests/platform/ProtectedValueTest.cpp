/*
 * Checks that text can be protected for storage and read back, that the key file is made on demand
 * and kept private, and that whatever cannot be opened reads as empty. The tests share state
 * through the key file in the configuration folder: protecting makes the key when there is none,
 * reading does not. Several tests remove or spoil that file between the two steps, and they count
 * on starting without one.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <sys/stat.h>

#include "platform/ProtectedValue.h"
#include "platform/UserFolders.h"

using platform::isProtected;
using platform::protectText;
using platform::unprotectText;

namespace {
QString keyPath() { return platform::configFolder() + "/protect.key"; }
}

TEST(ProtectedValue, RoundTrip) {
    const QString texts[] = {"", "hunter2", QString::fromUtf8("Pässwörd € 日本"), "a|b|||\r\n", QString(5000, 'x')};
    for (const QString& clear : texts) {
        const QString stored = protectText(clear);
        EXPECT_TRUE(isProtected(stored)) << stored.toStdString();
        EXPECT_EQ(unprotectText(stored), clear);
        // The empty text is contained in every string, and a very short one could turn up in the
        // stored form by chance.
        if (clear.size() > 3) {
            EXPECT_FALSE(stored.contains(clear));
        }
    }
}

TEST(ProtectedValue, TwoProtectionsOfOneTextDiffer) {
    const QString a = protectText("secret");
    const QString b = protectText("secret");
    EXPECT_NE(a, b);
    EXPECT_EQ(unprotectText(a), unprotectText(b));
}

TEST(ProtectedValue, TheKeyFileIsPrivateToTheUser) {
    // Shows that the key found below was made by this protectText() call and not left from before.
    ASSERT_FALSE(QFile::exists(keyPath()));
    protectText("x");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(keyPath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
    EXPECT_EQ(st.st_size, 32);
}

TEST(ProtectedValue, AValueThatWillNotUnprotectReadsEmpty) {
    const QString stored = protectText("the password");
    QString flipped = stored;
    // The sixth character from the end lies before the last group of four, so it is not base64
    // padding, and changing it changes the bytes it decodes to.
    const int at = stored.size() - 6;
    flipped[at] = flipped[at] == 'A' ? QChar('B') : QChar('A');
    const QString broken[] = {
        flipped,
        stored.left(stored.size() - 8),
        "ZPV1:",
        "ZPV1:!!not base64!!",
        "ZPV1:" + QByteArray(20, 'a').toBase64(),   // shorter than nonce and tag
    };
    for (const QString& b : broken) {
        EXPECT_TRUE(isProtected(b));
        EXPECT_EQ(unprotectText(b), "") << b.toStdString();
    }
}

TEST(ProtectedValue, AValueOfAnotherKeyReadsEmpty) {
    const QString stored = protectText("the password");
    ASSERT_TRUE(QFile::remove(keyPath()));
    EXPECT_EQ(unprotectText(stored), "") << "no key at all";
    EXPECT_FALSE(QFile::exists(keyPath())) << "reading makes no key";

    // Protecting makes a new key here, so the old value now meets a key that is sound but not its
    // own.
    EXPECT_EQ(unprotectText(protectText("new")), "new");
    EXPECT_EQ(unprotectText(stored), "") << "a new key";
}

TEST(ProtectedValue, PlainTextFromEarlierVersionsIsReturnedAsItIs) {
    // The marker is matched with its letter case, so the lower-case form counts as plain text and
    // comes back unchanged.
    for (const QString& plain : {QString("hunter2"), QString(), QString("zpv1:lowercase is not the marker")}) {
        EXPECT_FALSE(isProtected(plain));
        EXPECT_EQ(unprotectText(plain), plain);
    }
}

TEST(ProtectedValue, AKeyFileOfTheWrongSizeIsNeitherUsedNorReplaced) {
    QFile key(keyPath());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("short");
    key.close();

    testing::internal::CaptureStderr();
    // The empty result tells the caller that nothing was protected. Overwriting the odd key file
    // instead would give up every value made with its former content.
    EXPECT_EQ(protectText("secret"), "");
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_NE(err.find("protect.key"), std::string::npos) << err;
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    EXPECT_EQ(key.readAll(), "short");
}

// Run alone in a process of its own by the test below: the warning is said once per process.
TEST(ProtectedValue, DISABLED_ValuesOfAReplacedKey) {
    const QString first = protectText("the first password");
    const QString second = protectText("the second password");
    ASSERT_TRUE(QFile::remove(keyPath()));
    ASSERT_TRUE(isProtected(protectText("made with a new key")));
    // Six failed reads of two values in all, which the parent test expects to give a single
    // warning.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(unprotectText(first), "");
        EXPECT_EQ(unprotectText(second), "");
    }
}

TEST(ProtectedValue, AKeyThatOpensNothingIsSaidOncePerProcess) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=ProtectedValue.DISABLED_ValuesOfAReplacedKey"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    ASSERT_EQ(child.exitCode(), 0) << out.toStdString() << err.toStdString();
    // A filter that matches no test also exits with 0, so this makes sure that the disabled test
    // really ran.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    EXPECT_EQ(err.count("does not open"), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("protect.key")) << err.toStdString();
    EXPECT_FALSE(err.contains("password")) << err.toStdString();
}
