#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "BroadcastFixture.h"
#include "KeepGrab.h"
#include "ZorCFX_MDI/frmDeleteProfile.h"
#include "ZorCFX_MDI/frmSaveProfile.h"
#include "platform/SettingsStore.h"
#include "platform/cPSave.h"

namespace {

// Questions that stay open until the test answers them, as a person's boxes do.
class OpenQuestions : public FakeAppWindows {
public:
    std::deque<std::function<void(bool)>> pending;
    void Ask(const QString& text, const QString& title, std::function<void(bool yes)> answer) override {
        questions << title + ": " + text;
        pending.push_back(std::move(answer));
    }
    void answerAll(bool yes) {
        while (!pending.empty()) {
            auto answer = std::move(pending.front());
            pending.pop_front();
            answer(yes);
        }
    }
};

class ProfilesTest : public BroadcastFixture {
protected:
    void TearDown() override { platform::cPSave::setChooseHook({}); }

    // Opens the page's profile menu and chooses item `choice` (0: dismissed); keeps what the menu offered.
    void choose(int choice) {
        platform::cPSave::setChooseHook([this, choice](const platform::cPSave& m) {
            offered.clear();
            for (int i = 1; i <= m.Count(); ++i) {
                const auto item = m.ItemAt(i);
                offered << (item.heading ? "[" + item.caption + "]" : item.caption) + "/" + item.key + "/" +
                               QString::number(item.iconIndex);
            }
            return choice;
        });
        main->btnSave_Click();
    }
    void saveAs(const QString& name) {
        choose(1);
        auto* w = main->findChild<frmSaveProfile*>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isModal());
        EXPECT_EQ(w->lblCaption->text(), "Enter Name of Broadcast Profile to Save As");
        w->txtProfile->setText(name);
        zortest::keepGrab(w, "save_profile");
        w->Command1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString stored(const QString& key) { return platform::settings().get("Vantra", "Settings", key); }

