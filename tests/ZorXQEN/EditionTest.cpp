#include "EditionProfile.h"
#include "EngineFixture.h"
#include "modZorSock.h"

// Where the two editions of the engine differ: one row each, with what the first edition gives and what the
// second gives. The same rows run in both test programs; each checks its own edition's column.
namespace {
template <typename T>
const T& thisEdition(const T& first, const T& second) {
    return modZorSock::SecondEdition() ? second : first;
}
}  // namespace

TEST(EditionProfileTest, TheProfileIsTheLinksEdition) {
    EXPECT_EQ(&EditionProfile::current(), &thisEdition(EditionProfile::first(), EditionProfile::second()));
    EXPECT_EQ(EditionProfile::current().libraryName, thisEdition(QString("ZorXQEN"), QString("Ombrix")));
}

// The control's face: its persisted properties and their defaults.

// Start, registration and log-on.
TEST_F(EngineTest, EditionStartPausesBeforeTheLogOn) {
    registeredAnn();
    engine->GOZor();   // the clock does not move
    EXPECT_EQ(server.waitForLine("LOGON", 300), thisEdition(false, true));
}

TEST_F(EngineTest, EditionStartAsksForTheHostsAttentionOnTheLogOnReply) {
    registeredAnn();
    startAndLogOn();
    EXPECT_EQ(windows.hostToFront, thisEdition(1, 0));
}

TEST_F(EngineTest, EditionStartWithoutHostAddress) {
    registeredAnn();
    engine->setHostAddress("");
    start();
    EXPECT_EQ(windows.shown.join(';').contains("No HostAddress"), thisEdition(false, true));
    EXPECT_EQ(server.waitForLine("LOGON", 300), thisEdition(true, false));
}

TEST_F(EngineTest, EditionStartSettings) {
    engine->setOtherNETS("ICQ");
    engine->setLogOnAfterGoZor(false);
    save("UseMSend", "False");
    save("MPLaunchChan", "80");
    save("GLOBAL_ZORVANTCP", "GLOBAL_ZORVANTCP|1|1|srv.example.test|1961|||\n");
    engine->setZorXServerHTTPPort("8080");
    engine->setHasStockTickerIncluded(true);
    save("ShowStockTicker", "True");
    save("WirelessEmail", "555@pager.test");
    store().save("ZorXKLD", "Appearance", "HasWlessDelivery", "True");
    start();
    EXPECT_EQ(engine->session().NetNames.size(), thisEdition(1, 0));        // other networks from OtherNETS
    EXPECT_EQ(engine->settings().ShowStockTicker, thisEdition(QString("True"), QString("False")));
    EXPECT_EQ(engine->HasWirelessDelivery(), thisEdition(true, false));     // pushed "HasWlessDelivery" "True"
    EXPECT_EQ(engine->imgRemindMe->isVisibleTo(engine.get()), thisEdition(true, false));
    EXPECT_EQ(engine->settings().AlwaysOnTop, thisEdition(QString("False"), QString("True")));   // never chosen
    EXPECT_EQ(engine->UseMultiSendWindow(), thisEdition(false, true));      // "UseMSend" "False"
    EXPECT_EQ(setting("UseMSend"), "False");
    EXPECT_EQ(engine->Buddy[0]->acceptDrops(), thisEdition(true, false));   // files dropped on a row
    EXPECT_EQ(engine->HelpURL(), thisEdition(QString("http://srv.example.test:8080/HelpIndex&EmailAddress="),
                                             QString("http://srv.example.test:80/HelpIndex&EmailAddress=")));
}

TEST_F(EngineTest, EditionUnRegisterForgetsTheServers) {
    registeredAnn();
    const QString lists = setting("GLOBAL_ZORVANTCP");
    engine->UnRegister();
    EXPECT_EQ(setting("Registered"), "False");
    EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), thisEdition(lists, QString()));
    EXPECT_EQ(setting("NBuddys"), thisEdition(QString("1"), QString("0")));
}

// Pushed settings, appearance, layout, status and menus.

// Preferences and the other windows.

// Contacts, messages, the tray, and the features the edition does not have.
