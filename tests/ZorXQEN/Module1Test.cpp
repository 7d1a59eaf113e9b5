// The engine module's record helpers, checks, placement and message box.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "FakeXQENWindows.h"
#include "Module1.h"
#include "ZorEngine.h"

// Checks the engine's small helpers one by one, then two parts of the engine that have effects:
// message boxes and window placement. The helpers take plain text or a session and are compared
// with expected values. Boxes go to fake windows that can hold back answers, so a test decides
// when and in which order the callbacks run. Placement is measured in twips, 15 to a pixel, and
// needs a second engine built on a host window, because the fixture's own has none.
class Module1Test : public Module1Fixture {};

TEST_F(Module1Test, SplittersCutAtTheirOwnSeparatorAndIgnoreTheTextAfterTheLast) {
    struct Case {
        // A function pointer lets one loop run both splitters over the table.
        FieldArray (*split)(const QString&);
        QString text;
        QStringList fields;
    };
    // Character 127 ends a queued record, so the bars and the line break inside a record survive
    // the split.
    const QString del(QChar(127));
    const Case cases[] = {
        {Module1::SplitQueue, "BUDDYMSG|a|||\n" + del + "SYS|b|||\n" + del, {"BUDDYMSG|a|||\n", "SYS|b|||\n"}},
        {Module1::SplitList, "a@x.net,b@y.net,", {"a@x.net", "b@y.net"}},
        {Module1::SplitList, "a@x.net,b@y.net", {"a@x.net"}},
    };
    for (const Case& c : cases) {
        const FieldArray f = c.split(c.text);
        EXPECT_EQ(f.items(), c.fields) << c.text.toStdString();
    }
}

TEST_F(Module1Test, EmailChecks) {
    struct Case {
        QString address;
        bool valid;
    };
    const Case cases[] = {
        {"bob.lee-2_x@ex-1.net", true},
        {"Bob@ex.net", false},     // capitals are refused
        {"me@ex.net", false},      // the user's own address
        {"", false},
        {"bob.ex.net", false},
        {"bob@ex.net ", false},
        {"bob+1@ex.net", false},
    };
    // The second argument is the user's own address, which is refused although it is well formed.
    for (const Case& c : cases) EXPECT_EQ(Module1::IsValidEmail(c.address, "me@ex.net"), c.valid) << c.address.toStdString();
    EXPECT_TRUE(Module1::IsEmailChar('z'));
    EXPECT_FALSE(Module1::IsEmailChar('Z'));
    EXPECT_FALSE(Module1::IsEmailChar(' '));
}

TEST_F(Module1Test, ExtractEmailFindsTheAddressAroundTheAt) {
    // The address is cut out at the angle brackets and put in lower case, which matters because
    // IsValidEmail refuses capitals.
    EXPECT_EQ(Module1::ExtractEmail("Reply-To: Bob Lee <Bob.Lee@Ex.net>"), "bob.lee@ex.net");
    // No dot is needed after the at sign, so a result found here need not be a full internet
    // address.
    EXPECT_EQ(Module1::ExtractEmail("x@y"), "x@y");
    EXPECT_EQ(Module1::ExtractEmail("no address here"), "");
}

TEST_F(Module1Test, NumberAndNetworkChecks) {
    EXPECT_TRUE(Module1::IsAllDigits("0123456789"));
    // Empty text is not a number, and for the same reason a bare "[ICQ] " with nothing after it is
    // refused below.
    EXPECT_FALSE(Module1::IsAllDigits(""));
    EXPECT_FALSE(Module1::IsAllDigits("12a"));
    EXPECT_TRUE(Module1::IsICQNumber("[ICQ] 123456"));
    EXPECT_TRUE(Module1::IsICQNumber("[ICQ]x123"));   // any one character after the tag
    EXPECT_FALSE(Module1::IsICQNumber("[ICQ] 12a"));
    EXPECT_FALSE(Module1::IsICQNumber("[ICQ] "));
    EXPECT_FALSE(Module1::IsICQNumber("[icq] 123"));
    EXPECT_EQ(Module1::StripNetTag("[ICQ] 123456"), "123456");

    EngineSession session;
    // AIM is known but has an empty display name. It therefore yields "", while the unknown MSN
    // falls back to its own tag.
    session.NetNames = {{"ICQ", "ICQ Network"}, {"AIM", ""}};
    EXPECT_TRUE(session.HasNetTag("[ICQ] 1"));
    EXPECT_FALSE(session.HasNetTag("[icq] 1"));
    EXPECT_FALSE(session.HasNetTag("[MSN] 1"));
    EXPECT_EQ(session.NetDisplayName("ICQ"), "ICQ Network");
    EXPECT_EQ(session.NetDisplayName("AIM"), "");
    EXPECT_EQ(session.NetDisplayName("MSN"), "MSN");
    // Being logged on is kept apart from being known: AIM has an entry in NetNames but is not
    // logged in.
    session.LoggedNets = {"ICQ"};
    EXPECT_TRUE(session.IsNetLoggedIn("ICQ"));
    EXPECT_FALSE(session.IsNetLoggedIn("AIM"));
}

