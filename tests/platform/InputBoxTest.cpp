// The input box that never waits, and the program's named sounds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/InputBox.h"
#include "platform/Sound.h"

namespace {
// Hidden boxes are skipped, since one already answered may still exist as a top-level widget.
// Gives null when none is showing.
QInputDialog* openBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) return box;
    return nullptr;
}
}  // namespace

TEST(InputBoxTest, ReturnsAtOnceAndAnswersOnce) {
    int answers = 0;
    QString got;
    bool accepted = false;
    platform::InputBox({"Your nick", "Nick", "ann", false}, [&](bool ok, const QString& text) {
        ++answers;
        accepted = ok;
        got = text;
    });
    // The call has returned with the box still open. The callback refers to this test's locals, so
    // the box must be answered before the test ends.
    EXPECT_EQ(answers, 0);
    auto* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textValue(), "ann");
    box->setTextValue("bob");
    // The callback runs inside accept(), so the checks below need no turn of the event loop.
    box->accept();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(got, "bob");
}

TEST(InputBoxTest, APasswordIsMaskedAndNeverPreset) {
    // Starts as true, so the false expected at the end can only come from the callback.
    bool accepted = true;
    // A preset is passed on purpose: with the password flag set, the box must still come up empty.
    platform::InputBox({"Password", "Password", "secret", true}, [&](bool ok, const QString&) { accepted = ok; });
    auto* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textEchoMode(), QLineEdit::Password);
    EXPECT_TRUE(box->textValue().isEmpty());
    box->reject();
    EXPECT_FALSE(accepted);
}

TEST(InputBoxTest, ABoxMayOpenAtAGivenPlace) {
    platform::InputBox({"New name", "ReName", "bob", false}, [](bool, const QString&) {}, nullptr, QPoint(40, 50));
    auto* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->pos(), QPoint(40, 50));
    // Closes the box so that it is not left showing for a later test, one of which expects openBox
    // to find nothing.
    box->reject();
}

TEST(InputBoxTest, AHookAnswersInsteadOfABox) {
    platform::InputBoxRequest asked;
    // The hook answers during the call itself, so got is already filled when InputBox returns.
    platform::setInputBoxHook([&](const platform::InputBoxRequest& r, platform::InputBoxAnswered a) {
        asked = r;
        a(true, "typed");
    });
    QString got;
    platform::InputBox({"Prompt", "Title", "", false}, [&](bool, const QString& t) { got = t; });
    // The hook outlasts this test unless cleared, and it refers to the local asked.
    platform::setInputBoxHook({});
    EXPECT_EQ(asked.title, "Title");
    EXPECT_EQ(got, "typed");
    EXPECT_EQ(openBox(), nullptr);
}

TEST(AppSoundTest, TheProgramFolderInAnyCaseThenTheShippedCopy) {
    QTemporaryDir app;
    QFile own(QDir(app.path()).filePath("phone.WAV"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    const QString path = app.path() + "/";
    // Asked for as Phone.wav, the file is found as phone.WAV, and the path returned carries the
    // spelling on disk.
    EXPECT_EQ(platform::AppSoundFile(path, "Phone.wav"), own.fileName());
    EXPECT_TRUE(platform::AppSoundFile("", "Phone.wav").isEmpty());   // no program folder: no sound
    // A name that climbs out of the program folder gives no file.
    EXPECT_TRUE(platform::AppSoundFile(path, "../Phone.wav").isEmpty());
    EXPECT_TRUE(platform::AppSoundFile(path, "no-such.wav").isEmpty());

    QStringList played;
    platform::setPlayWaveHook([&](const QString& p) { played << p; });
    platform::PlayAppSound(path, "PHONE.wav");
    platform::PlayAppSound("", "PHONE.wav");
    platform::setPlayWaveHook({});
    // One entry for two calls: the one with an empty folder never reaches the hook.
    EXPECT_EQ(played, QStringList{own.fileName()});
}
