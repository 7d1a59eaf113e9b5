// The contact list's load and save, look-ups, adding, per-contact options and removal.
#include "BuddyRowsFixture.h"

#include "QtPrinters.h"

using BuddyListTest = BuddyRowsFixture;

// A load rewrites each record but the waiting one as OFFLINE, fills it up to thirty fields and
// then groups the rows, so w@x moves from the middle to the end. The rewritten records are also
// saved, which is why the store matches the row afterwards.
TEST_F(BuddyListTest, LoadTakesEveryoneButWaitingContactsOfflineWithThirtyFields) {
    storeList({rec("AVAIL", "a@x", "Al"), "AUTH|w@x|W|||\n", "DND|b@x|B|L|Bee|False|Im Ignoring you|||\n"});
    engine->GetBuddysFromRegistry();
    ASSERT_EQ(n(), 3);
    EXPECT_EQ(emails(), (QStringList{"a@x", "b@x", "w@x"}));
    EXPECT_EQ(field(0, 1), "OFFLINE");
    EXPECT_EQ(field(1, 1), "OFFLINE");
    EXPECT_EQ(record(2), "AUTH|w@x|W|||\n");
    EXPECT_EQ(BuddyRecord(record(1)).range(1, 7),
              (QStringList{"OFFLINE", "b@x", "B", "L", "Bee", "False", "Im Ignoring you"}));
    EXPECT_TRUE(record(1).endsWith("||||\n"));
    // The list for the link has an empty entry before each address, so two contacts make four
    // entries.
    EXPECT_EQ(record(1).count('|'), 32);   // thirty fields, each closed, then two more
    // The waiting contact is not handed to the link.
    EXPECT_EQ(engine->contacts().BuddyEmailList(), (QStringList{"", "a@x", "", "b@x"}));
    EXPECT_EQ(stored("Buddy0"), record(0));
}

// The full record comes first so that any value carried over between records would show as "v" in
// the short one, which has fifteen fields. Fields 16 to 30 must read empty, and field 14 shows
// that the short record's own values stay in place.
TEST_F(BuddyListTest, AShortRecordLoadsWithEmptyFieldsWhateverTheOneBeforeHeld) {
    QStringList full(30, "v");
    full[0] = "OFFLINE";
    full[1] = "full@x";
    storeList({BuddyRecord::Join(full, 2), "OFFLINE|short@x|S|T|Sh|False|m|True|True|s|False|l||1.2.3.4|2.1|||\n"});
    engine->GetBuddysFromRegistry();
    const int shortRow = engine->FindBuddy("short@x");
    ASSERT_GE(shortRow, 0);
    for (int f = 16; f <= 30; ++f) EXPECT_EQ(field(shortRow, f), "") << f;
    EXPECT_EQ(field(shortRow, 14), "1.2.3.4");
}

// The stored count is text and may be anything. Text that is no number and negative numbers load
// nothing, and larger counts stop at 100. The store holds 110 records, so a missing limit would
// show as more than 100 rows.
TEST_F(BuddyListTest, LoadKeepsTheStoredCountWithinTheList) {
    struct Case {
        QString count;
        int loaded;
    };
    const Case cases[] = {{"0", 0}, {"-3", 0}, {"abc", 0}, {"", 0}, {"2", 2}, {"150", 100}, {"70000", 100}};
    for (const Case& c : cases) {
        QStringList records;
        for (int i = 0; i < 110; ++i) records << rec("OFFLINE", QString("c%1@x").arg(i));
        storeList(records);
        // This replaces the count that storeList wrote. The list is cleared next, so that n()
        // tells what this load did and not the one before.
        store().save("ZorXKLD", "Settings", "NBuddys", c.count);
        engine->contacts().clear();
        engine->GetBuddysFromRegistry();
        EXPECT_EQ(n(), c.loaded) << c.count.toStdString();
    }
    // A hundred rows loaded, the rows beyond stay empty and out of sight.
    EXPECT_TRUE(engine->BuddyFrame[100]->isHidden());
    EXPECT_EQ(record(100), "");
}

