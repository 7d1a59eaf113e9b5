/*
 * Checks when the web edition shows its news tab, which address the news page opens and how the
 * window is laid out with and without news. News is switched on either by the stored IncludeNews
 * or by the engine's RcvdNewsURL signal, which the tests emit themselves. The page opens on the
 * platform clock, some time after the signal.
 */
#include "HostFixture.h"
#include "KeepGrab.h"
#include "platform/ZorHTML.h"

namespace {

using WebTest = HostTest;

TEST_F(WebTest, NewsFromTheServerAddsTheTabsOnceAndOpensThePageLater) {
    const struct {
        const char* bcastLogoURL;   // nullptr: none stored
        QString url, opened;
    } cases[] = {
        {nullptr, "http://127.0.0.1:9/news", "http://127.0.0.1:9/news"},
        {"0", "http://127.0.0.1:9/news", "http://127.0.0.1:9/news"},
        {"1", "http://127.0.0.1:9/news", "http://127.0.0.1:9/news?Username=a%26b%2Bc%40x.org"},
        {"1", "http://127.0.0.1:9/news?p=1", "http://127.0.0.1:9/news?p=1&Username=a%26b%2Bc%40x.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened.toStdString());
        if (c.bcastLogoURL) save("BCastLogoURL", c.bcastLogoURL);
        save("Email Address", "a&b+c@x.org");
        frmMain& m = start(HostEdition::Web);
        EXPECT_FALSE(m.NewsOn());   // "IncludeNews" is not stored
        emit m.ZorEngine1->RcvdNewsURL(true, c.url);
        // The repeated signal must not add a second pair of tabs, so the count below stays at 2.
        emit m.ZorEngine1->RcvdNewsURL(true, c.url);
        ASSERT_EQ(m.tabMain->count(), 2);
        EXPECT_EQ(m.tabMain->tabText(0), "CONTACTS");
        EXPECT_EQ(m.tabMain->tabText(1), "NEWS");
        // The page opens 7500 ms after the news arrives: still empty at 7499, loaded one tick
        // later.
        platform::clock().advance(7499);
        EXPECT_TRUE(m.WBNews->LocationURL().isEmpty());
        platform::clock().advance(1);
        EXPECT_EQ(m.WBNews->LocationURL(), c.opened);
        forget();
    }
}

TEST_F(WebTest, NewsTurnedOffLaterKeepsTheTabsAndLaysOutWithoutNews) {
    saveHost("MainHeight", "6000");
    frmMain& m = start(HostEdition::Web);
    emit m.ZorEngine1->RcvdMenuStyle("1");
    emit m.ZorEngine1->RcvdNewsURL(true, "http://127.0.0.1:9/n");
    // Heights are in twips. With news the engine gets 6000 - 1900 - 300 = 3800 and the tabs 860
    // more, 4660; once news is off the engine grows to 6000 - 1900 + 330 = 4430.
    EXPECT_EQ(m.Twips(m.ZorEngine1).height(), 6000 - 1900 - 300);
    EXPECT_EQ(m.Twips(m.tabMain).height(), 6000 - 1900 - 300 + 860);
    zortest::keepGrab(m, "ChatDeckWeb");
    emit m.ZorEngine1->RcvdNewsURL(false, "");
    EXPECT_FALSE(m.NewsOn());
    EXPECT_EQ(m.tabMain->count(), 2);
    EXPECT_EQ(m.Twips(m.ZorEngine1).height(), 6000 - 1900 + 330);
}

TEST_F(WebTest, TheStoredChoiceTurnsNewsOnOnlyWhenExactlyY) {
    for (const auto& [stored, on] : {std::pair{"Y", true}, {"y", false}, {"N", false}}) {
        save("IncludeNews", stored);
        frmMain& m = start(HostEdition::Web);
        EXPECT_EQ(m.NewsOn(), on) << stored;
        EXPECT_EQ(m.TabsAdded(), on) << stored;
        forget();
    }
}

TEST_F(WebTest, TheTabsSwitchBetweenContactsAndNews) {
    frmMain& m = start(HostEdition::Web);
    emit m.ZorEngine1->RcvdNewsURL(true, "http://127.0.0.1:9/n");
    m.tabMain_Click(1);
    EXPECT_TRUE(m.ZorEngine1->isHidden());
    EXPECT_FALSE(m.WBNews->isHidden());
    m.tabMain_Click(2);
    EXPECT_FALSE(m.ZorEngine1->isHidden());
    EXPECT_TRUE(m.WBNews->isHidden());
}

}  // namespace