    QStringList offered;
};

TEST_F(ProfilesTest, WithoutProfilesTheMenuOffersSaveAndClearOnly) {
    ASSERT_TRUE(main->SaveMenu);   // made at the start, owned by the main window
    EXPECT_EQ(main->SaveMenu->Owner(), mdi.get());
    choose(4);   // "No Saved Profiles" changes nothing
    EXPECT_EQ(offered, (QStringList{"Save Broadcast Profile/SAVE/0", "Clear Input Boxes/CLEAR/3",
                                    "[Existing Profiles]//-1", "No Saved Profiles/NO/-1"}));
    EXPECT_TRUE(main->optBroadCastPriority[2]->isChecked());
    EXPECT_TRUE(main->txtSubject->text().isEmpty());
}

TEST_F(ProfilesTest, ASavedRecordHoldsThePageAndTheMenuListsItsName) {
    fillPage();
    saveAs("Drill");
    EXPECT_EQ(stored("NProfiles"), "1");
    EXPECT_EQ(stored("BCP1"), "BCProfile|Drill|HIGH|ALLTEXT|00:24:00|Fire drill|Admin|admin@acme.com|"
                              "Leave now\r\nUse stairs|http://acme/info||||||\n");
    main->optStyle[1]->setChecked(true);
    saveAs("Drill");   // a name may repeat
    EXPECT_EQ(main->NProfiles, 2);
    EXPECT_TRUE(stored("BCP2").startsWith("BCProfile|Drill|HIGH|SENDWEB|"));
    choose(0);
    EXPECT_EQ(offered, (QStringList{"Save Broadcast Profile/SAVE/0", "Delete a Profile/DELETE/2",
                                    "Clear Input Boxes/CLEAR/3", "[Existing Profiles]//-1", "Drill//1",
                                    "Drill//1"}));
}

TEST_F(ProfilesTest, ChoosingAProfileFillsThePage) {
    fillPage();
    saveAs("Drill");
    main->optStyle[1]->setChecked(true);
    main->optBroadCastPriority[1]->setChecked(true);
    main->txtSubject->setText("Lunch");
    main->cmbDays->setEditText("1");
    main->cmbHrs->setEditText("5");
    main->cmbMins->setEditText("7");
    saveAs("Lunch");
    choose(3);   // "Clear Input Boxes" selects High, not the Low the page starts with
    EXPECT_TRUE(main->optBroadCastPriority[0]->isChecked());
    EXPECT_TRUE(main->optStyle[0]->isChecked());
    EXPECT_TRUE(main->optJustify[0]->isChecked());
    for (QLineEdit* box : {main->txtSubject, main->txtFromName, main->txtReturnEmail, main->txtMoreInfoHTMLLink})
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(main->txtBCastMessage->toPlainText().isEmpty());
    EXPECT_EQ(main->cmbHrs->currentText(), "00");

    choose(6);   // the second profile
    EXPECT_TRUE(main->optBroadCastPriority[1]->isChecked());
    EXPECT_TRUE(main->optStyle[1]->isChecked());
    EXPECT_EQ(main->txtSubject->text(), "Lunch");
    EXPECT_EQ(main->txtFromName->text(), "Admin");
    EXPECT_EQ(main->txtBCastMessage->toPlainText(), "Leave now\nUse stairs");
    EXPECT_EQ(main->txtMoreInfoHTMLLink->text(), "http://acme/info");
    choose(5);
    EXPECT_EQ(main->txtSubject->text(), "Fire drill");
    EXPECT_EQ(main->cmbHrs->currentText(), "24");
}

TEST_F(ProfilesTest, TheTimeToLiveLoadsBackFromItsTwoDigitPlaces) {
    const struct {
        const char* days;
        const char* hours;
        const char* minutes;
        QStringList loaded;
    } cases[] = {
        {"00", "24", "00", {"00", "24", "00"}},
        {"30", "23", "59", {"30", "23", "59"}},
        // Typed without leading zeros, the text is cut at the same places.
        {"1", "5", "7", {"1:", ":7", ":7"}},
        {"", "", "", {"::", "", "::"}},
    };
    for (const auto& c : cases) {
        main->cmbDays->setEditText(c.days);
        main->cmbHrs->setEditText(c.hours);
        main->cmbMins->setEditText(c.minutes);
        saveAs("TTL");
        choose(3);   // "Clear Input Boxes"
        choose(4 + main->NProfiles);
        EXPECT_EQ((QStringList{main->cmbDays->currentText(), main->cmbHrs->currentText(),
                               main->cmbMins->currentText()}),
                  c.loaded)
            << c.days << ":" << c.hours << ":" << c.minutes;
    }
}

TEST_F(ProfilesTest, ABarTypedIntoATextKeepsTheOtherFields) {
    fillPage();
    main->txtSubject->setText("Sales | Support");
    saveAs("A|B");
    main->txtSubject->clear();
    main->txtFromName->clear();
    choose(5);
    EXPECT_EQ(main->txtSubject->text(), QString("Sales ") + QChar(0xA6) + " Support");
    EXPECT_EQ(main->txtFromName->text(), "Admin");
    EXPECT_EQ(main->txtReturnEmail->text(), "admin@acme.com");
    choose(0);
    EXPECT_EQ(offered.value(4), QString("A") + QChar(0xA6) + "B//1");
}

TEST_F(ProfilesTest, DeleteRemovesTheEntryChosenEvenWhenNamesRepeat) {
    fillPage();
    for (const char* subject : {"first", "second", "third"}) {
        main->txtSubject->setText(subject);
        saveAs(QString(subject) == "third" ? "Other" : "Same");
    }
    choose(2);
    auto* w = main->findChild<frmDeleteProfile*>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isModal());
    ASSERT_EQ(w->List1->count(), 3);
    zortest::keepGrab(w, "delete_profile");
    w->List1->setCurrentRow(0);   // the first of the two "Same"
    boxes->answers = {false};
    w->List1_DblClick();
    EXPECT_EQ(stored("NProfiles"), "3");
    EXPECT_EQ(boxes->questions.value(0), "Delete Profile ?: Are you sure you want to delete this profile:\nSame ?");
    EXPECT_EQ(boxes->defaultNo, QStringList{boxes->questions.value(0)});   // Enter keeps the profile
    w->List1_DblClick();   // Yes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->findChild<frmDeleteProfile*>(), nullptr);
    EXPECT_EQ(stored("NProfiles"), "2");
    EXPECT_EQ(main->NProfiles, 2);
    EXPECT_TRUE(stored("BCP1").contains("|second|"));
    EXPECT_TRUE(stored("BCP2").contains("|third|"));
    // The record left behind under the old highest number is gone.
    EXPECT_FALSE(platform::settings().contains("Vantra", "Settings", "BCP3"));
    choose(0);
    EXPECT_EQ(offered.mid(4), (QStringList{"Same//1", "Other//1"}));