// A load that finds a count of zero empties the list but does not rearrange the rows, so the old
// caption stays in sight. Arranging an empty list, by contrast, hides the rows.
TEST_F(BuddyListTest, ACountOfZeroLeavesTheRowsAsTheyWere) {
    setList({rec("AVAIL", "a@x", "Al")});
    storeList({}, "0");
    engine->GetBuddysFromRegistry();
    EXPECT_EQ(n(), 0);
    EXPECT_EQ(engine->Buddy[0]->text(), "Al");
    EXPECT_FALSE(engine->BuddyFrame[0]->isHidden());
}

// The marker shows whether a write took place. Saving and arranging an unchanged list both leave
// it, and changing an option just marks the list as changed. The next save then writes all
// records, so the marker in Buddy1 goes although b itself did not change.
TEST_F(BuddyListTest, SaveWritesNothingWhenTheListIsUnchanged) {
    storeList({rec("OFFLINE", "a@x"), rec("OFFLINE", "b@x")});
    engine->GetBuddysFromRegistry();
    // Changed behind the engine's back: an unchanged list does not write over it.
    store().save("ZorXKLD", "Settings", "Buddy1", "marker");
    engine->SaveBuddys();
    engine->ArrangeBuddys();
    EXPECT_EQ(stored("Buddy1"), "marker");
    // A change writes the count and every record.
    engine->SetBuddyProperties("a@x", "TRUE", "", "", "", "", "", "", "", "", "", "", "");
    EXPECT_EQ(stored("Buddy1"), "marker");   // options are saved with the next save
    engine->SaveBuddys();
    EXPECT_EQ(stored("NBuddys"), "2");
    EXPECT_EQ(BuddyRecord(stored("Buddy1"))(2), "b@x");
    EXPECT_EQ(BuddyRecord(stored("Buddy0"))(6), "TRUE");
}

TEST_F(BuddyListTest, FindBuddyIgnoresLetterCase) {
    setList({rec("OFFLINE", "Ann@Ex.net"), rec("OFFLINE", "bob@ex.net")});
    EXPECT_EQ(engine->FindBuddy("ann@ex.NET"), 0);
    EXPECT_EQ(engine->FindBuddy("BOB@EX.NET"), 1);
    EXPECT_EQ(engine->FindBuddy("carl@ex.net"), -1);
    EXPECT_EQ(engine->FindBuddy(""), -1);
}

// The nick "NickNameBox" counts as no nick, so the caption becomes the address. With both names
// empty the last name takes the address too. The two default sounds land in fields 10 and 12.
TEST_F(BuddyListTest, ANewContactTakesTheDefaultsOfANewRow) {
    engine->setDefaultPopUpMessageSoundFile("n.wav");
    engine->setDefaultLogonSoundFile("c.wav");
    engine->AddBuddy("OFFLINE", "a@x", "NickNameBox", "", "");
    ASSERT_EQ(n(), 1);
    EXPECT_EQ(record(0), "OFFLINE|a@x||a@x|a@x|False|Im Ignoring you|True|True|n.wav|False|c.wav||||\n");
    EXPECT_EQ(engine->Buddy[0]->text(), "a@x");
    EXPECT_EQ(key(0), "a@x");
    EXPECT_EQ(stored("NBuddys"), "1");
    engine->AddBuddy("AUTH", "w@x", "Wes", "W", "");
    EXPECT_EQ(field(1, 4), "");   // a first name given: the last name stays empty
    EXPECT_TRUE(shows(1, engine->AuthImage));
}

// Letter case is ignored and the word is stored in capitals, but "AVAIL " with its trailing space
// is refused. The list is cleared on each pass, because the same address would otherwise be an
// update and not an addition.
TEST_F(BuddyListTest, AddTakesOnlyTheFiveStateWords) {
    struct Case {
        QString state;
        QString stored;   // empty: nothing added
    };
    const Case cases[] = {{"avail", "AVAIL"}, {"Away", "AWAY"}, {"dnd", "DND"}, {"OFFLINE", "OFFLINE"},
                          {"auth", "AUTH"}, {"BUSY", ""}, {"AVAIL ", ""}, {"", ""}};
    for (const Case& c : cases) {
        engine->contacts().clear();
        engine->AddBuddy(c.state, "a@x", "Al", "", "");
        if (c.stored.isEmpty()) {
            EXPECT_EQ(n(), 0) << c.state.toStdString();
        } else {
            ASSERT_EQ(n(), 1) << c.state.toStdString();
            EXPECT_EQ(field(0, 1), c.stored);
        }
    }
}

