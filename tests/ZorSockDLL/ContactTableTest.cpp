#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "ContactTable.h"

// Addresses are found with letter case ignored exactly as QString's comparison ignores it: ASCII letters
// compared by a shorter way, everything else as Qt folds it.
TEST(ContactTable, FindsAnAddressAsQtComparesIt) {
    const struct {
        QString stored, sought;
    } cases[] = {
        {"c7@example.org", "C7@Example.ORG"}, {"c7@example.org", "c70@example.org"}, {"c7@example.org", "c7@example.or"},
        {"a[b@x.org", "a{b@x.org"},           {"a@b", "a`b"},                         {"x_y", "x\x7fy"},
        {"\u00C4rger@x.org", "\u00E4RGER@x.org"}, {"k@x.org", "\u212A@x.org"},       {"stra\u00DFe", "STRASSE"},
        {"", ""},
    };
    for (const auto& c : cases) {
        ContactTable t;
        t.append("first@x.org");
        t.append(c.stored);
        const bool same = c.stored.compare(c.sought, Qt::CaseInsensitive) == 0;
        EXPECT_EQ(t.find(c.sought, Qt::CaseInsensitive), same ? 2 : 0) << c.sought.toStdString();
        EXPECT_EQ(t.find(c.sought, Qt::CaseSensitive), c.stored == c.sought ? 2 : 0) << c.sought.toStdString();
    }
}

// A cell set from a field of a line reads afterwards as the field did, whether or not the cell already held
// the text; a field the line lacks leaves a null text, an empty field an empty one.
TEST(ContactTable, CellsSetFromFieldsReadAsTheFields) {
    ContactTable t;
    t.resize(1);
    const QString line = "a|b||";
    t.setCell(1, 2, QStringView(line).sliced(2, 1));
    EXPECT_EQ(t.cell(1, 2), "b");
    t.setCell(1, 2, QStringView(line).sliced(0, 1));
    EXPECT_EQ(t.cell(1, 2), "a");
    t.setCell(1, 2, QStringView(line).sliced(4, 0));
    EXPECT_TRUE(t.cell(1, 2).isEmpty());
    EXPECT_FALSE(t.cell(1, 2).isNull());
    t.setCell(1, 2, QStringView());
    EXPECT_TRUE(t.cell(1, 2).isNull());
    t.setCell(1, 3, QStringView(line).sliced(4, 0));
    EXPECT_FALSE(t.cell(1, 3).isNull());
    t.setCell(2, 2, QStringView(line));   // outside the table: nothing
    t.setCell(1, ContactTable::Columns + 1, QStringView(line));
    EXPECT_EQ(t.rows(), 1);
    EXPECT_EQ(t.cell(2, 2), QString());
}
