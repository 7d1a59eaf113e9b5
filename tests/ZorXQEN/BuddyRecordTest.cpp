/*
 * Checks the text form in which a contact is kept: fields closed by bars, numbered from 1, with a
 * line feed at the end. A record starts from New, is changed by Updated, and passes through Loaded
 * when it is read back, which fills it up to thirty fields. IsLoadedOffline recognises the result
 * of that last step, and StateWord and Group settle which state words count. No engine or window
 * is needed, since each call works on text alone.
 */
#include <gtest/gtest.h>

#include "BuddyRecord.h"
#include "QtPrinters.h"

// The full record is read first, so a value kept between two records would turn up in the short
// one. Field 0 lies before the first field and reads empty too.
TEST(BuddyRecordTest, MissingFieldsReadEmptyWhateverTheRecordBeforeHeld) {
    const BuddyRecord full(BuddyRecord::Join(QStringList(30, "x"), 2));
    EXPECT_EQ(full(30), "x");
    const BuddyRecord shortOne("AVAIL|a@b.c|||\n");
    EXPECT_EQ(shortOne(2), "a@b.c");
    EXPECT_EQ(shortOne(3), "");
    EXPECT_EQ(shortOne(30), "");
    EXPECT_EQ(shortOne(0), "");
}

// Thirty closed fields and two more bars make 32 bars, also for an empty text: one after OFFLINE,
// 29 for the empty fields, then two. A waiting record comes back unchanged and is not filled up.
TEST(BuddyRecordTest, LoadKeepsWaitingContactsAndTakesEveryoneElseOffline) {
    struct Case { QString stored, loaded; };
    const QString tail15 = "|||||||||||||||";   // fields 16 to 30 empty
    const Case cases[] = {
        {"AUTH|w@x.y|W|||\n", "AUTH|w@x.y|W|||\n"},
        {"AVAIL|a@b.c|A|B|Al|False|Im Ignoring you|True|True|n.wav|False|c.wav||1.2.3.4|2.1|||\n",
         "OFFLINE|a@b.c|A|B|Al|False|Im Ignoring you|True|True|n.wav|False|c.wav||1.2.3.4|2.1|" + tail15 + "||\n"},
        {"", "OFFLINE|" + QString(29, '|') + "||\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuddyRecord::Loaded(c.stored), c.loaded) << c.stored.toStdString();
        const BuddyRecord r(BuddyRecord::Loaded(c.stored));
        EXPECT_EQ(r(BuddyRecord::Email), BuddyRecord(c.stored)(2));
    }
}

// The quick test for "already offline as loaded" agrees with writing the record offline field by field.
TEST(BuddyRecordTest, ALoadedOfflineRecordIsToldWithoutCuttingIt) {
    // The slow way to the same answer: joining thirty fields gives 29 bars, and three more with
    // the line feed complete the ending. A record counts as loaded offline when this rewriting
    // leaves it as it was.
    const auto offlineAsWritten = [](const QString& text) {
        QStringList fields = BuddyRecord(text).range(1, BuddyRecord::MaxFields);
        fields[0] = "OFFLINE";
        return fields.join('|') + "|||\n";
    };
    const QString loaded =
        BuddyRecord::Loaded("AVAIL|a@b.c|A|B|Al|False|Im Ignoring you|True|True|n.wav|False|c.wav||1.2.3.4|2.1|||\n");
    struct Case { QString text; bool offline; };
    // Most cases damage the loaded text in one place. "OFFLINE" has seven letters, so mid(7) keeps
    // all that follows the state word. In the last case 4 + 25 bars put the x in field 30, which
    // shows that the final field may hold a value.
    const Case cases[] = {
        {loaded, true},
        {BuddyRecord::Loaded(""), true},
        {"AVAIL" + loaded.mid(7), false},                      // online
        {"offline" + loaded.mid(7), false},                    // a state word not as written
        {loaded.left(loaded.size() - 1), false},               // no line feed
        {loaded.chopped(4) + "||||\n", false},                 // a thirty-first field
        {loaded.chopped(5) + "|||\n", false},                  // the thirtieth field cut off: one bar short
        {"OFFLINE|a@b.c|||\n", false},                         // a short record
        {"OFFLINE|a@b.c|A|B|Al" + QString(25, '|') + "x|||\n", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuddyRecord::IsLoadedOffline(c.text), c.offline) << c.text.toStdString();
        EXPECT_EQ(BuddyRecord::IsLoadedOffline(c.text), offlineAsWritten(c.text) == c.text) << c.text.toStdString();
        if (c.offline) {
            EXPECT_EQ(BuddyRecord::Loaded(c.text), c.text);
        }
    }
}

// A new record stops after its twelfth field and is not filled up to thirty; the fields beyond
// read empty until a load adds them.
TEST(BuddyRecordTest, NewContactTakesTheDefaultsOfANewRow) {
    EXPECT_EQ(BuddyRecord::New("OFFLINE", "a@b.c", "", "a@b.c", "Al", "n.wav", "c.wav"),
              "OFFLINE|a@b.c||a@b.c|Al|False|Im Ignoring you|True|True|n.wav|False|c.wav||||\n");
}

TEST(BuddyRecordTest, AnUpdateKeepsTheOptionsUpToTwentyAndDropsTheRest) {
    QStringList f;
    for (int i = 1; i <= 30; ++i) f << QString("f%1").arg(i);
    const BuddyRecord r(BuddyRecord::Join(f, 2));
    const BuddyRecord u(r.Updated("AVAIL", "A@B.C", "First", "Last", "Nick"));
    EXPECT_EQ(u.range(1, 5), (QStringList{"AVAIL", "A@B.C", "First", "Last", "Nick"}));
    EXPECT_EQ(u.range(6, 20), r.range(6, 20));
    EXPECT_EQ(u(21), "");
    EXPECT_EQ(u(23), "");
    EXPECT_TRUE(u.text().endsWith("f20||||\n"));
}

// Adding refuses an unknown word with an empty result, while grouping must put each contact
// somewhere and falls back to OFFLINE. The second argument of StateWord decides whether AUTH is
// accepted.
TEST(BuddyRecordTest, StateWordsAndGroups) {
    struct Case { QString word; QString asAdded; QString group; };
    const Case cases[] = {
        {"avail", "AVAIL", "AVAIL"}, {"Away", "AWAY", "AWAY"}, {"DND", "DND", "DND"},
        {"offline", "OFFLINE", "OFFLINE"}, {"auth", "AUTH", "AUTH"},
        {"", "", "OFFLINE"}, {"BUSY", "", "OFFLINE"}, {"AVAIL ", "", "OFFLINE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuddyRecord::StateWord(c.word, true), c.asAdded) << c.word.toStdString();
        EXPECT_EQ(BuddyRecord(c.word + "|a@b.c|||\n").Group(), c.group) << c.word.toStdString();
    }
    EXPECT_EQ(BuddyRecord::StateWord("AUTH", false), "");
}