TEST_F(Module1Test, TwoQuestionsOpenAtOnceGetEachItsOwnAnswerInEitherOrder) {
    fake.holdAnswers = true;
    // Both orders run on the same engine, so the boxes answered in the first pass must be gone
    // before the second, or the count of two would fail.
    for (bool firstAnsweredFirst : {true, false}) {
        // The callbacks write to this list by reference, so both boxes have to be answered before
        // the pass ends.
        QStringList heard;
        engine->ShowMsgBox("Y/N", "First", "Proceed ?", [&](MsgBoxAnswer a) {
            heard << QString("First:") + (a == MsgBoxAnswer::Yes ? "Yes" : "No");
        });
        engine->ShowMsgBox("OK", "Second", "Done.", [&](MsgBoxAnswer a) {
            heard << QString("Second:") + (a == MsgBoxAnswer::OK ? "OK" : "?");
        });
        ASSERT_EQ(fake.open.size(), 2);   // the second box did not replace the first
        if (firstAnsweredFirst) {
            fake.answer("First", MsgBoxAnswer::No);
            fake.answer("Second", MsgBoxAnswer::OK);
            EXPECT_EQ(heard, QStringList({"First:No", "Second:OK"}));
        } else {
            fake.answer("Second", MsgBoxAnswer::OK);
            fake.answer("First", MsgBoxAnswer::Yes);
            EXPECT_EQ(heard, QStringList({"Second:OK", "First:Yes"}));
        }
    }
}

TEST_F(Module1Test, BoxesStillOpenWhenTheEngineStopsAnswerAsIfClosed) {
    fake.holdAnswers = true;
    QStringList heard;
    engine->ShowMsgBox("Y/N", "Q", "?", [&](MsgBoxAnswer a) { heard << (a == MsgBoxAnswer::No ? "No" : "other"); });
    engine->ShowMsgBox("OK", "N", "!", [&](MsgBoxAnswer a) { heard << (a == MsgBoxAnswer::OK ? "OK" : "other"); });
    // Closing must still run each waiting callback, with No for a Y/N box and OK for an OK box, so
    // that no caller is left without an answer.
    engine->windows().CloseMsgBoxes();
    EXPECT_EQ(heard, QStringList({"No", "OK"}));
}

// Gives the placement tests an engine that belongs to a host window. Each test puts the host into
// one state, such as maximised, normal or hidden, and then checks where the form lands.
class PlaceFormTest : public Module1Test {
protected:
    void SetUp() override {
        Module1Test::SetUp();
        onHost = new ZorEngine(&host);
        form.resize(200, 100);   // 3000 x 1500 twips
    }
    void place(const QString& where) { onHost->PlaceForm(&form, where); }
    // The form's position in twips.
    QPoint at() const { return form.pos() * 15; }
    QRect screen() const { return QGuiApplication::primaryScreen()->geometry(); }

    QWidget host;
    ZorEngine* onHost;
    QWidget form;
};

TEST_F(PlaceFormTest, AMaximisedHostCentresTheWindow) {
    host.showMaximized();
    // "TOP" has no effect here, because a maximised host leaves no room beside it. On a screen
    // 1024 pixels wide the form starts at (1024 - 200) / 2 = 412.
    place("TOP");
    EXPECT_NEAR(form.x(), (screen().width() - 200) / 2, 1);
    EXPECT_NEAR(form.y(), (screen().height() - 100) / 2, 1);
}

TEST_F(PlaceFormTest, TheWindowGoesRightOfTheHostWhenItFitsElseLeftOfIt) {
    host.setGeometry(20, 40, 200, 300);
    host.show();
    const QRect h = host.frameGeometry();   // in twips below: * 15
    place("TOP");
    // If the frame adds nothing, the host spans 20 to 220 pixels and the form belongs at 220 * 15
    // + 50 = 3350 twips. That is no whole pixel, hence the tolerance of 15 twips.
    EXPECT_NEAR(at().x(), (h.left() + h.width()) * 15 + 50, 15);
    EXPECT_NEAR(at().y(), h.top() * 15, 15);
    place("BOT");
    // "BOT" lines up the lower edges: with the host's frame ending at pixel 340, 5100 - 1500 =
    // 3600 twips.
    EXPECT_NEAR(at().y(), (h.top() + h.height()) * 15 - 1500, 15);
    place("MID");
    // "MID" lines up the centres: for a host at 40 pixels and 300 high, 600 + 2250 - 750 = 2100
    // twips.
    EXPECT_NEAR(at().y(), h.top() * 15 + h.height() * 15 / 2 - 1500 / 2, 15);

    // At the screen's right edge: 50 twips left of the host.
    host.move(screen().width() - host.frameGeometry().width(), 40);
    place("TOP");
    EXPECT_NEAR(at().x(), host.frameGeometry().left() * 15 - 50 - 3000, 15);
}

TEST_F(PlaceFormTest, AHiddenHostSendsTheWindowToTheLowerRight) {
    place("TOP");
    // The host was never shown, so its position is not used. The form keeps 1200 twips (80 pixels)
    // from the right edge and 1300 from the bottom, whatever place was asked for.
    EXPECT_NEAR(at().x(), screen().width() * 15 - 1200 - 3000, 15);
    EXPECT_NEAR(at().y(), screen().height() * 15 - 1300 - 1500, 15);
}

TEST_F(Module1Test, WithoutAHostWindowTheWindowIsCentred) {
    QWidget form;   // the fixture's engine is not placed on a host window
    form.resize(200, 100);
    // Having no host is a different case from having a hidden one: the form is centred, and "BOT"
    // is ignored.
    engine->PlaceForm(&form, "BOT");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(form.x(), (screen.width() - 200) / 2, 1);
    EXPECT_NEAR(form.y(), (screen.height() - 100) / 2, 1);
}
