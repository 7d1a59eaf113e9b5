#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "LineCutter.h"

TEST(LineCutter, CutsByTheLineFeedRules) {
    const struct {
        const char* why;
        QString chunk;
        QStringList lines;
    } cases[] = {
        {"two lines with bare line feeds", "A|1|||\nB|2|||\n", {"A|1|||", "B|2|||"}},
        {"CR LF inside a chunk belongs to the line", "A|1|||\r\nB|2|||\n", {"A|1|||\r\nB|2|||"}},
        {"CR LF at the end ends the line, keeping the CR", "A|1|||\r\n", {"A|1|||\r"}},
        {"empty line", "\n", {""}},
    };
    for (const auto& c : cases) {
        LineCutter cutter;
        EXPECT_EQ(cutter.feed(c.chunk), c.lines) << c.why;
        EXPECT_FALSE(cutter.hasPending()) << c.why;
    }
}

TEST(LineCutter, ALineSplitAnywhereArrivesOnceAndWhole) {
    const QString text = "BUDDYMSG|hello there|me@x.org|||\nIMHERE|a|b|||\n";
    for (int cut = 0; cut <= text.size(); ++cut) {
        LineCutter cutter;
        QStringList lines = cutter.feed(text.left(cut));
        lines += cutter.feed(text.mid(cut));
        EXPECT_EQ(lines, (QStringList{"BUDDYMSG|hello there|me@x.org|||", "IMHERE|a|b|||"})) << "cut at " << cut;
    }
}

TEST(LineCutter, ClearDropsTheTailAndOverlongLinesAreDiscarded) {
    LineCutter cutter;
    cutter.feed("half a li");
    cutter.clear();
    EXPECT_EQ(cutter.feed("NEXT|||\n"), QStringList{"NEXT|||"});

    const QString huge(LineCutter::MaxPending + 10, u'x');
    EXPECT_TRUE(cutter.feed(huge).isEmpty());
    EXPECT_FALSE(cutter.hasPending());
    EXPECT_EQ(cutter.feed("still the long one\nOK|||\n"), QStringList{"OK|||"});
}

// Line feeds are looked for several characters at a time: lines of every length, each ended by LF or joined
// to the next by CR LF, are cut as the rules say wherever the breaks fall.
TEST(LineCutter, CutsAtEveryLineFeedWhereverItStands) {
    for (int length = 0; length <= 20; ++length) {
        for (int joinEvery = 2; joinEvery <= 4; ++joinEvery) {
            QString chunk;
            QStringList lines{""};
            for (int k = 0; k < 6; ++k) {
                const QString text(length + k, QChar(u'a' + k));
                chunk += text;
                lines.last() += text;
                if (k % joinEvery == joinEvery - 1 && k < 5) {   // CR LF inside the chunk: the line goes on
                    chunk += "\r\n";
                    lines.last() += "\r\n";
                } else {
                    chunk += "\n";
                    if (k < 5) lines << "";
                }
            }
            LineCutter cutter;
            EXPECT_EQ(cutter.feed(chunk), lines) << chunk.toStdString();
            EXPECT_FALSE(cutter.hasPending());
        }
    }
}

// The strings of lines already handed out are written over only once their taker has let them go: what it
// keeps, a line or the whole list, reads the same after any later chunk.
TEST(LineCutter, LinesTheTakerKeepsStayAsTheyWere) {
    LineCutter cutter;
    const QStringList keptList = cutter.feed("first line|||\nsecond|||\n");
    const QString keptLine = cutter.feed("third one|||\nfourth|||\n").first();
    QString heldWhileCutting;   // a line of 40 taken from its list, then held through the shorter and longer ones
    for (const int length : {0, 3, 12, 40, 5, 200, 1, 60}) {
        const QString x(length, u'x'), y(length + 1, u'y');
        const QStringList lines = cutter.feed(x + "\n" + y + "\r\n" + x + "\n" + (length % 2 ? "" : y + "\n"));
        const QStringList expected = length % 2 ? QStringList{x, y + "\r\n" + x} : QStringList{x, y + "\r\n" + x, y};
        EXPECT_EQ(lines, expected) << length;
        if (length == 40) heldWhileCutting = lines.first();
    }
    EXPECT_EQ(heldWhileCutting, QString(40, u'x'));
    EXPECT_EQ(keptList, (QStringList{"first line|||", "second|||"}));
    EXPECT_EQ(keptLine, "third one|||");
}