// The address is matched without regard to letter case, and the record then takes the new
// spelling. State and names are replaced, the options in fields 6 to 20 stay, and later fields are
// dropped. "Annie" is already the row's caption, so "NewNick" is not taken.
TEST_F(BuddyListTest, AddingAnAddressInOtherLettersUpdatesThatContact) {
    QStringList f;
    for (int i = 1; i <= 30; ++i) f << QString("f%1").arg(i);
    f[0] = "OFFLINE";
    f[1] = "ann@ex.net";
    f[4] = "Annie";
    setList({BuddyRecord::Join(f, 2), rec("OFFLINE", "bob@ex.net")});
    engine->AddBuddy("AVAIL", "ANN@EX.NET", "NewNick", "Ann", "Lee");
    ASSERT_EQ(n(), 2);
    const BuddyRecord r(record(0));
    EXPECT_EQ(r.range(1, 5), (QStringList{"AVAIL", "ANN@EX.NET", "Ann", "Lee", "Annie"}));   // the caption wins
    EXPECT_EQ(r.range(6, 20), BuddyRecord(BuddyRecord::Join(f, 2)).range(6, 20));
    EXPECT_EQ(r(21), "");
    EXPECT_EQ(stored("Buddy0"), record(0));
    // A request to be authorised never takes a contact on the list back to waiting.
    const QString before = record(0);
    engine->AddBuddy("AUTH", "ann@ex.net", "x", "y", "z");
    EXPECT_EQ(record(0), before);
}

// A bar ends a field and a line feed ends a record, so neither may enter through a name. The bar
// becomes a broken bar, and each carriage return or line feed becomes one space, which makes two
// for "\r\n". Field 6 reading "False" proves that nothing has shifted.
TEST_F(BuddyListTest, NamesWithBarsOrLineBreaksKeepTheRecordsShape) {
    engine->AddBuddy("OFFLINE", "a@x", "Al|Pal", "An\nn", "Le\r\ne");
    const BuddyRecord r(record(0));
    EXPECT_EQ(r(3), "An n");
    EXPECT_EQ(r(4), "Le  e");
    EXPECT_EQ(r(5), QString("Al") + QChar(0x00A6) + "Pal");
    EXPECT_EQ(r(6), "False");
}

// The look-up has to come before the limit check. Otherwise a waiting contact that accepts could
// not be updated on a full list, and the box would appear a second time.
TEST_F(BuddyListTest, AtTheLimitOnlyANewContactIsRefused) {
    QStringList records;
    for (int i = 0; i < 100; ++i) records << rec("AUTH", QString("c%1@x").arg(i));
    setList(records);
    engine->AddBuddy("OFFLINE", "new@x", "N", "", "");
    EXPECT_EQ(n(), 100);
    EXPECT_EQ(engine->FindBuddy("new@x"), -1);
    ASSERT_EQ(windows.shown.size(), 1);
    EXPECT_EQ(windows.shown[0], "MsgBox(OK,Cannot Add to Contact List,Cannot Add Contact To List\rYou've reached 100 "
                                "Limit\r\rPlease Remove Some Contacts First)");
    // A waiting contact that accepts is updated, at 100 as below it.
    engine->AddBuddy("OFFLINE", "c7@x", "", "Cy", "");
    EXPECT_EQ(field(engine->FindBuddy("c7@x"), 1), "OFFLINE");
    EXPECT_EQ(windows.shown.size(), 1);
}

