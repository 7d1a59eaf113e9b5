/*
 * Drives the customer-service window through a fake server and checks three results: the lines
 * sent back, the rows in the grid and the message boxes raised. The fixture logs on, opens the
 * link and picks up the window the main form already holds. A test then usually feeds in a
 * CSCOGRPS line with reply(), edits through add() or the form's own handlers, and reads the answer
 * with lineAt(), whose number counts the lines sent since the test began. The picture tests also
 * run a real FTP server over a temporary folder and compare files byte for byte.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "CfxAppFixture.h"
#include "DebianFtpServer.h"
#include "KeepGrab.h"
#include "MissingPackage.h"
#include "ZorCFX_MDI/frmCustSvc.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/ZorSGrid.h"
#include "TestFiles.h"

namespace {

using Icon = ZorCfxAppWindows::Icon;

// Empty as long as no upload has succeeded, which is how the tests tell that a refused picture
// left no trace.
QString pictureSetting() { return platform::settings().get("Vantra", "Settings", "WebIMGrphx"); }

// The customer-service window after a log-on, with the link's connection open for the server's lines.
class CustSvcTest : public CfxAppTest {
protected:
    CustSvcTest() : CfxAppTest("127.0.0.53") {}
    frmCustSvc* form = nullptr;
    // work holds the files to be dropped and remote is the folder the FTP server writes into; both
    // are deleted with the fixture.
    QTemporaryDir work, remote;

    void SetUp() override {
        CfxAppTest::SetUp();
        // A skip or a failed ASSERT inside a called function returns from that function only, so
        // both have to be tested for here before going on.
        if (IsSkipped()) return;
        ASSERT_TRUE(work.isValid() && remote.isValid());
        ASSERT_TRUE(QDir().mkpath(frmMDI::StagingFolder()));
        loggedIn();
        openLink();
        if (HasFatalFailure()) return;
        form = qobject_cast<frmCustSvc*>(mdi->CustSvcForm);
        ASSERT_NE(form, nullptr);
    }

    // Sends the server's list as often as asked and waits until every copy has arrived.
    bool reply(const QString& line, int times = 1) {
        // The spy has to exist before the lines are pushed, or an early signal would go uncounted.
        QSignalSpy spy(mdi->ZorCfx1, &ZorCfx::RcvdCustomerServiceGroups);
        QString lines;
        for (int i = 0; i < times; ++i) lines += line + "\n";
        return push(lines, [&] { return spy.count() == times; });
    }
    void add(const QString& company, const QString& group) {
        form->txtCoName->setText(company);
        form->txtCoGroup->setText(group);
        form->btnAddGroup_Click();
    }
    // Rows count from 1, so 0 can mean "not found". Only the group is compared: with the same
    // group under two companies, the upper row is returned.
    int rowOf(const QString& group) const {
        for (int r = 1; r <= form->ZorSGrid2->Rows(); ++r)
            if (form->ZorSGrid2->CellText(r, 2) == group) return r;
        return 0;
    }
    QStringList rows() const {
        QStringList out;
        for (int r = 1; r <= form->ZorSGrid2->Rows(); ++r)
            out << form->ZorSGrid2->CellText(r, 1) + "/" + form->ZorSGrid2->CellText(r, 2);
        return out;
    }
    QString file(const QString& name, qint64 size) {
        const QString path = QDir(work.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray b(size, '\0');
        // The pattern makes neighbouring bytes differ (5, 18, 31, ...) and repeats after 251, so a
        // cut, shifted or zeroed copy does not compare equal to the source.
        for (qint64 i = 0; i < size; ++i) b[i] = char((i * 13 + 5) % 251);
        f.write(b);
        return path;
    }
    // The server's upload account on port 1958 of the fake server's address; null (and the test skips) when the
    // Debian FTP server cannot run here.
    std::unique_ptr<zortest::DebianFtpServer> serve(const QString& password, QString& skipped) {
        // The reason for a skip goes out through the parameter because GTEST_SKIP returns from the
        // function it stands in, so it must be used in the test body. The caller owns the server
        // and has to keep it until its checks are done.
        auto ftp = std::make_unique<zortest::DebianFtpServer>(remote.path(), ServerIP, 1958, "IM", password);
        if (ftp->missing) {
            zortest::missingPackage("pyftpdlib", "python3-pyftpdlib");
            skipped = "python3-pyftpdlib is missing";
        } else if (ftp->taken || ftp->port <= 0) {
            skipped = "the FTP server will not start on port 1958 here";
        } else {
            return ftp;
        }
        return nullptr;
    }
};

TEST_F(CustSvcTest, TheGroupsFromTheServerAreEditedAndSentWhole) {
    ASSERT_TRUE(reply("CSCOGRPS|1|ACME|SALES|"));
    EXPECT_TRUE(form->isHidden());   // a reply loads the window without showing it
    EXPECT_EQ(rows(), QStringList{"ACME/SALES"});

    add("ACME", "SUPPORT");
    EXPECT_EQ(lineAt("CSCOGRPS"), "CSCOGRPS|2|ACME|SALES|ACME|SUPPORT||||");
    EXPECT_TRUE(form->txtCoName->text().isEmpty() && form->txtCoGroup->text().isEmpty());

    // The pair differs from the stored one in case only and still counts as a duplicate.
    add("acme", "sales");
    add("ACME", "TECH SUPPORT");
    EXPECT_EQ(boxes->notes, (QStringList{"Company/Group Already Exists: Already have this Company and Group",
                                         "Group Name Error: Blank spaces not allowed in Group Name"}));
    EXPECT_EQ(boxes->iconOf[boxes->notes[0]], Icon::Exclamation);

    form->ZorSGrid2_DblClick(rowOf("SUPPORT"), 2);
    EXPECT_EQ(form->txtCoGroup->text(), "SUPPORT");
    form->btnDelete_Click();
    EXPECT_EQ(boxes->questions, QStringList{"Confirm Delete: Delete Company and Group ?"});
    EXPECT_EQ(lineAt("CSCOGRPS", 2), "CSCOGRPS|1|ACME|SALES||||");
    EXPECT_EQ(form->SelectedRow(), 0);

    // The same list twice is still the one list, and the next change sends no pair twice.
    ASSERT_TRUE(reply("CSCOGRPS|1|ACME|SALES|", 2));
    EXPECT_EQ(rows(), QStringList{"ACME/SALES"});
    add("ACME", "HELP");
    EXPECT_EQ(lineAt("CSCOGRPS", 3), "CSCOGRPS|2|ACME|SALES|ACME|HELP||||");
    // Three accepted changes gave three lines; neither the server's replies nor the refused pairs
    // added one.
    EXPECT_EQ(server.linesOf("CSCOGRPS").size(), 3);
}

TEST_F(CustSvcTest, ANewPairIsCheckedInTurnAndOnlyAnAcceptedOneIsSent) {
    ASSERT_TRUE(reply("CSCOGRPS|1|ACME|SALES|"));
    struct Case {
        const char* company;
        const char* group;
        const char* note;
        Icon icon;
    };
    // The order of the checks shows in the third case: both names contain a blank, yet the group's
    // note is the one raised.
    const Case refused[] = {
        {"", "SALES", "Company Name Please: Please Enter A Company Name", Icon::Question},
        {"ACME", "", "Group Name Please: Please Enter A Group Name like TECH. SUPPORT or SALES, etc.", Icon::Question},
        {"ACME CORP", "TECH SUPPORT", "Group Name Error: Blank spaces not allowed in Group Name", Icon::Question},
        {"ACME CORP", "SALES", "Company Name Error: Blank spaces not allowed in Company Name", Icon::Question},
        {"Acme", "Sales", "Company/Group Already Exists: Already have this Company and Group", Icon::Exclamation},
    };
    for (const Case& c : refused) {
        // Emptied each time round, so that the comparison below also proves that one refusal
        // raises a single note.
        boxes->notes.clear();
        add(c.company, c.group);
        ASSERT_EQ(boxes->notes, QStringList{c.note}) << c.company << "/" << c.group;
        EXPECT_EQ(boxes->iconOf[c.note], c.icon) << c.note;
        EXPECT_EQ(form->txtCoGroup->text(), c.group);   // the boxes keep what was typed
    }
    add("ACME", "TECH.SUPPORT");
    // The first line of the word is the accepted pair's: no refused one went out before it.
    EXPECT_EQ(lineAt("CSCOGRPS"), "CSCOGRPS|2|ACME|SALES|ACME|TECH.SUPPORT||||");
    EXPECT_EQ(rows(), (QStringList{"ACME/SALES", "ACME/TECH.SUPPORT"}));
}

TEST_F(CustSvcTest, DeleteRemovesThePairTheBoxesNameAndTellsTheServerOfThatPair) {
    ASSERT_TRUE(reply("CSCOGRPS|3|ACME|SALES|ACME|SUPPORT|BETA|HELP|"));
    ASSERT_EQ(rows(), (QStringList{"BETA/HELP", "ACME/SALES", "ACME/SUPPORT"}));   // sorted on the group

    // Nothing chosen, or a pair the grid does not hold: nothing is asked or removed.
    form->btnDelete_Click();
    // SALES exists, but under ACME: a match needs both the company and the group.
    form->txtCoName->setText("ZED");
    form->txtCoGroup->setText("SALES");
    form->btnDelete_Click();
    EXPECT_EQ(boxes->notes,
              QStringList(2, "Please Select Co/Group First: Dbl Click on Row to select Co/Group to delete"));
    EXPECT_TRUE(boxes->questions.isEmpty());

    // The boxes edited after the double-click name the pair that goes.
    form->ZorSGrid2_DblClick(rowOf("SALES"), 1);
    form->txtCoName->setText("beta");
    form->txtCoGroup->setText("help");
    // The answers are used up in order: the first delete is declined, the second confirmed.
    boxes->answers = {false, true};
    form->btnDelete_Click();   // No keeps it
    EXPECT_EQ(rows().size(), 3);
    form->btnDelete_Click();
    EXPECT_EQ(lineAt("CSCOGRPS"), "CSCOGRPS|2|ACME|SALES|ACME|SUPPORT||||");
    EXPECT_EQ(rows(), (QStringList{"ACME/SALES", "ACME/SUPPORT"}));
    EXPECT_EQ(form->SelectedRow(), 0);

    // A refill forgets the remembered row; deleting the last pair sends an empty list.
    form->ZorSGrid2_DblClick(2, 1);
    ASSERT_TRUE(reply("CSCOGRPS|1|ACME|SALES|"));
    EXPECT_EQ(form->SelectedRow(), 0);
    form->ZorSGrid2_DblClick(1, 1);
    form->btnDelete_Click();
    EXPECT_EQ(lineAt("CSCOGRPS", 2), "CSCOGRPS|0||||");
    EXPECT_EQ(form->ZorSGrid2->Rows(), 0);
}

TEST_F(CustSvcTest, TheServersListPutsAnOpenWindowAway) {
    mdi->SelectLine(27);
    ASSERT_FALSE(form->isHidden());
    ASSERT_TRUE(reply("CSCOGRPS|1|ACME|SALES|"));
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(rows(), QStringList{"ACME/SALES"});
}

TEST_F(CustSvcTest, ARowCountBeyondThePairsReceivedFillsOnlyThePairsReceived) {
    // The count field claims 99999999 pairs, but two follow; the fields present set the number of
    // rows.
    ASSERT_TRUE(reply("CSCOGRPS|99999999|ACME|SALES|BETA|HELP|"));
    EXPECT_EQ(rows(), (QStringList{"BETA/HELP", "ACME/SALES"}));
}

TEST_F(CustSvcTest, ADroppedPictureIsStagedUploadedAndThenRemembered) {
    QString skipped;
    auto ftp = serve("70915", skipped);
    if (!ftp) GTEST_SKIP() << skipped.toStdString();

    // One byte over the limit, which is 500000 bytes and not 500 times 1024.
    const QString tooLarge = file("big.png", 500001);
    form->Picture2_OLEDragDrop(tooLarge);
    EXPECT_EQ(boxes->notes, QStringList{"Max File Size Exceeded: File Size Exceeded - 500 Kb MAX Allowed"});
    EXPECT_TRUE(pictureSetting().isEmpty());

    boxes->notes.clear();
    const QString dropped = file("face.jpg", 500000);   // exactly the limit is taken
    form->Picture2_OLEDragDrop(dropped);
    platform::clock().advance(3000);
    EXPECT_TRUE(boxes->notes.isEmpty()) << boxes->notes.join("\n").toStdString();
    // The staged name is fixed and takes only its extension from the dropped file: face.jpg
    // becomes WebIMGrphx.jpg.
    const QString staged = QDir(frmMDI::StagingFolder()).filePath("WebIMGrphx.jpg");
    EXPECT_EQ(zortest::fileContents(staged), zortest::fileContents(dropped));
    EXPECT_EQ(zortest::fileContents(QDir(remote.path()).filePath("WebIMGrphx.jpg")), zortest::fileContents(dropped));
    // The setting keeps the path of the staged copy, not of the file that was dropped.
    EXPECT_EQ(pictureSetting(), staged);
    zortest::keepGrab(form, "ZorCfx_frmCustSvc");
}

TEST_F(CustSvcTest, ARefusedUploadIsReportedAndLeavesTheSettingAsItWas) {
    QString skipped;
    // The server is started with a different password from the one in the test above, so the
    // window's log-on is turned down.
    auto ftp = serve("another-password", skipped);
    if (!ftp) GTEST_SKIP() << skipped.toStdString();
    form->Picture2_OLEDragDrop(file("face.gif", 2048));
    ASSERT_EQ(boxes->notes.size(), 1);
    // Only the start is compared, since the rest of the note is the reason for the failure.
    EXPECT_TRUE(boxes->notes[0].startsWith("Upload failed: WebIMGrphx.gif could not be uploaded to the server: "))
        << boxes->notes[0].toStdString();
    EXPECT_TRUE(pictureSetting().isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(remote.path()).filePath("WebIMGrphx.gif")));
}

}  // namespace