    // The last one only lowers the count.
    choose(2);
    w = main->findChild<frmDeleteProfile*>();
    ASSERT_NE(w, nullptr);
    w->List1->setCurrentRow(1);
    w->List1_DblClick();
    EXPECT_EQ(stored("NProfiles"), "1");
    EXPECT_TRUE(stored("BCP1").contains("|second|"));
    EXPECT_FALSE(platform::settings().contains("Vantra", "Settings", "BCP2"));
}

TEST_F(ProfilesTest, ASecondDoubleClickWhileTheQuestionIsOpenDeletesNothingMore) {
    fillPage();
    for (const char* subject : {"first", "second", "third"}) {
        main->txtSubject->setText(subject);
        saveAs(subject);
    }
    OpenQuestions open;
    auto* w = new frmDeleteProfile(*main, open, main);
    w->List1->addItems(main->ProfileNames());
    w->List1->setCurrentRow(0);
    w->List1_DblClick();
    w->List1->setCurrentRow(1);
    w->List1_DblClick();   // the first question is still open
    EXPECT_EQ(open.questions.size(), 1);
    open.answerAll(true);
    EXPECT_EQ(stored("NProfiles"), "2");
    EXPECT_TRUE(stored("BCP1").contains("|second|"));
    EXPECT_TRUE(stored("BCP2").contains("|third|"));

    // After a No the list takes a double-click again.
    w = new frmDeleteProfile(*main, open, main);
    w->List1->addItems(main->ProfileNames());
    w->List1->setCurrentRow(1);
    w->List1_DblClick();
    open.answerAll(false);
    w->List1_DblClick();
    EXPECT_EQ(open.questions.size(), 3);
    open.answerAll(true);
    EXPECT_EQ(stored("NProfiles"), "1");
    EXPECT_TRUE(stored("BCP1").contains("|second|"));
}

TEST_F(ProfilesTest, TheStoredCountIsHeldToTheRecordsThereAre) {
    fillPage();
    saveAs("One");
    saveAs("Two");
    struct Case {
        const char* count;
        int loaded;
    } cases[] = {{"10000000", 2}, {"3", 2}, {"-4", 0}, {"x", 0}, {"1", 1}, {"2", 2}};
    for (const Case& c : cases) {
        platform::settings().save("Vantra", "Settings", "NProfiles", c.count);
        QElapsedTimer opened;
        opened.start();
        main->Form_Load();
        EXPECT_EQ(main->NProfiles, c.loaded) << c.count;
        choose(0);
        EXPECT_EQ(offered.mid(4).size(), c.loaded) << c.count;
        EXPECT_LT(opened.elapsed(), 5000) << c.count;   // not one read per number up to the count
    }
    // A save after a count that was too large goes right after the records there are.
    platform::settings().save("Vantra", "Settings", "NProfiles", "10000000");
    main->Form_Load();
    saveAs("Three");
    EXPECT_EQ(stored("NProfiles"), "3");
    EXPECT_TRUE(stored("BCP3").contains("|Three|"));
}

