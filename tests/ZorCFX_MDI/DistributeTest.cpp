#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "CfxAppFixture.h"
#include "DebianFtpServer.h"
#include "KeepGrab.h"
#include "MissingPackage.h"
#include "ZorCFX_MDI/GridFill.h"
#include "ZorCFX_MDI/PrintFile.h"
#include "ZorCFX_MDI/frmDistribute.h"
#include "ZorCFX_MDI/modZorCfx.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"
#include "platform/ZorSGrid.h"
#include "TestFiles.h"

namespace {

TEST(SplitAtComma, FieldsAreTheTextsBetweenTheCommas) {
    const struct {
        const char* line;
        QStringList fields;
    } cases[] = {
        {"Ann,Lee,ann@acme.com,annie", {"Ann", "Lee", "ann@acme.com", "annie"}},
        {"Ann,Lee,ann@acme.com,annie,extra", {"Ann", "Lee", "ann@acme.com", "annie", "extra"}},
        {"Ann", {"Ann"}},
        {"", {""}},
        {" Ann , Lee ", {" Ann ", " Lee "}},   // no trimming
        {"Ann,,,", {"Ann", "", "", ""}},
        {"\"Lee, Ann\",x", {"\"Lee", " Ann\"", "x"}},   // no quoting
    };
    for (const auto& c : cases) {
        const CfxList fields = modZorCfx::SplitAtComma(c.line);
        EXPECT_EQ(fields.count(), c.fields.size()) << c.line;
        for (int i = 1; i <= c.fields.size(); ++i) EXPECT_EQ(fields[i], c.fields[i - 1]) << c.line;
        EXPECT_TRUE(fields[c.fields.size() + 1].isEmpty());   // a field that is missing reads as empty
    }
}

// The distribution window of a logged-on program, with the e-mail server set and a folder for people lists.
class DistributeTest : public CfxAppTest {
protected:
    DistributeTest() : CfxAppTest("127.0.0.42") {}
    frmDistribute* w = nullptr;
    QTemporaryDir work, remote;

