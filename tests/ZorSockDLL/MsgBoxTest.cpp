/*
 * Tests the message box both as the link opens it, through ShowMsgBox, and built directly with
 * setMessage and Form_Load. ShowMsgBox returns while the box is still open; the answer comes later
 * through the callback, which the fixture records in answers together with the caller's name. An
 * answered box is hidden at once but may still exist until its deferred delete runs, so openBox
 * looks at visible boxes only and some tests flush those deletes themselves. Colours and the icon
 * come from the settings, which must be saved before Form_Load.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>
#include <functional>

#include "DesktopWindowsFixture.h"
#include "QtPrinters.h"

#include "ZorSockLink.h"
#include "ZorSockWindows.h"
#include "frmMsgBox.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "platform/Wait.h"

namespace {

// Anything that is neither OK nor Yes is named "No".
QString name(MsgBoxAnswer a) { return a == MsgBoxAnswer::OK ? "OK" : a == MsgBoxAnswer::Yes ? "Yes" : "No"; }

// The event goes straight to the box and is handled before sendEvent returns, so the test needs
// neither keyboard focus nor a turn of the event loop.
std::function<void(frmMsgBox&)> press(Qt::Key key) {
    return [key](frmMsgBox& box) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &event);
    };
}

}  // namespace

class MsgBoxTest : public DesktopWindowsFixture {
protected:
    QStringList answers;   // every answer that reached a caller, in order, as "caller:answer"
    // The caller's name is copied into the callback, as the answer arrives after this function has
    // returned. The fixture is held by pointer and has to outlive the box.
    MsgBoxAnswered recordAs(const QString& caller) {
        return [this, caller](MsgBoxAnswer a) { answers << caller + ":" + name(a); };
    }

    // The box the link has open, if any.
    static frmMsgBox* openBox() {
        // topLevelWidgets also lists hidden windows. The visibility test leaves out a box that was
        // answered and only waits to be freed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<frmMsgBox*>(w); box && box->isVisible()) return box;
        return nullptr;
    }
    // The reference holds until the box is freed, so a test must not use it after flushing the
    // deferred deletes.
    frmMsgBox& show(const QString& mode, const QString& caption, const QString& text,
                    const QString& caller = "caller") {
        ZorSockLink::instance().ShowMsgBox(mode, caption, text, recordAs(caller));
        frmMsgBox* box = openBox();
        EXPECT_NE(box, nullptr);
        return *box;
    }
};

TEST(MsgBoxSizes, GrowByOneLineForEveryTwentyEightCharacters) {
    // Each started group of 28 characters adds 255 to all three values. Length 100 gives 100 / 28
    // = 3 further lines, so the label is 255 + 3 * 255 = 1020, the button top 485 + 765 = 1250 and
    // the form 1485 + 765 = 2250. The step falls at 28, not at 29.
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
        // The text carries tags on purpose: with Qt's automatic text format a label could take
        // them as rich text, so the test asks for plain text as well as for the unchanged string.
        frmMsgBox& box = show(c.mode, "SOCKS Authentication Failed", "Check <b>your</b> user name");
        EXPECT_EQ(box.windowTitle(), "SOCKS Authentication Failed");
        EXPECT_EQ(box.lblMsg->text(), "Check <b>your</b> user name");
        EXPECT_EQ(box.lblMsg->textFormat(), Qt::PlainText);   // server texts are shown, never interpreted
        EXPECT_EQ(box.btnOK->isVisible(), c.ok) << c.mode.toStdString();
        EXPECT_EQ(box.btnYES->isVisible(), c.yes) << c.mode.toStdString();
        EXPECT_EQ(box.btnNO->isVisible(), c.no) << c.mode.toStdString();
        // A box left open would take the next ShowMsgBox call as a further caller and keep its own
        // texts and buttons.
        box.close();
    }
}

TEST_F(MsgBoxTest, EachWayOfClosingAnswersTheCallerOnce) {
    // Member functions and key presses share one type: each takes the box and ends it. The
    // expected answer depends on the mode as well as on the way of closing, as Escape shows with
    // "No" for Y/N and "OK" for OK.
    const struct {
        const char* name;
        QString mode;
        std::function<void(frmMsgBox&)> how;
        QString answer;
    } cases[] = {
        {"OK", "OK", &frmMsgBox::btnOK_Click, "OK"},
        {"YES", "Y/N", &frmMsgBox::btnYES_Click, "Yes"},
        {"NO", "Y/N", &frmMsgBox::btnNO_Click, "No"},
        // Closed by the window manager: a question counts as "No", anything else as "OK".
        {"closed, Y/N", "Y/N", &frmMsgBox::close, "No"},
        {"closed, OK", "OK", &frmMsgBox::close, "OK"},
        // Escape closes; Enter presses the button that does something.
        {"Escape, Y/N", "Y/N", press(Qt::Key_Escape), "No"},
        {"Escape, OK", "OK", press(Qt::Key_Escape), "OK"},
        {"Enter, Y/N", "Y/N", press(Qt::Key_Return), "Yes"},
        {"Enter, OK", "OK", press(Qt::Key_Enter), "OK"},
    };
    for (const auto& c : cases) {
        answers.clear();
        frmMsgBox& box = show(c.mode, "Messenger", "Are you sure?");
        EXPECT_TRUE(answers.isEmpty()) << c.name;   // the box returns before anyone has answered
        c.how(box);
        // The box must still be alive here, so answering may hide it but not delete it on the
        // spot.
        box.btnOK_Click();   // a second click after the answer changes nothing
        EXPECT_EQ(answers, QStringList{"caller:" + c.answer}) << c.name;
        EXPECT_FALSE(box.isVisible()) << c.name;
        // Without a running event loop the deferred delete has to be sent by hand; this frees the
        // box before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MsgBoxTest, ABoxFreedUnansweredAnswersAsIfClosed) {
    // Built without the link, so the test owns the box and can delete it while the question is
    // open. The destructor has to answer, or the caller would never hear of it.
    auto* box = new frmMsgBox;
    box->setMessage("Y/N", "Messenger", "Leave the chat?");
    box->whenAnswered(recordAs("caller"));
    box->Form_Load();
    delete box;
    EXPECT_EQ(answers, QStringList{"caller:No"});
}

TEST_F(MsgBoxTest, GoesOnTopOnceWithoutMovingOrResizing) {
    frmMsgBox& box = show("OK", "Messenger", "Saved.");
    EXPECT_TRUE(box.tmrOnTop.isActive());
    // Taken before the timer fires, to compare with the place and size after the window flags have
    // changed.
    const QRect at = box.geometry();
    // 99 ms leaves the timer waiting and one more makes 100, when it fires and then stays off.
    platform::clock().advance(99);
    EXPECT_TRUE(box.tmrOnTop.isActive());
    platform::clock().advance(1);
    EXPECT_FALSE(box.tmrOnTop.isActive());
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a widget when its window flags are changed, so the box has to be shown again after
    // it is put on top.
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.geometry(), at);
}

TEST_F(MsgBoxTest, TheAnswerArrivesFromTheEventLoopWithoutAnyoneWaiting) {
    frmMsgBox& box = show("Y/N", "Messenger", "Leave the chat?");
    // The click is queued and runs only inside DoEventsUntil, which pumps events until the answer
    // is there or 5000 ms have passed.
    QTimer::singleShot(0, box.btnYES, &QPushButton::click);
    EXPECT_TRUE(platform::DoEventsUntil([&] { return !answers.isEmpty(); }, 5000));
    EXPECT_EQ(answers, QStringList{"caller:Yes"});
}

TEST_F(MsgBoxTest, SecondBoxWhileOneIsOpenSharesItsAnswer) {
    frmMsgBox& first = show("Y/N", "First", "First question", "first");
    // The second call only adds its callback to the open box; its mode, caption and text are
    // dropped. That is why a caller that asked for an "OK" box can receive "No".
    ZorSockLink::instance().ShowMsgBox("OK", "Second", "Second text", recordAs("second"));
    EXPECT_EQ(openBox(), &first);
    EXPECT_EQ(first.windowTitle(), "First");
    EXPECT_FALSE(first.btnOK->isVisible());
    first.btnNO_Click();
    // The callers are answered in the order in which they asked.
    EXPECT_EQ(answers, (QStringList{"first:No", "second:No"}));

    // Once it is closed, the next call opens a new box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmMsgBox& next = show("OK", "Third", "Third text");
    EXPECT_EQ(next.windowTitle(), "Third");
}

TEST_F(MsgBoxTest, AnAnswerThatAsksAgainGetsABoxOfItsOwn) {
    frmMsgBox& first = show("OK", "First", "First text", "first");
    // This callback joins the one from show() instead of replacing it, so "first:OK" is still
    // recorded. The box must no longer count as open when it runs, or the follow-up would be
    // attached to a box that is already answered.
    first.whenAnswered([this](MsgBoxAnswer) { show("OK", "Follow-up", "Second text", "follow-up"); });
    first.btnOK_Click();
    frmMsgBox* follow = openBox();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->windowTitle(), "Follow-up");
    follow->btnOK_Click();
    EXPECT_EQ(answers, (QStringList{"first:OK", "follow-up:OK"}));
}

TEST_F(MsgBoxTest, ProgramIconComesFromTheProgramFolder) {
    // The closing slash belongs to the setting's value: the icon's path below is made by adding
    // the file name directly.
    const QString folder = QDir(platform::configFolder()).filePath("app") + "/";
    ASSERT_TRUE(QDir().mkpath(folder));
    modZorSock::SaveSetting("AppPath", folder);
    {
        frmMsgBox box;
        box.setMessage("OK", "Messenger", "Saved.");
        box.Form_Load();
        EXPECT_TRUE(box.Image2->pixmap().isNull());   // no file: the place stays empty
    }
    // The icon is written only now, after the first box has loaded without it; the second box must
    // find it when it loads.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::darkGreen);
    ASSERT_TRUE(icon.save(folder + "32x32.ico", "ICO"));
    frmMsgBox box;
    box.setMessage("OK", "Messenger", "Saved.");
    box.Form_Load();
    EXPECT_FALSE(box.Image2->pixmap().isNull());
}

TEST_F(MsgBoxTest, StripAndTextTakeTheirColoursFromTheSettings) {
    {
        // Defaults: red text on black; the strip from pure blue at the bottom to navy at the top.
        frmMsgBox box;
        box.Form_Load();
        EXPECT_EQ(box.palette().color(QPalette::Window), QColor(0, 0, 0));
        EXPECT_EQ(box.lblMsg->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const QImage strip = box.picLogo->pixmap().toImage();
        // The strip is as tall as the box, so its last pixel row is the bottom edge and row 0 the
        // top.
        ASSERT_EQ(strip.height(), box.height());
        EXPECT_EQ(strip.pixelColor(0, strip.height() - 1), QColor(0, 0, 255));
        EXPECT_NEAR(strip.pixelColor(0, 0).blue(), 128, 4);   // navy, within the last bands' step
    }
    // The strip's bottom takes "EndColor" and its top "StartColor".
    modZorSock::SaveSetting("EndColor", "&H00FF00");
    // The low byte is red in these values: &H0000FF is red, not blue. The settings also take plain
    // decimal, as 16777215 for white below.
    modZorSock::SaveSetting("StartColor", "&H0000FF");
    platform::settings().save("ZorXKLD", "Appearance", "BackColor", "16777215");
    platform::settings().save("ZorXKLD", "Appearance", "CaptionForeColor", "&H008000");
    frmMsgBox box;
    box.Form_Load();
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(box.lblMsg->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    const QImage strip = box.picLogo->pixmap().toImage();
    EXPECT_EQ(strip.pixelColor(0, strip.height() - 1), QColor(0, 255, 0));
    // Nearly full red is enough, because the top row lies in the last colour band, which need not
    // reach the start colour exactly.
    EXPECT_GT(strip.pixelColor(0, 0).red(), 240);
}
