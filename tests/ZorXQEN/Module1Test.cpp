// The engine module's record helpers, checks and message box.
#include <gtest/gtest.h>

#include "FakeXQENWindows.h"
#include "Module1.h"

class Module1Test : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::reset();
        Module1::setWindows(&fake);
    }
    void TearDown() override {
        Module1::setWindows(nullptr);
        Module1::reset();
    }
    FakeXQENWindows fake;
};

TEST_F(Module1Test, SplitFieldsReturnsOnlyTheFieldsOfItsOwnRecord) {
    const FieldArray longer = Module1::SplitFields("a|b|c|d|e|f|||");
    const FieldArray shorter = Module1::SplitFields("x|y|||");
    EXPECT_EQ(longer(6), "f");
    EXPECT_EQ(shorter(1), "x");
    EXPECT_EQ(shorter(2), "y");
    EXPECT_EQ(shorter(6), "");   // nothing left from the longer record
}
