// What the engine passes to its host for chat rooms, voice calls and call signalling, and the chat button.
#include <gtest/gtest.h>

#include <memory>

#include "EditionSkip.h"
#include "EventRecorder.h"
#include "FakeXQENWindows.h"
#include "MessageFixture.h"
#include "ZorEngine.h"
#include "clsFromZorSock.h"
#include "platform/SettingsStore.h"

// Feeds the engine's receiver made-up records and values, or clicks its chat button, and compares
// what the recorder then holds. A recorded event is one string, its name with its values in
// brackets, so a value dropped or out of order fails the comparison. The call and invitation tests
// log on first and call the receiver's handlers directly; the button test builds a fresh engine
// for each case and never logs on. The recorder adds to one list, so the table tests empty it
// before each row's action.
class RelaysTest : public MessageTest {};

TEST_F(RelaysTest, CallWordsAndCallStatesBecomeTheHostsNumbers) {
    SKIP_WITHOUT("call notices");
    startAndLogOn();
    clsFromZorSock* r = engine->ZorReceiver;
    ASSERT_TRUE(r);
    struct Word {
        const char* word;
        int callInfo;
    };
    // The match is exact: REQ gives 0, but req, an empty word and the unknown RING give 4, the
    // same number as HNG.
    for (const Word w : {Word{"REQ", 0}, Word{"ACP", 1}, Word{"REJ", 2}, Word{"NOA", 3}, Word{"HNG", 4},
                         Word{"BSY", 5}, Word{"req", 4}, Word{"", 4}, Word{"RING", 4}}) {
        SCOPED_TRACE(w.word);
        events->events.clear();
        r->FromZorSockRcvdCallInfo(QString("CALL|") + w.word +
                                   "|bob@x.test|Bob|Smith|bobby|127.0.0.9|skip|07/04/26|15:07:00|||\n");
        EXPECT_EQ(events->eventsNamed("RcvdCallInfo"),
                  QStringList{"RcvdCallInfo(" + QString::number(w.callInfo) +
                              ",bob@x.test,Bob,Smith,bobby,127.0.0.9,07/04/26,15:07:00)"});
    }
    struct State {
        const char* state;
        int presence;
    };
    // The bare digits 1 to 3 come through as themselves; 4, an empty field, AWAY and even a 1
    // behind a blank fall back to 0.
    for (const State s : {State{"0", 0}, State{"1", 1}, State{"2", 2}, State{"3", 3}, State{"4", 0}, State{"", 0},
                          State{" 1", 0}, State{"AWAY", 0}}) {
        SCOPED_TRACE(s.state);
        events->events.clear();
        r->FromZorSockRcvdCallState(QString("CALLSTATE|bob@x.test|") + s.state + "|||\n");
        EXPECT_EQ(events->eventsNamed("RcvdCallState"),
                  QStringList{"RcvdCallState(" + QString::number(s.presence) + ",bob@x.test)"});
    }
    // A record cut short reads its missing fields as empty.
    events->events.clear();
    r->FromZorSockRcvdCallInfo("CALL|ACP|");
    EXPECT_EQ(events->eventsNamed("RcvdCallInfo"), QStringList{"RcvdCallInfo(1,,,,,,,)"});
}

TEST_F(RelaysTest, InvitationsReachTheHostAndTheCodecPortStaysBehind) {
    SKIP_WITHOUT("chat or voice-call invitations");
    startAndLogOn();
    clsFromZorSock* r = engine->ZorReceiver;
    ASSERT_TRUE(r);
    // Eight values go in and seven come out: the sixth, 5002, is held back and the host's name and
    // address close up behind 5000.
    r->FromZorSockRcvdVoiceChatInvite(u"bobby", u"bob@x.test", u"127.0.0.9", u"127.0.0.10", u"5000", u"5002",
                                      u"hosty", u"host@x.test");
    EXPECT_EQ(events->eventsNamed("RcvdVoiceChatInvite"),
              QStringList{"RcvdVoiceChatInvite(bobby,bob@x.test,127.0.0.9,127.0.0.10,5000,hosty,host@x.test)"});
    r->FromZorSockRcvdChatInvite(u"bob@x.test", u"bobby", u"7000", u"127.0.0.9", u"a", u"b", u"c", u"d", u"e", u"f",
                                 u"g", u"h", u"i");
    EXPECT_EQ(events->eventsNamed("RcvdChatInvite"),
              QStringList{"RcvdChatInvite(bob@x.test,bobby,7000,127.0.0.9,a,b,c,d,e,f,g,h,i)"});
}

TEST_F(RelaysTest, TheChatButtonChecksLikeTheMenusThenAsksForTheChatWindow) {
    SKIP_WITHOUT("chat window");
    struct Case {
        const char* what;
        bool registered, prompt, confirmed, autoRegister, online;
        QString shown;
        QStringList events;
    };
    const QStringList none;
    const Case cases[] = {
        {"password not confirmed", true, true, false, true, true, "PswdForm", none},
        {"not registered, wizard", false, false, false, true, true, "RegForm", none},
        {"not registered, host told", false, false, false, false, true, "", {"ClickWithOutBeingRegistered()"}},
        {"offline", true, false, false, true, false,
         "MsgBox(OK,Your Currently Offline,You Need To Log-On or Set Your Status\rto Available to Search for New "
         "Contacts)",
         none},
        {"available", true, true, true, true, true, "", {"UserWantsToShowChatWindow()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder was built on the old engine, so it goes before the next line destroys that
        // engine.
        events.reset();
        engine = std::make_unique<ZorEngine>();
        engine->setWindows(&windows);
        events = std::make_unique<EventRecorder>(engine.get());
        windows.shown.clear();
        save("Registered", c.registered ? "True" : "False");
        if (c.registered) engine->LoadRegistration();   // an unregistered engine's load opens the wizard
        engine->settings().PromptForPassword = c.prompt;
        engine->session().PasswordAccepted = c.confirmed;
        engine->setAutomaticRegister(c.autoRegister);
        if (c.online) engine->ZorReceiver_MyStatusChanged("OFFLINE", "AVAIL");
        // Drops what the set-up raised, such as the status change. The windows' list was emptied
        // before the load instead, so a window opened by the set-up would fail the case.
        events->events.clear();
        engine->btnChat->setEnabled(true);   // as a start leaves it
        engine->btnChat->click();
        // An empty name has to become an empty list; a list holding one empty string would not
        // equal it.
        EXPECT_EQ(windows.shown, c.shown.isEmpty() ? QStringList() : QStringList{c.shown});
        QStringList raised = events->eventsNamed("UserWantsToShowChatWindow") +
                             events->eventsNamed("ClickWithOutBeingRegistered");
        EXPECT_EQ(raised, c.events);
    }
}