    void SetUp() override {
        CfxAppTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(start());
        loggedIn();
        w = qobject_cast<frmDistribute*>(mdi->DistributeForm);
        ASSERT_NE(w, nullptr);
        main->txtEmailServer->setText("mail.acme.com");
    }
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(work.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    void drop(const QByteArray& bytes) {
        w->picPeople_OLEDragDrop(file("people.txt", bytes));
        ASSERT_TRUE(zortest::waitFor([this] { return !w->Fill->Running(); }));
    }
    QStringList row(int r) const {
        QStringList cells;
        for (int c = 1; c <= 4; ++c) cells << w->ZorSGrid1->CellText(r, c);
        return cells;
    }
    // Everything "Go !!" asks for, with invitations.
    void fillIn() {
        drop("Ann,Lee,ann@acme.com,annie\r\nBob,Ray,bob@acme.com,bobby\r\n");
        w->txtDeptName->setText("Sales East");
        w->cmbMessengerType->setCurrentIndex(0);
        w->cmbMessengerType_Click();
        w->txtFromName->setText("Admin");
        w->txtFromEmailAddress->setText("admin@acme.com");
        w->txtSubject->setText("Your messenger");
        w->txtBody->setPlainText("Hello,\nplease install it.");
        w->chkAutoAdd->setChecked(true);
    }
};

TEST_F(DistributeTest, APeopleListFillsTheFourColumns) {
    drop("Ann,Lee,ann@acme.com,annie,fifth\r\n"   // the fifth field is dropped
         "Cher\r\n"                               // no comma: the first column only
         "\r\n"                                   // an empty line: an empty row
         "Bob,Ray\n"                              // a bare line feed ends a line too; missing fields stay empty
         "Zoë,Ünal,zoe@acme.com,zo\r"             // written as UTF-8; a bare carriage return ends a line
         "Tom,Oz,tom@acme.com,tom");               // the last line needs no end
    ASSERT_EQ(w->ZorSGrid1->Rows(), 6);
    EXPECT_EQ(row(1), (QStringList{"Ann", "Lee", "ann@acme.com", "annie"}));
    EXPECT_EQ(row(2), (QStringList{"Cher", "", "", ""}));
    EXPECT_EQ(row(3), (QStringList{"", "", "", ""}));
    EXPECT_EQ(row(4), (QStringList{"Bob", "Ray", "", ""}));
    EXPECT_EQ(row(5), (QStringList{"Zoë", "Ünal", "zoe@acme.com", "zo"}));
    EXPECT_EQ(row(6), (QStringList{"Tom", "Oz", "tom@acme.com", "tom"}));
    EXPECT_EQ(w->lblMany->text(), "6");

    // A list saved in the Windows code page reads as well, and replaces the one before.
    drop(QByteArray("Ren\xe9,Roy,rene@acme.com,ren\r\n"));
    ASSERT_EQ(w->ZorSGrid1->Rows(), 1);
    EXPECT_EQ(row(1)[0], "René");
    EXPECT_EQ(w->lblMany->text(), "1");

    w->Command1_Click();   // "Clear"
    EXPECT_EQ(w->ZorSGrid1->Rows(), 0);
    EXPECT_EQ(w->lblMany->text(), "0");
}

TEST_F(DistributeTest, AFileThatCannotBeReadIsTold) {
    drop("Ann,Lee,ann@acme.com,annie\r\n");
    w->picPeople_OLEDragDrop(QDir(work.path()).filePath("missing.txt"));
    EXPECT_EQ(boxes->notes, QStringList{"File Input Error: File Read/Input Error\n\nSee Example Person List File"});
    EXPECT_EQ(boxes->iconOf[boxes->notes[0]], ZorCfxAppWindows::Icon::Exclamation);
    EXPECT_EQ(w->ZorSGrid1->Rows(), 0);
    EXPECT_EQ(w->lblMany->text(), "0");
}

TEST_F(DistributeTest, TheDownloadLinkFollowsTheMessengerChosen) {
    const struct {
        const char* port;
        int type;
        const char* link;
    } cases[] = {
        {"1957", 0, "http://127.0.0.42:1957/ChatDeckPlain.htm"},
        {"1957", 1, "http://127.0.0.42:1957/ChatDeckCare.htm"},
        {"80", 2, "http://127.0.0.42/ChatDeckWeb.htm"},
        {"80", 3, ""},   // "Ombrix App." has no page
    };
    for (const auto& c : cases) {
        modZorCfx::state().WebPortNumber = c.port;
        w->txtLink->setText("typed");
        w->cmbMessengerType->setCurrentIndex(c.type);
        w->cmbMessengerType_Click();
        EXPECT_EQ(w->txtLink->text(), c.link) << c.type;
    }
    // A type typed in by hand leaves the link as it is.
    w->txtLink->setText("http://downloads.acme.com/im");
    w->cmbMessengerType->setEditText("Other");
    w->cmbMessengerType_Click();
    EXPECT_EQ(w->txtLink->text(), "http://downloads.acme.com/im");
    // Typed and entered, it stays out of the list; a listed type typed and entered counts as chosen.
    QTest::keyClick(w->cmbMessengerType->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->cmbMessengerType->count(), 4);
    EXPECT_EQ(w->txtLink->text(), "http://downloads.acme.com/im");
    w->cmbMessengerType->setEditText("ChatDeckWeb");
    QTest::keyClick(w->cmbMessengerType->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->txtLink->text(), "http://127.0.0.42/ChatDeckWeb.htm");
}

TEST_F(DistributeTest, GoChecksEachEntryInTurn) {
    QFile::remove(frmDistribute::UploadPath());   // left by an earlier print or submission
    // Only an empty box counts as no e-mail server; what is typed there is the settings page's to judge.
    main->txtEmailServer->setText(" ");
    w->btnGO_Click();
    EXPECT_EQ(boxes->notes, QStringList{"No People in List: No People in List"});
    main->txtEmailServer->clear();
    // Each step: what "Go !!" then says, and what fills that gap for the next step.
    const struct {
        QString note;
        std::function<void()> mend;
    } steps[] = {
        {"No Email Server Specified: No Email Server Specified\nSee Email Server Settings",
         [&] { main->txtEmailServer->setText("mail.acme.com"); }},
        {"No People in List: No People in List", [&] { drop("Ann,Lee,ann@acme.com,annie\r\n"); }},
        {"No Dept. Specified: No Department Specified.\nPlease associated this people list with a Department Name.",
         [&] { w->txtDeptName->setText("Sales"); }},
        {"No Messenger Type Specified: No Messenger Type Specified.\nPlease specify which Messenger these people "
         "should download.",
         [&] {
             w->cmbMessengerType->setCurrentIndex(3);   // "Ombrix App.": no link
             w->cmbMessengerType_Click();
         }},
        {"No Download Link Specified: No Download Link Specified.\nPlease specify a download link to include in the "
         "invitation email.\n\nTo use the Zor-X Server as an FTP server,\nsee Help Link Distribute Messengers.",
         [&] { w->txtLink->setText("http://downloads.acme.com/im"); }},
        {"No From Name Specified: No From Name Specified.\nPlease specify who this invitation email is from.",
         [&] { w->txtFromName->setText("Admin"); }},
        {"No From Email Address Specified: No From Email Address Specified.\nPlease specify who this invitation "
         "email is from.",
         [&] { w->txtFromEmailAddress->setText("admin@acme.com"); }},
        {"No Subject Specified: No Subject Specified.\nPlease specify a subject for this invitation email.",
         [&] { w->txtSubject->setText("Hi"); }},
        {"No Email Body Specified: No Email Body Specified.\nPlease specify an Email Body for this invitation email.",
         [&] { w->txtBody->setPlainText("Body"); }},
    };
    for (const auto& step : steps) {
        boxes->notes.clear();
        w->btnGO_Click();
        ASSERT_EQ(boxes->notes, QStringList{step.note});
        EXPECT_EQ(boxes->iconOf[step.note], ZorCfxAppWindows::Icon::Information);
        EXPECT_TRUE(boxes->questions.isEmpty());
        step.mend();
    }

    // All is there: without "Auto Add" the first question is asked, and No stops before anything is written.
    boxes->notes.clear();
    boxes->answers = {false};
    w->btnGO_Click();
    EXPECT_TRUE(boxes->notes.isEmpty());
    ASSERT_EQ(boxes->questions.size(), 1);
    EXPECT_EQ(boxes->questions[0],
              "Submit ?: Proceed without Auto Add Feature for this People List ?\nIf you proceed, invitation emails "
              "will be sent to\nthe people on this list, but they will not be\nautomatically added to each other's "
              "contact lists.");
    // Yes to it, No to the second.
    boxes->answers = {true, false};
    w->btnGO_Click();
    ASSERT_EQ(boxes->questions.size(), 3);
    EXPECT_EQ(boxes->questions[2], "Submit ?: Submit Inviation Emails for Batch Sending ?");
    // With "Auto Add" only the second question is asked.
    w->chkAutoAdd->setChecked(true);
    boxes->answers = {false};
    w->btnGO_Click();
    ASSERT_EQ(boxes->questions.size(), 4);
    EXPECT_EQ(boxes->questions[3], "Submit ?: Submit Inviation Emails for Batch Sending ?");
    EXPECT_FALSE(QFile::exists(frmDistribute::UploadPath()));
    EXPECT_EQ(mdi->UploadWindow, nullptr);   // nothing went up
}

TEST_F(DistributeTest, WithoutInvitationsTheirBoxesAreGreyedAndMayStayEmpty) {
    drop("Ann,Lee,ann@acme.com,annie\r\n\r\n");
    w->txtDeptName->setText("sales");
    w->cmbMessengerType->setCurrentIndex(0);
    w->cmbMessengerType_Click();
    w->txtSubject->setText("kept");
    w->chkDoNotInvite->click();
    for (QWidget* box : std::initializer_list<QWidget*>{w->txtFromName, w->txtFromEmailAddress, w->txtSubject,
                                                        w->txtBody}) {
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 192, 192));
    }
    EXPECT_EQ(w->PeopleListLines(),
              (QStringList{"<FromName></FromName>", "<FromEmail></FromEmail>", "<Subject>kept</Subject>", "<Body>", "",
                           "</Body>", "<DeptName>SALES</DeptName>", "<MessengerType>ChatDeckPlain</MessengerType>",
                           "<DownloadLink>http://127.0.0.42:1957/ChatDeckPlain.htm</DownloadLink>",
                           "<AutoAdd>0</AutoAdd>", "<SendInvitations>0</SendInvitations>", "<PList>",
                           "Ann,Lee,ann@acme.com,annie", ",,,", "</PList>,</PList>,</PList>,</PList>"}));
    // The checks pass without the invitation; the two questions come, the second answered No.
    boxes->answers = {true, false};
    w->btnGO_Click();
    EXPECT_TRUE(boxes->notes.isEmpty()) << boxes->notes.join("\n").toStdString();
    EXPECT_EQ(boxes->questions.size(), 2);

