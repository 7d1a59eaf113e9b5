/*
 * Checks that the bar holds its value inside the range set by setMin and setMax, reading it back
 * both through its own getters and through Qt's.
 */
#include "platform/ZorBar.h"

#include <gtest/gtest.h>

namespace {

TEST(ZorBar, ShowsItsValueHeldToTheRange) {
    platform::ZorBar bar;
    bar.setMin(0);
    bar.setMax(3);
    bar.setValue(2);
    EXPECT_EQ(bar.Value(), 2);
    EXPECT_EQ(bar.value(), 2);
    bar.setValue(7);
    EXPECT_EQ(bar.Value(), 3);
    bar.setValue(-1);
    EXPECT_EQ(bar.Value(), 0);
    bar.setValue(3);
    bar.setMax(1);   // a narrower range takes the value with it
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_FALSE(bar.isTextVisible());
}

TEST(ZorBar, ARangeWithNoWidthIsAnEmptyBarNotABusyOne) {
    platform::ZorBar bar;
    bar.setMin(0);
    bar.setMax(0);
    bar.setValue(0);
    // Max() still reports the 0 that was set, although Qt's own maximum has to lie above the
    // minimum here.
    EXPECT_EQ(bar.Max(), 0);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_LT(bar.minimum(), bar.maximum());   // Qt moves a bar whose ends meet
    EXPECT_EQ(bar.value(), bar.minimum());
    bar.setMax(5);
    bar.setValue(4);
    EXPECT_EQ(bar.value(), 4);
}

}  // namespace
