// A contact row is one widget: the mouse, dropped files and tips go to the part of the row under the pointer,
// with positions within that part as the handlers have always had them.
#include "BuddyRowsFixture.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>

#include "EditionSkip.h"
#include "EventRecorder.h"
#include "RowMouse.h"

class RowPartsTest : public BuddyRowsFixture {
protected:
    void SetUp() override {
        BuddyRowsFixture::SetUp();
        store().save("ZorXKLD", "Settings", "WirelessEmail", "alice@pager.test");
        engine->settings().ShowWirelessIcons = true;
        // Bob on line with a pager on another program, carol on line on this very program, dave off line.
        setList({withApp(rec("AVAIL", "bob@x.test", "bob", "False", "bob@pager.test"), "Other", "Them"),
                 withApp(rec("AVAIL", "carol@x.test", "carol"), engine->AppName(), engine->DeveloperName()),
                 rec("OFFLINE", "dave@x.test", "dave")});
    }
    static QString withApp(const QString& record, const QString& app, const QString& developer) {
        QStringList f = BuddyRecord(record).range(1, 23);
        f[BuddyRecord::AppName - 1] = app;
        f[BuddyRecord::DeveloperName - 1] = developer;
        return BuddyRecord::Join(f, 2);
    }
    int row(const QString& email) const { return emails().indexOf(email); }
    // The tip the row shows for the pointer at a point of the part; empty where the row leaves the pointer to
    // the widgets under it.
    static QString tipAt(ContactRow::Part* part, const QPoint& at) {
        const QPoint inRow = pointOnPart(part, at).toPoint();
        QHelpEvent help(QEvent::ToolTip, inRow, part->row().mapToGlobal(inRow));
        QCoreApplication::sendEvent(&part->row(), &help);
        return help.isAccepted() ? QToolTip::text() : QString();
    }
};

