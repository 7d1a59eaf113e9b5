#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <functional>

#include "DesktopWindowsFixture.h"
#include "QtPrinters.h"

#include "ZorSockWindows.h"
#include "frmMsgBox.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "platform/Wait.h"

using modZorSock::state;

namespace {

struct Flags {
    bool ok, yes, no;
    bool operator==(const Flags&) const = default;
};
void PrintTo(const Flags& f, std::ostream* os) { *os << "{OK " << f.ok << ", YES " << f.yes << ", NO " << f.no << "}"; }
Flags flags() { return {state().MsgBoxOK, state().MsgBoxYes, state().MsgBoxNo}; }

}  // namespace

class MsgBoxTest : public DesktopWindowsFixture {
protected:
    // The box the link has open, if any.
    static frmMsgBox* openBox() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<frmMsgBox*>(w); box && box->isVisible()) return box;
        return nullptr;
    }
    static frmMsgBox& show(const QString& mode, const QString& caption, const QString& text) {
        modZorSock::ShowMsgBox(mode, caption, text);
        frmMsgBox* box = openBox();
        EXPECT_NE(box, nullptr);
        return *box;
    }
};

TEST(MsgBoxSizes, GrowByOneLineForEveryTwentyEightCharacters) {
    const struct {
        int length, formHeight, buttonTop, labelHeight;
    } cases[] = {
        {0, 1485, 485, 255},   {27, 1485, 485, 255},   {28, 1740, 740, 510},
        {40, 1740, 740, 510},  {100, 2250, 1250, 1020}, {112, 2505, 1505, 1275},
    };
    for (const auto& c : cases) {
        const frmMsgBox::Sizes s = frmMsgBox::SizesFor(c.length);
        EXPECT_EQ(s.formHeight, c.formHeight) << c.length;
        EXPECT_EQ(s.buttonTop, c.buttonTop) << c.length;
        EXPECT_EQ(s.labelHeight, c.labelHeight) << c.length;
    }
}

TEST_F(MsgBoxTest, ShowsTheModuleTextsAndTheButtonsOfItsMode) {
    const struct {
        QString mode;
        bool ok, yes, no;
    } cases[] = {
        {"OK", true, false, false},
        {"Y/N", false, true, true},
        {"OK/Cancel", true, true, true},   // any other mode shows all three
    };
    for (const auto& c : cases) {
        frmMsgBox& box = show(c.mode, "SOCKS Authentication Failed", "Check <b>your</b> user name");
        EXPECT_EQ(box.windowTitle(), "SOCKS Authentication Failed");
        EXPECT_EQ(box.lblMsg->text(), "Check <b>your</b> user name");
        EXPECT_EQ(box.lblMsg->textFormat(), Qt::PlainText);   // server texts are shown, never interpreted
        EXPECT_EQ(box.btnOK->isVisible(), c.ok) << c.mode.toStdString();
        EXPECT_EQ(box.btnYES->isVisible(), c.yes) << c.mode.toStdString();
        EXPECT_EQ(box.btnNO->isVisible(), c.no) << c.mode.toStdString();
        box.close();
    }
}

TEST_F(MsgBoxTest, EachWayOfClosingSetsExactlyOneAnswer) {
    const struct {
        const char* name;
        QString mode;
        std::function<void(frmMsgBox&)> how;
        Flags answer;
    } cases[] = {
        {"OK", "OK", &frmMsgBox::btnOK_Click, {true, false, false}},
        {"YES", "Y/N", &frmMsgBox::btnYES_Click, {false, true, false}},
        {"NO", "Y/N", &frmMsgBox::btnNO_Click, {false, false, true}},
        // Closed by the window manager: a question counts as "No", anything else as "OK".
        {"closed, Y/N", "Y/N", &frmMsgBox::close, {false, false, true}},
        {"closed, OK", "OK", &frmMsgBox::close, {true, false, false}},
    };
    for (const auto& c : cases) {
        frmMsgBox& box = show(c.mode, "Messenger", "Are you sure?");
        ASSERT_EQ(flags(), (Flags{false, false, false})) << c.name;
        c.how(box);
        EXPECT_EQ(flags(), c.answer) << c.name;
        EXPECT_FALSE(box.isVisible()) << c.name;
    }
}

