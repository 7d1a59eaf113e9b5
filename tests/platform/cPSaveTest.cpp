/*
 * Exercises a popup menu whose items are numbered from one: how they are added, chosen, stored
 * under a name and turned into a QMenu. A static choose hook stands in for the user, and Show
 * turns the number it returns into the final answer. Because the hook outlives each menu, the
 * fixture clears it after every test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "platform/cPSave.h"

namespace {

class cPSaveTest : public ::testing::Test {
protected:
    void TearDown() override { platform::cPSave::setChooseHook({}); }
    // Declared before the menu, so it is built first and destroyed last, and the pointer given to
    // the menu stays valid.
    QWidget owner;
    platform::cPSave menu{&owner};
};

TEST_F(cPSaveTest, ItemsAreNumberedFromOneWithSeparatorsAndHeadingsCounted) {
    EXPECT_EQ(menu.AddItem("Save", "SAVE", 0), 1);
    EXPECT_EQ(menu.AddItem("-"), 2);
    EXPECT_EQ(menu.AddItem("-Existing"), 3);
    EXPECT_EQ(menu.AddItem("First", QString(), 1), 4);
    EXPECT_TRUE(menu.ItemAt(2).separator);
    EXPECT_TRUE(menu.ItemAt(3).heading);
    EXPECT_EQ(menu.Caption(3), "Existing");
    EXPECT_EQ(menu.ItemKey(1), "SAVE");
    EXPECT_EQ(menu.ItemAt(4).iconIndex, 1);
    EXPECT_EQ(menu.ItemAt(5).caption, QString());   // out of range reads empty
    EXPECT_EQ(menu.ItemAt(0).caption, QString());
}

TEST_F(cPSaveTest, ShowAnswersWithTheChosenItemAndNothingForAHeadingOrADismissal) {
    menu.AddItem("Save", "SAVE");
    menu.AddItem("-Heading");
    menu.AddItem("Other", "OTHER");
    QStringList seen;
    // Item 2 is the heading, 0 and -1 are dismissals and 9 lies past the end, so these come back
    // as 0; 3 and 1 come back unchanged.
    for (const auto& [choice, expected] : {std::pair{3, 3}, {1, 1}, {2, 0}, {0, 0}, {-1, 0}, {9, 0}}) {
        platform::cPSave::setChooseHook([&, choice = choice](const platform::cPSave& m) {
            seen << m.Caption(1);
            return choice;
        });
        EXPECT_EQ(menu.Show(QPoint(10, 10)), expected) << choice;
    }
    EXPECT_EQ(seen.size(), 6);
}

TEST_F(cPSaveTest, StoredItemsComeBackAfterTheMenuIsRebuilt) {
    menu.AddItem("One", "1");
    menu.Store("saved");
    menu.Clear();
    menu.AddItem("Two", "2");
    menu.AddItem("Three", "3");
    // A failed Restore must leave the two current items in place.
    EXPECT_FALSE(menu.Restore("unknown"));
    EXPECT_EQ(menu.Count(), 2);
    EXPECT_TRUE(menu.Restore("saved"));
    EXPECT_EQ(menu.Count(), 1);
    EXPECT_EQ(menu.Caption(1), "One");
}

TEST_F(cPSaveTest, TicksAndEnabledStatesAreStoredWithTheItems) {
    menu.AddItem("-Status");
    for (const char* c : {"A", "B", "C"}) menu.AddItem(c, c);
    for (int i = 2; i <= 4; ++i) menu.SetRadio(i);
    menu.SetTicked(2, true);
    menu.SetTicked(4, true);   // a radio tick moves
    menu.SetEnabled(3, false);
    menu.Store("status");
    // Both changes undo what was stored: ticking 2 takes the radio tick from 4, and 3 is enabled
    // again. The checks below therefore pass only if Restore brings the states back.
    menu.SetTicked(2, true);
    menu.SetEnabled(3, true);
    ASSERT_TRUE(menu.Restore("status"));
    EXPECT_FALSE(menu.Ticked(2));
    EXPECT_TRUE(menu.Ticked(4));
    EXPECT_FALSE(menu.Enabled(3));
    EXPECT_EQ(menu.IndexOfKey("C"), 4);
    EXPECT_EQ(menu.IndexOfKey("Z"), 0);
    // A disabled item cannot be chosen.
    platform::cPSave::setChooseHook([](const platform::cPSave&) { return 3; });
    EXPECT_EQ(menu.Show(QPoint()), 0);
    // The shown menu carries the same states, each choosable action numbered.
    const std::unique_ptr<QMenu> shown = menu.MakeMenu();
    QStringList states;
    // Each action is written as caption:number, with + for checked and x for disabled. The
    // expected list has no "Status", so the heading must arrive as a separator.
    for (QAction* a : shown->actions())
        if (!a->isSeparator())
            states << a->text() + ":" + QString::number(a->data().toInt()) + (a->isChecked() ? "+" : "") +
                          (a->isEnabled() ? "" : "x");
    EXPECT_EQ(states, (QStringList{"A:2", "B:3x", "C:4+"}));
}

}  // namespace