TEST_F(RowPartsTest, TheCaptionAndTheStatePictureTakeTheirOwnClicksInTwipsWithinThemselves) {
    EventRecorder events(engine.get());
    const int carol = row("carol@x.test");
    struct Case {
        ContactRow::Part* part;
        QPointF at;
        QString rightClick, doubleClick;
    };
    const Case cases[] = {
        {engine->Buddy[carol], {4, 5}, "60,75", "BuddyCaptionDblClick(carol@x.test"},
        {engine->BuddyStat[carol], {3, 7}, "45,105", "BuddyIconDblClick(carol@x.test"},
    };
    for (const Case& c : cases) {
        events.events.clear();
        mouseOnPart(c.part, QEvent::MouseButtonPress, c.at, Qt::RightButton, Qt::RightButton);
        mouseOnPart(c.part, QEvent::MouseButtonRelease, c.at, Qt::RightButton, Qt::NoButton);
        mouseOnPart(c.part, QEvent::MouseButtonDblClick, c.at, Qt::LeftButton, Qt::LeftButton);
        mouseOnPart(c.part, QEvent::MouseButtonRelease, c.at, Qt::LeftButton, Qt::NoButton);
        const QStringList right = events.eventsNamed("BuddyRightClick");
        ASSERT_EQ(right.size(), 1) << c.rightClick.toStdString();
        EXPECT_TRUE(right[0].startsWith("BuddyRightClick(carol@x.test,")) << right[0].toStdString();
        EXPECT_TRUE(right[0].endsWith("," + c.rightClick + ")")) << right[0].toStdString();
        EXPECT_EQ(events.events.filter("DblClick(").size(), 1);
        EXPECT_EQ(events.events.filter(c.doubleClick).size(), 1) << events.events.join(' ').toStdString();
    }

    // A button let go elsewhere still belongs to the part it went down on, measured from that part; the
    // row's bare strip between the two parts takes nothing.
    events.events.clear();
    ContactRow::Part* caption = engine->Buddy[carol];
    mouseOnPart(caption, QEvent::MouseButtonPress, {2, 2}, Qt::RightButton, Qt::RightButton);
    mouseOnPart(caption, QEvent::MouseButtonRelease, {-20, 2}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(events.eventsNamed("BuddyRightClick").size(), 1);
    EXPECT_TRUE(events.eventsNamed("BuddyRightClick").value(0).endsWith(",-300,30)"));
    events.events.clear();
    mouseOnPart(caption, QEvent::MouseButtonDblClick, {-2, 2}, Qt::LeftButton, Qt::LeftButton);
    mouseOnPart(caption, QEvent::MouseButtonPress, {-2, 2}, Qt::RightButton, Qt::RightButton);
    mouseOnPart(caption, QEvent::MouseButtonRelease, {-2, 2}, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(events.events.filter("Click(").isEmpty()) << events.events.join(' ').toStdString();
}

TEST_F(RowPartsTest, ThePagerPictureOverTheCaptionsEndTakesItsDoubleClickWhileShown) {
    SKIP_WITHOUT("pager pictures on the rows");
    engine->ZorReceiver_RcvdWirelessEnabled(true);
    EventRecorder events(engine.get());
    const int bob = row("bob@x.test");
    ContactRow::Part* phone = engine->imgPhone[bob];
    ASSERT_TRUE(phone->isVisible());
    // The picture stands over the caption's last pixel.
    const QPointF overlap = QPointF(engine->Buddy[bob]->geometry().right(), 3) - QPointF(phone->geometry().topLeft());
    ASSERT_EQ(overlap.x(), 0);
    mouseOnPart(phone, QEvent::MouseButtonDblClick, overlap, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(windows.msgForms.size(), 1);
    EXPECT_TRUE(events.events.filter("DblClick(").isEmpty());
    // Any other button there is nobody's.
    mouseOnPart(phone, QEvent::MouseButtonPress, overlap, Qt::RightButton, Qt::RightButton);
    mouseOnPart(phone, QEvent::MouseButtonRelease, overlap, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(events.eventsNamed("BuddyRightClick").isEmpty());

    phone->hide();
    mouseOnPart(phone, QEvent::MouseButtonDblClick, overlap, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(windows.msgForms.size(), 1);
    EXPECT_EQ(events.events.filter("BuddyCaptionDblClick(bob@x.test").size(), 1);
}

TEST_F(RowPartsTest, FilesAreTakenOnTheCaptionAndTheStatePictureOfTheirOwnRowOnly) {
    SKIP_WITHOUT("files dropped on contact rows");
    QTemporaryDir dir;
    QFile file(dir.filePath("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello");
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file.fileName())});
    const int carol = row("carol@x.test"), dave = row("dave@x.test");
    struct Case {
        ContactRow::Part* part;
        QPointF at;
        QString to;   // whose offer the drop starts; empty where the point takes no drop
    };
    const Case cases[] = {
        {engine->Buddy[carol], {3, 3}, "carol@x.test"},
        {engine->BuddyStat[dave], {8, 8}, "dave@x.test"},
        {engine->BuddyStat[carol], {-2, 3}, ""},   // left of the picture
        {engine->Buddy[dave], {-2, 3}, ""},        // between the picture and the caption
    };
    for (const Case& c : cases) {
        engine->fileTransfer().send = {};
        EXPECT_EQ(dropOnPart(c.part, c.at, data), !c.to.isEmpty()) << c.to.toStdString();
        EXPECT_EQ(engine->fileTransfer().send.email, c.to);
    }
}

TEST_F(RowPartsTest, EachPartShowsItsOwnTip) {
    const int bob = row("bob@x.test"), carol = row("carol@x.test");
    EXPECT_EQ(tipAt(engine->BuddyStat[bob], {5, 5}), "Other");
    EXPECT_EQ(tipAt(engine->BuddyStat[carol], {5, 5}), engine->AppName());
    EXPECT_EQ(tipAt(engine->Buddy[carol], {5, 5}), "");
    // The mark carries the program's name for a contact on this program, but shows only when it is shown.
    EXPECT_EQ(engine->lblAppInd[carol]->toolTip(), engine->AppName());
    engine->lblAppInd[carol]->show();
    EXPECT_EQ(tipAt(engine->lblAppInd[carol], {2, 5}), engine->AppName());
    if (modZorSock::SecondEdition()) return;
    engine->ZorReceiver_RcvdWirelessEnabled(true);
    engine->ArrangeBuddys();
    EXPECT_EQ(tipAt(engine->imgPhone[bob], {5, 5}), "Send IM to Wireless");
}

TEST_F(RowPartsTest, AScreenReaderReadsTheRowAsItsContact) {
    const auto name = [&](int i) {
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(engine->BuddyFrame[i]);
        return row ? row->text(QAccessible::Name) : QString("(none)");
    };
    EXPECT_EQ(name(row("carol@x.test")), "carol");
    setList({rec("AVAIL", "erin@x.test", "erin")});
    EXPECT_EQ(name(0), "erin");
}
