#include <gtest/gtest.h>

#include "ZorCfxCtl/CfxClientSettings.h"
#include "ZorCfxCtl/CfxList.h"
#include "ZorCfxCtl/CfxRows.h"
#include "ZorCfxCtl/modZorCfxCtl.h"

namespace {

const QString Chr6 = QString(QChar(6));

TEST(SplitFieldsTest, EachLineGetsItsOwnFieldsAndTheTextAfterTheLastBarIsNoField) {
    const CfxList f = modZorCfxCtl::SplitFields("A|B||C");
    EXPECT_EQ(f[1], "A");
    EXPECT_EQ(f[2], "B");
    EXPECT_EQ(f[3], "");
    EXPECT_EQ(f[4], "");   // "C" is dropped
    EXPECT_EQ(f.count(), 3);
    // A shorter line after a longer one reads empty where it has no field.
    modZorCfxCtl::SplitFields("1|2|3|4|5|");
    const CfxList shortLine = modZorCfxCtl::SplitFields("X|");
    EXPECT_EQ(shortLine[1], "X");
    EXPECT_EQ(shortLine[2], "");
    EXPECT_TRUE(modZorCfxCtl::SplitFields("no bars").isEmpty());
    EXPECT_EQ(f[-1], "");
}

TEST(EncodeLineBreaksTest, LineBreaksBecomeCharacterSixOrBlanksAndTabsGo) {
    const struct {
        QString in, out;
    } cases[] = {
        {"x\r\ny", "x" + Chr6 + "y"},
        {"x\ny", "x y"},
        {"x\ry", "x y"},
        {"x\r\r\ny", "x " + Chr6 + "y"},
        {"ends\r", "ends "},
        {"a\tb", "ab"},
        {"a|b", "a|b"},   // bars are not its business
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(modZorCfxCtl::EncodeLineBreaks(c.in), c.out) << c.in.toStdString();
}

TEST(CfxTablesTest, MissingCellsAndElementsReadEmpty) {
    CfxRows rows;
    rows.setRow(3, {"a", "b"});
    EXPECT_EQ(rows(1, 3), "a");
    EXPECT_EQ(rows(2, 3), "b");
    EXPECT_EQ(rows(3, 3), "");
    EXPECT_EQ(rows(1, 2), "");
    EXPECT_EQ(rows(0, 3), "");
    EXPECT_EQ(rows.rowCount(), 1);
    CfxRows copy = rows;
    rows.clear();
    EXPECT_EQ(copy(1, 3), "a");   // a copy keeps its rows

    CfxList list;
    list.set(13, "x");
    EXPECT_EQ(list[13], "x");
    EXPECT_EQ(list[12], "");
    EXPECT_EQ(list[500], "");
    EXPECT_EQ(list.count(), 13);
}

// A reader that goes through a table once frees each row it takes; while the table an event was raised with still
// shares the rows, they stay whole for it and the reader's rows go with its table.
TEST(CfxTablesTest, TakingARowFreesItUnlessACopySharesTheRows) {
    platform::ZorSGridRows::Maker maker;
    CfxRows rows;
    rows.setRow(1, maker.make({{u"ann"}, {u"A"}}));
    rows.setRow(2, maker.make({{u"bob"}, {u"B"}}));
    {
        const CfxRows shared = rows;
        EXPECT_EQ(rows.takeRow(1).cell(0), u"ann");
        EXPECT_EQ(shared(1, 1), "ann");
        EXPECT_EQ(shared.rowCount(), 2);
    }
    const CfxRows::Row bob = rows.takeRow(2);
    EXPECT_EQ(bob.cell(1), u"B");
    EXPECT_FALSE(rows.hasRow(2));
    EXPECT_EQ(rows.takeRow(1).cell(0), u"ann");
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_TRUE(rows.takeRow(1).isNull());   // gone
    EXPECT_EQ(bob.cell(0), u"bob");             // a taken row keeps its text
    // What the table was given still counts against a bound: the texts it was made in may still be held.
    EXPECT_EQ(rows.textSize(), 2 * (1 + 2 * 2 + 4));
    rows.clear();
    EXPECT_EQ(rows.textSize(), 0);
}

// A list shows the rows that came, numbered from 1 up to the reply's count: never a row the count leaves out,
// never a row that did not come, however large the count.
TEST(CfxTablesTest, TheRowsUpToACountAreThoseThatCameWithinIt) {
    CfxRows rows;
    for (int n : {5, 0, 2, 1, -3}) rows.setRow(n, {QString::number(n)});
    const struct {
        int count;
        QList<int> rows;
    } cases[] = {
        {0, {}}, {-1, {}}, {1, {1}}, {4, {1, 2}}, {5, {1, 2, 5}}, {2147483647, {1, 2, 5}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows.rowsUpTo(c.count), c.rows) << c.count;
}

TEST(CfxClientSettingsTest, ValuesLandInTheirNamedMembersInOrder) {
    CfxClientSettings s;
    for (int k = 1; k <= 39; ++k) s.set(k, "v" + QString::number(k));
    EXPECT_FALSE(s.IncludeSearchURL);   // "v1" is neither "1" nor "Y"
    EXPECT_EQ(s.SrchURL, "v2");
    EXPECT_EQ(s.SysDelivName, "v10");
    EXPECT_EQ(s.LogonPopUpURL, "v12");
    EXPECT_EQ(s.TheAppName, "v15");
    EXPECT_EQ(s.Channel1StreamURL, "v24");
    EXPECT_EQ(s.Channel3TextCaption, "v33");
    EXPECT_EQ(s.UseNBWxASP, "v39");
    s.set(1, "Y");
    s.set(11, "1");
    EXPECT_TRUE(s.IncludeSearchURL);
    EXPECT_TRUE(s.EnableLogonPopUpURL);
    s.set(40, "ignored");
    s.set(0, "ignored");
}

}  // namespace