    w->chkDoNotInvite->click();
    EXPECT_TRUE(w->txtBody->isEnabled());
    EXPECT_EQ(w->txtBody->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
}

TEST_F(DistributeTest, TheListArrivesAtTheServersUploadAccountByteForByte) {
    auto ftp = std::make_unique<zortest::DebianFtpServer>(remote.path(), ServerIP, 1958, "IM", "70915");
    if (ftp->missing) zortest::missingPackage("pyftpdlib", "python3-pyftpdlib");
    if (ftp->missing || ftp->taken || ftp->port <= 0) GTEST_SKIP() << "no FTP server on port 1958 here";
    fillIn();
    w->chkAutoAdd->setChecked(false);
    PrintFile::Write("PList.txt", {"printed before"});
    w->btnGO_Click();   // both questions answered Yes
    platform::clock().advance(0);
    EXPECT_TRUE(boxes->notes.isEmpty()) << boxes->notes.join("\n").toStdString();
    EXPECT_EQ(boxes->questions.size(), 2);
    const QByteArray expected =
        "<FromName>Admin</FromName>\r\n"
        "<FromEmail>admin@acme.com</FromEmail>\r\n"
        "<Subject>Your messenger</Subject>\r\n"
        "<Body>\r\n"
        "Hello,\r\n"
        "please install it.\r\n"
        "</Body>\r\n"
        "<DeptName>SALES EAST</DeptName>\r\n"
        "<MessengerType>ChatDeckPlain</MessengerType>\r\n"
        "<DownloadLink>http://127.0.0.42:1957/ChatDeckPlain.htm</DownloadLink>\r\n"
        "<AutoAdd>0</AutoAdd>\r\n"
        "<SendInvitations>1</SendInvitations>\r\n"
        "<PList>\r\n"
        "Ann,Lee,ann@acme.com,annie\r\n"
        "Bob,Ray,bob@acme.com,bobby\r\n"
        "</PList>,</PList>,</PList>,</PList>\r\n";
    EXPECT_EQ(zortest::fileContents(QDir(remote.path()).filePath("PList.txt")), expected);
    // The submitted list replaces the printed one in the program's folder, for the user only.
    const QString local = QDir(platform::programFolder()).filePath("PList.txt");
    EXPECT_EQ(zortest::fileContents(local), expected);
    EXPECT_EQ(QFile::permissions(local) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    // The window keeps what it holds for the next submission.
    EXPECT_EQ(w->ZorSGrid1->Rows(), 2);
    EXPECT_EQ(w->txtDeptName->text(), "Sales East");
}

TEST_F(DistributeTest, ASubmissionWhileAnUploadRunsIsToldAndLeavesThatUploadAlone) {
    auto ftp = std::make_unique<zortest::DebianFtpServer>(remote.path(), ServerIP, 1958, "IM", "70915");
    if (ftp->missing) zortest::missingPackage("pyftpdlib", "python3-pyftpdlib");
    if (ftp->missing || ftp->taken || ftp->port <= 0) GTEST_SKIP() << "no FTP server on port 1958 here";
    fillIn();   // with "Auto Add": one question each
    // A second "Go !!" and a print while the first list is still going up.
    bool again = false;
    QTimer::singleShot(0, w, [&] {
        again = mdi->Uploading();
        w->txtDeptName->setText("Other");
        w->btnGO_Click();
        w->btnPrint_Click();
    });
    w->btnGO_Click();
    ASSERT_TRUE(again);
    EXPECT_EQ(boxes->notes,
              (QStringList{"Upload failed: PList.txt was not uploaded: another upload is still under way.",
                           "Print: PList.txt was not printed: the people list is still being uploaded."}));
    const QByteArray sent = zortest::fileContents(QDir(remote.path()).filePath("PList.txt"));
    EXPECT_TRUE(sent.contains("<DeptName>SALES EAST</DeptName>")) << sent.toStdString();
    EXPECT_EQ(zortest::fileContents(frmDistribute::UploadPath()), sent);

    // Once it is up, the print writes the file again.
    QStringList opened;
    platform::setOpenURLHook([&](const QString& a) { opened << a; });
    w->btnPrint_Click();
    platform::setOpenURLHook({});
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(boxes->notes.size(), 2);
    EXPECT_TRUE(zortest::fileContents(frmDistribute::UploadPath()).startsWith("Ann, Lee, ann@acme.com, annie\r\n"));
}

TEST_F(DistributeTest, AFailedUploadIsTold) {
    modZorCfx::state().RemoteIPAddress = "127.0.0.43";   // no FTP server there
    fillIn();
    w->btnGO_Click();
    platform::clock().advance(0);
    ASSERT_EQ(boxes->notes.size(), 1);
    EXPECT_TRUE(boxes->notes[0].startsWith("Upload failed: PList.txt could not be uploaded to the server"))
        << boxes->notes[0].toStdString();
}

TEST_F(DistributeTest, PrintWritesTheReviewedList) {
    drop("Ann,Lee,ann@acme.com,annie\r\nCher\r\n");
    QStringList opened;
    platform::setOpenURLHook([&](const QString& a) { opened << a; });
    w->btnPrint_Click();
    w->Label3_Click(0);   // the words beside "Click Here" do nothing
    w->Label3_Click(1);   // "Click Here": the example list
    platform::setOpenURLHook({});
    const QString printed = QDir(platform::programFolder()).filePath("PList.txt");
    EXPECT_EQ(zortest::fileContents(printed), QByteArray("Ann, Lee, ann@acme.com, annie\r\nCher, , , \r\n"));
    const QString example = QDir(platform::programFolder()).filePath("ExamplePeopleList.txt");
    EXPECT_EQ(opened, (QStringList{QUrl::fromLocalFile(QFileInfo(printed).canonicalFilePath()).toString(),
                                   QUrl::fromLocalFile(QFileInfo(example).canonicalFilePath()).toString()}));

    // The example is a list the window reads.
    w->picPeople_OLEDragDrop(example);
    ASSERT_TRUE(zortest::waitFor([this] { return !w->Fill->Running(); }));
    EXPECT_GT(w->ZorSGrid1->Rows(), 0);
    EXPECT_FALSE(w->ZorSGrid1->CellText(1, 3).isEmpty());

    // The user's copy, once changed, opens as it is.
    {
        QFile own(example);
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("Eve,Ng,eve@acme.com,eve\r\n");
    }
    w->Label3_Click(1);
    EXPECT_EQ(zortest::fileContents(example), QByteArray("Eve,Ng,eve@acme.com,eve\r\n"));
}

TEST_F(DistributeTest, DepartmentNamesFromTheServerAccumulate) {
    mdi->ZorCfx1->ConnectToServer(ServerIP, 1959);
    ASSERT_TRUE(server.waitForConnection());
    ASSERT_TRUE(push("PLIST_GRPS|2|SALES|SUPPORT|\n", [this] { return w->lstDeptNames->count() == 2; }));
    EXPECT_TRUE(w->isHidden());
    // A later reply adds its names after those listed; nothing takes an entry out.
    ASSERT_TRUE(push("PLIST_GRPS|3|SALES|SUPPORT|TECH|\n", [this] { return w->lstDeptNames->count() == 5; }));
    QStringList names;
    for (int i = 0; i < w->lstDeptNames->count(); ++i) names << w->lstDeptNames->item(i)->text();
    EXPECT_EQ(names, (QStringList{"SALES", "SUPPORT", "SALES", "SUPPORT", "TECH"}));

    fillIn();
    w->cmbMessengerType->setCurrentIndex(2);
    w->cmbMessengerType_Click();
    mdi->ShowForm(w);
    zortest::keepGrab(w, "frmDistribute");
}

}  // namespace
