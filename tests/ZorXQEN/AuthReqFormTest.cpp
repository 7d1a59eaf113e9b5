// The authorisation window: its four faces, what its buttons send, and the keys.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "EditionSkip.h"
#include "AuthReqForm.h"
#include "DialogsFixture.h"
#include "KeepGrab.h"
#include "platform/Clock.h"

// Opens the real window through the engine and works it as a member would. show() has the engine
// show the window and hands back the desktop's instance, while fill() supplies one complete person
// for whichever panel is asked for. The tests then read the labels, call the click handlers or
// send key events. After a close, settle() runs before the window is asked for again. Timed
// behaviour is driven by advancing the platform clock, so no test waits in real time for a timer.
class AuthReqFormTest : public DialogsFixture {
protected:
    ZorXQEN::AuthReqForm* show(const ZorXQENWindows::AuthReqFill& fill) {
        engine->windows().ShowAuthReqForm(fill);
        return desktop.authReqForm();
    }
    static ZorXQENWindows::AuthReqFill fill(int panel) {
        ZorXQENWindows::AuthReqFill f;
        f.panel = panel;
        f.email = "carol@x.test";
        f.nick = "cj";
        f.first = "Carol";
        f.last = "Jones";
        f.name = "Carol Jones";
        f.date = "7/04/2026";
        f.time = "3:00 p";
        f.text = "We met at the fair last week.";
        return f;
    }
};

TEST_F(AuthReqFormTest, EachPanelShowsItsPersonAndOneWindowServesThemAll) {
    struct Face {
        int panel;
        const char* grab;
    };
    // The four faces run without a close in between, so each fill has to hide the panel the one
    // before it showed.
    for (const Face face : {Face{1, "engine_AuthReqForm_request"}, Face{2, "engine_AuthReqForm_own_request"},
                            Face{3, "engine_AuthReqForm_denied"}, Face{4, "engine_AuthReqForm_accepted"}}) {
        SCOPED_TRACE(face.panel);
        ZorXQEN::AuthReqForm* f = show(fill(face.panel));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), "Add To Your Contact List ?");
        EXPECT_EQ(f->ShownPanel(), face.panel);
        // Panel is read here from index 1, matching the panel numbers of the fill, so exactly one
        // of the four may be visible.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(f->Panel[i]->isVisible(), i == face.panel);
        EXPECT_EQ(f->FirstNameBox->text(), "Carol");
        EXPECT_EQ(f->NickNameBox->text(), "cj");
        zortest::keepGrab(f, face.grab);
    }
    ZorXQEN::AuthReqForm* f = desktop.authReqForm();
    EXPECT_EQ(f->Label6->text(), "Carol Jones");
    EXPECT_EQ(f->DateBox[0]->text(), "7/04/2026");
    EXPECT_EQ(f->Text2->toPlainText(), "We met at the fair last week.");
    // Refilled for someone with no names, the labels hold no design captions.
    ZorXQENWindows::AuthReqFill bare;
    bare.panel = 1;
    bare.email = "x@x.test";
    // Comparing the pointers proves that the open window was filled again and no second one was
    // made.
    EXPECT_EQ(show(bare), f);
    EXPECT_EQ(f->FirstNameBox->text(), "");
    EXPECT_EQ(f->NickNameBox->text(), "");
}

TEST_F(AuthReqFormTest, GetProfileShowsOnlyWhenTheEngineOffersItAndKeepsTheWindow) {
    SKIP_WITHOUT("\"Get Profile\" in the authorisation window");
    engine->setShowProfileInPreferences(false);
    ZorXQEN::AuthReqForm* f = show(fill(1));
    EXPECT_FALSE(f->Command3->isVisible());
    f->close();
    settle();
    // The window is closed before the setting changes, so the button's state is checked on a fresh
    // showing each time.
    engine->setShowProfileInPreferences(true);
    f = show(fill(1));
    EXPECT_TRUE(f->Command3->isVisible());
    f->Command3_Click();
    EXPECT_TRUE(f->isVisible());
}

TEST_F(AuthReqFormTest, EscapeClosesAndEnterNeverAnswersARequestByItself) {
    // Panel 4 reports an acceptance and asks nothing, so Enter may close it. Panel 1 below holds a
    // request still to be answered, and there the same key must leave the window open.
    ZorXQEN::AuthReqForm* f = show(fill(4));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    f->setFocus();
    // sendEvent delivers the key before it returns, so the result can be checked on the next line.
    QCoreApplication::sendEvent(f, &enter);
    EXPECT_FALSE(f->isVisible());
    settle();
    f = show(fill(1));
    f->setFocus();
    QCoreApplication::sendEvent(f, &enter);
    EXPECT_TRUE(f->isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f, &escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(AuthReqFormTest, TheWindowComesToTheTopOnce) {
    ZorXQEN::AuthReqForm* f = show(fill(3));
    EXPECT_TRUE(f->tmrOnTop.isActive());
    // A quarter of a second is enough for the timer to fire. It must then be stopped, while the
    // stay-on-top flag remains set.
    platform::clock().advance(250);
    EXPECT_FALSE(f->tmrOnTop.isActive());
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(AuthReqFormTest, AnICQNumberWaitsOnTheListAtOnce) {
    ZorXQENWindows::AuthReqFill icq;
    icq.panel = 2;
    icq.email = "[ICQ] 123456";
    icq.name = icq.nick = "Ann";
    ZorXQEN::AuthReqForm* f = show(icq);
    f->SubmitBtn_Click();
    const int row = engine->FindBuddy("[ICQ] 123456");
    // FindBuddy gives a negative number when the address has no row, so the test stops here before
    // at(row) could be called with it.
    ASSERT_GE(row, 0);
    EXPECT_EQ(engine->contacts().at(row).record(BuddyRecord::State), "AUTH");
    // The nick was given as plain "Ann". The tag in front of the address is carried over to the
    // name on the list.
    EXPECT_EQ(engine->contacts().at(row).record(BuddyRecord::NickName), "[ICQ] Ann");
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(desktop.openBoxes().size(), 1);   // "Request to add submitted"
}