// The child's part of the kill rounds below: saves and deletes profiles until it is killed, reporting each step
// that has returned on its output. Runs only when started by that test.
TEST(ProfileWriter, SavesAndDeletesUntilKilled) {
    if (qEnvironmentVariableIsEmpty("ZOR_PROFILE_WRITER")) GTEST_SKIP() << "started by the kill rounds only";
    frmMDI mdi(std::make_shared<FakeAppWindows>(), std::make_shared<FakeCfxWindows>());
    mdi.MDIForm_Load(QSize(1280, 1024));
    frmMain& main = *mdi.Main;
    int next = qEnvironmentVariableIntValue("ZOR_PROFILE_WRITER");
    for (;;) {
        main.NProfiles = frmMain::StoredProfileCount();
        if (next % 3 == 0 && main.NProfiles > 1) {
            main.DeleteBCastProfile(2);
        } else {
            main.txtSubject->setText("subject " + QString::number(next));
            main.SaveBCastProfile("P" + QString::number(next));
        }
        std::printf("%d\n", next++);
        std::fflush(stdout);
    }
}

// The steps the writer reported: its lines that are a number (the test runner writes its own lines too).
QList<int> stepsReported(const QByteArray& output) {
    QList<int> steps;
    for (const QByteArray& line : output.split('\n')) {
        bool number = false;
        const int step = line.trimmed().toInt(&number);
        if (number) steps.append(step);
    }
    return steps;
}

// A program killed at any point of a save or a delete leaves a menu that lists exactly the records stored: no
// duplicate, no "Unknown", each name with its own subject.
TEST(ProfileKillRounds, TheMenuMatchesTheStoredRecordsAfterEveryKill) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("ZOR_HOME");
    qputenv("ZOR_HOME", home.path().toUtf8());
    platform::resetSettings();
    auto* random = QRandomGenerator::global();
    int next = 1;
    for (int round = 0; round < 20; ++round) {
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZOR_PROFILE_WRITER", QString::number(next));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZOR_TEST_HOME", home.path());   // the writer works in this test's folders
        writer.setProcessEnvironment(env);
        writer.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=ProfileWriter.SavesAndDeletesUntilKilled"});
        ASSERT_TRUE(writer.waitForStarted());
        // Killed after some steps have returned, at a moment within the next one.
        const int steps = 1 + int(random->bounded(8));
        QByteArray output;
        while (stepsReported(output).size() < steps && writer.waitForReadyRead(20000))
            output += writer.readAllStandardOutput();
        const int done = int(stepsReported(output).size());
        ASSERT_GE(done, steps) << "the writer stopped: " << writer.readAllStandardError().toStdString();
        QThread::usleep(random->bounded(3000));
        writer.kill();
        writer.waitForFinished();
        output += writer.readAllStandardOutput();
        next = stepsReported(output).last() + 2;   // the step killed half-way may have been done

        platform::resetSettings();
        const platform::SettingsStore::Section stored = platform::settings().section("Vantra", "Settings");
        const int count = stored.get("NProfiles", "0").toInt();
        EXPECT_EQ(frmMain::StoredProfileCount(), count) << "round " << round;
        // A step has returned in every round, and a delete always leaves one: something is stored to check.
        EXPECT_GE(count, 1) << "round " << round;
        QSet<QString> names;
        for (int i = 1; i <= count; ++i) {
            const QStringList f = stored.get("BCP" + QString::number(i)).split('|');
            ASSERT_GE(f.size(), 6) << "round " << round << " record " << i;
            EXPECT_EQ(f[0], "BCProfile");
            EXPECT_FALSE(names.contains(f[1])) << "round " << round << ": " << f[1].toStdString() << " twice";
            names.insert(f[1]);
            EXPECT_EQ(f[5], "subject " + f[1].mid(1)) << "round " << round;
        }
    }
    platform::resetSettings();
    qputenv("ZOR_HOME", oldHome);
}

}  // namespace