// The box does not hold up the program, so rows can change before the answer comes, and a row
// number kept from before would point at another contact. The answer looks up new@x again and,
// finding it there, updates it instead of adding it twice: 100 - 1 + 1 = 100.
TEST_F(BuddyListTest, TheLimitBoxsAnswerFindsTheContactAgainByAddress) {
    QStringList records;
    for (int i = 0; i < 100; ++i) records << rec("OFFLINE", QString("c%1@x").arg(i));
    setList(records);
    windows.holdAnswers = true;
    engine->AddBuddy("AVAIL", "new@x", "N", "First", "");
    // While the box is open a contact goes and the new one comes, on another row.
    engine->RemoveBuddyRow("c0@x");
    engine->AddBuddy("OFFLINE", "new@x", "N", "", "");
    const int row = engine->FindBuddy("new@x");
    ASSERT_GE(row, 0);
    EXPECT_EQ(field(row, 3), "");
    ASSERT_TRUE(windows.answer("Cannot Add to Contact List", MsgBoxAnswer::OK));
    const int after = engine->FindBuddy("new@x");
    EXPECT_EQ(field(after, 1), "AVAIL");
    EXPECT_EQ(field(after, 3), "First");
    EXPECT_EQ(n(), 100);
}

// An empty argument means leave the field alone. The paging values are the exception: they go by
// the provider. Without one, "url" and "id" are ignored; with "Prov", fields 18 to 20 are written
// together, so the empty url clears field 19.
TEST_F(BuddyListTest, OptionsChangeOnlyTheFieldsGiven) {
    QStringList f;
    for (int i = 1; i <= 30; ++i) f << QString("f%1").arg(i);
    f[1] = "a@x";
    setList({BuddyRecord::Join(f, 2)});
    const BuddyRecord before(record(0));
    engine->SetBuddyProperties("a@x", "TRUE", "", "", "", "", "", "", "", "url", "id", "", "");
    const BuddyRecord after(record(0));
    EXPECT_EQ(after(6), "TRUE");
    for (int i = 1; i <= 30; ++i) {
        if (i != 6) {
            EXPECT_EQ(after(i), before(i)) << i;   // paging values without a provider stay
        }
    }
    EXPECT_TRUE(struck(0));
    engine->SetBuddyProperties("a@x", "FALSE", "busy|now", "", "", "", "", "", "Prov", "", "77", "App\r\n", "Dev");
    const BuddyRecord third(record(0));
    EXPECT_FALSE(struck(0));
    EXPECT_EQ(third(7), QString("busy") + QChar(0x00A6) + "now");
    EXPECT_EQ(third.range(18, 20), (QStringList{"Prov", "", "77"}));
    EXPECT_EQ(third(16), "App  ");
    EXPECT_EQ(third(17), "Dev");
    // Options leave the fields after 20 in place, where adding the address again would drop them.
    EXPECT_EQ(third(30), "f30");
    // The key compares exactly.
    engine->SetBuddyProperties("A@X", "TRUE", "", "", "", "", "", "", "", "", "", "", "");
    EXPECT_EQ(BuddyRecord(record(0))(6), "FALSE");
}

// MenuBuddyIndex receives the row that was found, 1 for b whatever the letter case, or -1 when the
// address is not on the list. Saving writes the new count and the records below it but deletes no
// old key, so the count alone decides how far a load reads.
TEST_F(BuddyListTest, RemovingARowLeavesTheOldLastKeyInTheStore) {
    storeList({rec("OFFLINE", "a@x", "A"), rec("OFFLINE", "b@x", "B"), rec("OFFLINE", "c@x", "C")});
    engine->GetBuddysFromRegistry();
    engine->RemoveBuddyRow("B@X");
    EXPECT_EQ(engine->contacts().MenuBuddyIndex, 1);
    EXPECT_EQ(emails(), (QStringList{"a@x", "c@x"}));
    EXPECT_EQ(stored("NBuddys"), "2");
    EXPECT_EQ(BuddyRecord(stored("Buddy1"))(2), "c@x");
    EXPECT_EQ(BuddyRecord(stored("Buddy2"))(2), "c@x");   // left; the next load reads two
    engine->RemoveBuddyRow("nobody@x");
    EXPECT_EQ(engine->contacts().MenuBuddyIndex, -1);
    EXPECT_EQ(n(), 2);
    engine->RemoveBuddyRow("a@x");
    engine->RemoveBuddyRow("c@x");
    EXPECT_EQ(n(), 0);
    EXPECT_EQ(stored("NBuddys"), "0");
}