TEST_F(MsgBoxTest, GoesOnTopOnceWithoutMovingOrResizing) {
    frmMsgBox& box = show("OK", "Messenger", "Saved.");
    EXPECT_TRUE(box.tmrOnTop.isActive());
    const QRect at = box.geometry();
    box.tmrOnTop_Timer();
    EXPECT_FALSE(box.tmrOnTop.isActive());
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.geometry(), at);
}

TEST_F(MsgBoxTest, LoadClearsAnswersLeftFromAnEarlierBox) {
    state().MsgBoxOK = state().MsgBoxYes = state().MsgBoxNo = true;
    state().msgBoxMode = "OK";
    frmMsgBox box;
    box.Form_Load();
    EXPECT_EQ(flags(), (Flags{false, false, false}));
}

TEST_F(MsgBoxTest, CallerWaitingOnTheFlagGetsTheClick) {
    frmMsgBox& box = show("Y/N", "Messenger", "Leave the chat?");
    QTimer::singleShot(0, box.btnYES, &QPushButton::click);
    EXPECT_TRUE(platform::DoEventsUntil([] { return state().MsgBoxYes || state().MsgBoxNo; }, 5000));
    EXPECT_EQ(flags(), (Flags{false, true, false}));
}

TEST_F(MsgBoxTest, SecondBoxWhileOneIsOpenSharesItsAnswer) {
    frmMsgBox& first = show("Y/N", "First", "First question");
    modZorSock::ShowMsgBox("OK", "Second", "Second text");
    EXPECT_EQ(openBox(), &first);
    EXPECT_EQ(first.windowTitle(), "First");
    EXPECT_FALSE(first.btnOK->isVisible());
    first.btnNO_Click();
    EXPECT_EQ(flags(), (Flags{false, false, true}));

    // Once it is closed, the next call opens a new box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmMsgBox& next = show("OK", "Third", "Third text");
    EXPECT_EQ(next.windowTitle(), "Third");
}

TEST_F(MsgBoxTest, ProgramIconComesFromTheProgramFolder) {
    const QString folder = QDir(platform::configFolder()).filePath("app") + "/";
    ASSERT_TRUE(QDir().mkpath(folder));
    modZorSock::SaveSetting("AppPath", folder);
    state().msgBoxMode = "OK";
    {
        frmMsgBox box;
        box.Form_Load();
        EXPECT_TRUE(box.Image2->pixmap().isNull());   // no file: the place stays empty
    }
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::darkGreen);
    ASSERT_TRUE(icon.save(folder + "32x32.ico", "ICO"));
    frmMsgBox box;
    box.Form_Load();
    EXPECT_FALSE(box.Image2->pixmap().isNull());
}

TEST_F(MsgBoxTest, StripAndTextTakeTheirColoursFromTheSettings) {
    state().msgBoxMode = "OK";
    {
        // Defaults: red text on black; the strip from pure blue at the bottom to navy at the top.
        frmMsgBox box;
        box.Form_Load();
        EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0, 0, 0));
        EXPECT_EQ(box.lblMsg->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const QImage strip = box.picLogo->pixmap().toImage();
        ASSERT_EQ(strip.height(), box.height());
        EXPECT_EQ(strip.pixelColor(0, strip.height() - 1), QColor(0, 0, 255));
        EXPECT_NEAR(strip.pixelColor(0, 0).blue(), 128, 4);   // navy, within the last bands' step
    }
    // The strip's bottom takes "EndColor" and its top "StartColor".
    modZorSock::SaveSetting("EndColor", "&H00FF00");
    modZorSock::SaveSetting("StartColor", "&H0000FF");
    platform::settings().save("ZorXKLD", "Appearance", "BackColor", "16777215");
    platform::settings().save("ZorXKLD", "Appearance", "CaptionForeColor", "&H008000");
    frmMsgBox box;
    box.Form_Load();
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(box.lblMsg->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    const QImage strip = box.picLogo->pixmap().toImage();
    EXPECT_EQ(strip.pixelColor(0, strip.height() - 1), QColor(0, 255, 0));
    EXPECT_GT(strip.pixelColor(0, 0).red(), 240);
}
