// The tray notice: where it shows, how long, its turning picture, and its click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "DialogsFixture.h"
#include "KeepGrab.h"
#include "PendingItem.h"
#include "frmTrayMsg.h"
#include "platform/Clock.h"
#include "platform/Form.h"

using platform::twips;

namespace {

// The available geometry leaves out the space that panels and task bars take, so the notice is
// expected beside them and not underneath.
QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

class TrayMsgFormTest : public DialogsFixture {
protected:
    // The desktop uses one form for all its notices, so a reference taken from the first call also
    // shows the effect of later ones.
    ZorXQEN::frmTrayMsg& notice(const QString& text) {
        desktop.ShowTrayMsgForm(text);
        return *desktop.trayMsgForm();
    }
    // The gaps are 50 twips on the right and 10 at the bottom. Position plus size is used since
    // QRect's right() and bottom() lie one pixel short of the edge.
    static void expectInTheCorner(const QWidget& f) {
        const QRect area = workArea();
        EXPECT_EQ(f.x() + f.width(), area.x() + area.width() - twips(50));
        EXPECT_EQ(f.y() + f.height(), area.y() + area.height() - twips(10));
    }
};

TEST_F(TrayMsgFormTest, ReadyAtTheStartButOutOfView) {
    desktop.LoadTrayMsgForm();
    ASSERT_NE(desktop.trayMsgForm(), nullptr);
    EXPECT_FALSE(desktop.trayMsgForm()->isVisible());
    ZorXQEN::frmTrayMsg* loaded = desktop.trayMsgForm();
    desktop.LoadTrayMsgForm();
    EXPECT_EQ(desktop.trayMsgForm(), loaded);   // one for the engine's life
}

TEST_F(TrayMsgFormTest, ShowsInTheWorkAreasCornerAndHidesAfterTwelveSeconds) {
    ZorXQEN::frmTrayMsg& f = notice("You have a message from bobby");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.lblMsg->text(), "You have a message from bobby");
    expectInTheCorner(f);
    EXPECT_TRUE(f.testAttribute(Qt::WA_ShowWithoutActivating));
    zortest::keepGrab(f, "frmTrayMsg");

    // 11999 and then 1 make exactly 12000 ms, which pins the moment of hiding from both sides. The
    // rotation timer has to stop as well, or it would go on turning a hidden picture.
    platform::clock().advance(11999);
    EXPECT_TRUE(f.isVisible());
    platform::clock().advance(1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.tmrRotate.isActive());
}

TEST_F(TrayMsgFormTest, ThePictureTurnsEveryHalfSecond) {
    ZorXQEN::frmTrayMsg& f = notice("You have e-Mail");
    QList<qint64> seen;
    for (int i = 0; i < 4; ++i) {
        platform::clock().advance(500);
        seen << f.imgThe->pixmap().cacheKey();
    }
    const qint64 i1 = f.I1.cacheKey(), i2 = f.I2.cacheKey();
    EXPECT_NE(i1, i2);
    // The first turn shows I2, so I1 is the picture the notice opens with.
    EXPECT_EQ(seen, (QList<qint64>{i2, i1, i2, i1}));
}

TEST_F(TrayMsgFormTest, ASecondNoticeTakesTheTextTheSizeAndTheTwelveSecondsAnew) {
    ZorXQEN::frmTrayMsg& f = notice("You have e-Mail");
    const int narrow = f.width();
    platform::clock().advance(8000);
    notice("You have an Alert from the Operations Team of the network");
    EXPECT_EQ(f.lblMsg->text(), "You have an Alert from the Operations Team of the network");
    // The longer text needs a wider form, which then has to be moved to keep its right edge in the
    // corner.
    EXPECT_GT(f.width(), narrow);
    expectInTheCorner(f);
    // This is 16 seconds after the first notice, whose twelve seconds would have ended, but 8
    // after the second. The 4000 ms that follow complete the second one's twelve.
    platform::clock().advance(8000);
    EXPECT_TRUE(f.isVisible());
    platform::clock().advance(4000);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(TrayMsgFormTest, ANameIsShownAsTextAndALongOneStaysOnTheScreen) {
    ZorXQEN::frmTrayMsg& f = notice("You have a message from <b>" + QString(400, 'x') + "</b>");
    // Without the plain format a label guesses from the text, and a sender's name containing tags
    // would be shown as formatted text.
    EXPECT_EQ(f.lblMsg->textFormat(), Qt::PlainText);
    EXPECT_TRUE(f.lblMsg->text().startsWith("You have a message from <b>x"));
    EXPECT_LE(f.width(), workArea().width());
    expectInTheCorner(f);
}

TEST_F(TrayMsgFormTest, AClickHidesItAndActsAsTheTrayDoubleClick) {
    const auto auth = [](const QString& from) {
        return PendingItem::Make({"AUTHADD", from, "nick", "First", "Last", "7/04/2026", "3:07 p", "please"});
    };
    // Two waiting items, so it can be seen that one click takes just one of them.
    engine->contacts().SysQueue << auth("c@x.test") << auth("d@x.test");
    ASSERT_FALSE(engine->isVisible());   // the host is hidden

    ZorXQEN::frmTrayMsg& f = notice("You have an Alert from c");
    QTest::mouseClick(f.lblMsg, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(engine->contacts().SysQueue.size(), 1);   // one item for one click

    notice("You have an Alert from d");
    // A point 3 pixels from the right edge at half height aims at the form itself, where the click
    // before went to the label; the last one goes to the picture.
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(f.width() - 3, f.height() / 2));
    EXPECT_TRUE(engine->contacts().SysQueue.isEmpty());

    // Nothing waits any more: the host comes forward.
    notice("You have an Alert from d");
    QTest::mouseClick(f.imgThe, Qt::LeftButton);
    EXPECT_TRUE(engine->isVisible());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(TrayMsgFormTest, TheKeyboardStaysWhereTheMemberTypes) {
    QWidget other;
    auto* edit = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    // The other window must really be active first, otherwise the checks at the end would say
    // nothing about the notice.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    ZorXQEN::frmTrayMsg& f = notice("You have a message from bobby");
    // Lets time pass and events run after the showing, so that focus taken with a delay would be
    // caught too.
    platform::clock().advance(200);   // and on top
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &other);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}
