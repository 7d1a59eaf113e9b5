#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "FieldArray.h"
#include "ZorWire.h"

// Fields are views into the line they were cut from: whatever the caller then does with its string, the
// fields a handler reads, now or after a wait, are the ones the line had.
TEST(FieldArray, FieldsStayThoseOfTheLineWhateverBecomesOfItsString) {
    QString line = QStringLiteral("BUDDYMSG|hello there|me@x.org|||\n");
    line.detach();   // a heap string of its own, as arrived lines are
    const FieldArray f = ZorWire::SplitToArray(line);
    const FieldArray kept = f;
    const QStringView text = f.view(2);

    line[9] = u'J';   // written in place: only a string that shares its data is copied first
    EXPECT_EQ(f(2), "hello there");
    EXPECT_EQ(text, u"hello there");
    line = QString(line.size(), u'#');
    line.clear();
    for (const FieldArray* a : {&f, &kept}) {
        EXPECT_EQ(a->count(), 5);
        EXPECT_EQ((*a)(1), "BUDDYMSG");
        EXPECT_EQ(a->view(3), u"me@x.org");
        EXPECT_EQ(a->range(2, 4), (QStringList{"hello there", "me@x.org", ""}));
    }
}

TEST(FieldArray, ViewsReadAsTheFieldsDo) {
    const FieldArray f = ZorWire::SplitToArray("LOOKUP||x|||tail");
    for (int i = -1; i <= 7; ++i) EXPECT_EQ(f.view(i), f(i)) << i;
    EXPECT_TRUE(f.view(0).isEmpty());
    EXPECT_TRUE(f.view(6).isEmpty());   // "tail" follows the last bar: no field
    EXPECT_EQ(f.count(), 5);
}

TEST(FieldArray, ItemsGivenWholeStayWhole) {
    const FieldArray f(QStringList{"a|b", "", "c,d"});
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(f.view(1), u"a|b");
    EXPECT_EQ(f(2), "");
    EXPECT_EQ(f.items(), (QStringList{"a|b", "", "c,d"}));
    EXPECT_EQ(FieldArray(QStringList{}).count(), 0);
}

// The cut looks at several characters at once where the text is long enough: separators at every place in
// and across those blocks, and right at the end, give the same fields as a plain split.
TEST(FieldArray, CutsAtEverySeparatorWhereverItStands) {
    for (int length = 0; length <= 40; ++length) {
        for (int every = 1; every <= 10; ++every) {
            QString line, list;
            for (int p = 0; p < length; ++p) {
                const bool cut = p % every == every - 1;
                line += cut ? u'|' : QChar(u'a' + p % 26);
                list += cut ? u',' : QChar(u'a' + p % 26);
            }
            QStringList fields = line.split(u'|');
            fields.removeLast();   // the text after the last "|" is no field
            const FieldArray f = ZorWire::SplitToArray(line);
            EXPECT_EQ(f.items(), fields) << line.toStdString();
            EXPECT_EQ(f.count(), fields.size()) << line.toStdString();
            EXPECT_EQ(FieldArray::split(list, u',', FieldArray::Tail::IsField).items(), list.split(u',')) << list.toStdString();
        }
    }
}

// A range holds exactly the fields asked for: those the line lacks read as null texts, as they do one by one.
TEST(FieldArray, RangesHoldExactlyTheFieldsAskedFor) {
    const FieldArray f = ZorWire::SplitToArray("A|B||D|||\n");
    const QStringList r = f.range(0, 9);
    ASSERT_EQ(r.size(), 10);
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(r[i], f(i)) << i;
        EXPECT_EQ(r[i].isNull(), f(i).isNull()) << i;
    }
    EXPECT_TRUE(f.range(5, 4).isEmpty());
    EXPECT_EQ(f.range(4, 100).size(), 97);
}

// Lines of more fields than the inline room, written over one another as a contact's record is: each array
// reads its own line's fields, and (under the leak checker) none of their positions is left behind.
TEST(FieldArray, LongLinesWrittenOverOneAnotherKeepTheirOwnFields) {
    auto line = [](const QString& word) {
        QStringList fields;
        for (int i = 1; i <= 40; ++i) fields << word + QString::number(i);
        return fields.join(u'|') + u'|';
    };
    FieldArray f = ZorWire::SplitToArray(line("a"));
    f = ZorWire::SplitToArray(line("b"));
    FieldArray g = ZorWire::SplitToArray(line("c"));
    g = std::move(f);
    f = ZorWire::SplitToArray("x|y|");
    EXPECT_EQ(g.count(), 40);
    EXPECT_EQ(g(40), "b40");
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f(2), "y");
}
