#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "CfxAppFixture.h"
#include "KeepGrab.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "platform/Form.h"

namespace {

// The server's general properties of the examples: the top menu, adding allowed, FTP port 1958.
const QString ServerProperties =
    "GENPROPS|1|TRUE|TRUE|FALSE|FALSE|TRUE|TRUE|FALSE||FALSE|FALSE||||||1|1958|||||||||||||||";

// The line the page sends: the twelve values, then other settings 1 and 2 and 28 empty ones.
QString propertiesLine(const QString& twelve, const QString& other1, const QString& other2) {
    return "GENPROPS|" + twelve + "|" + other1 + "|" + other2 + "|" + QString(28, u'|') + "|||";
}

class GeneralPropertiesTest : public CfxAppTest {
protected:
    int filled = 0;   // general-properties replies handled

    void SetUp() override {
        CfxAppTest::SetUp();
        if (IsSkipped()) return;
        QObject::connect(mdi->ZorCfx1, &ZorCfx::RcvdGeneralProperties, main, [this] { ++filled; });
        loggedIn();
    }
    void receive(const QString& line) {
        if (server.connectionCount() == 0) openLink();
        const int before = filled;
        ASSERT_TRUE(push(line + "\n", [&] { return filled > before; }));
    }
    // Which inner frames of the menu-style page are shown: top menu, bottom buttons, no menus.
    QString shownStyleFrames() const {
        return QString(main->frameMenuStyle->isHidden() ? "-" : "T") +
               (main->frameDefaultControlButtons->isHidden() ? "-" : "B") + (main->frameNoMenu->isHidden() ? "-" : "N");
    }
    // Field k of a line, the command word being field 1.
    static QString field(const QString& line, int k) { return line.split(u'|').value(k - 1); }
};

}  // namespace

TEST_F(GeneralPropertiesTest, TheServersPropertiesFillThePagesAndAMenuStyleSendsTheWholeRecord) {
    receive(ServerProperties);
    EXPECT_EQ(modZorCfx::state().CurrentMenuStyle, "1");
    EXPECT_TRUE(main->optControlButtons[1]->isChecked());
    EXPECT_EQ(shownStyleFrames(), "T--");
    EXPECT_TRUE(main->chkShowChangeUser->isChecked());
    EXPECT_TRUE(main->chkBroadcastsEnabled->isChecked());
    EXPECT_FALSE(main->chkEnableWireless->isChecked());
    EXPECT_FALSE(main->chkShowEmailSectionInPreferences->isChecked());
    EXPECT_TRUE(main->chkShowProfileSection->isChecked());
    EXPECT_FALSE(main->chkShowUserNameSearchOnly->isChecked());
    EXPECT_TRUE(main->chkAllowAddBuddys->isChecked());
    EXPECT_FALSE(main->chkIncludeClientSearchURL->isHidden());
    EXPECT_TRUE(main->optFTPPortNo[0]->isChecked());
    EXPECT_TRUE(main->Picture8->isHidden());
    EXPECT_EQ(modZorCfx::state().FTPPortNumber, "1958");

    // The fill sent nothing: the first line at the server is the one of this choice.
    main->optControlButtons[2]->click();
    EXPECT_EQ(shownStyleFrames(), "--N");
    EXPECT_EQ(lineAt("GENPROPS"), propertiesLine("2|TRUE|TRUE|FALSE|FALSE|TRUE|TRUE|FALSE||FALSE|FALSE", "1", "1958"));
    EXPECT_EQ(server.lines().size(), 1) << server.lines().join("\n").toStdString();
}

TEST_F(GeneralPropertiesTest, EveryControlOfTheRecordFeedsItsField) {
    main->optControlButtons[0]->click();
    EXPECT_EQ(shownStyleFrames(), "-B-");
    EXPECT_EQ(lineAt("GENPROPS"), propertiesLine("0|FALSE|FALSE|FALSE|FALSE|FALSE|TRUE|FALSE||FALSE|FALSE", "1", "1958"));
    struct Case {
        const char* name;
        std::function<void()> change;
        int field;
        QString value;
    };
    const QList<Case> cases = {
        {"change user", [&] { main->chkShowChangeUser->click(); }, 3, "TRUE"},
        {"broadcasts", [&] { main->chkBroadcastsEnabled->click(); }, 4, "TRUE"},
        {"e-mail section", [&] { main->chkShowEmailSectionInPreferences->click(); }, 6, "TRUE"},
        {"profile", [&] { main->chkShowProfileSection->click(); }, 7, "TRUE"},
        {"user-name search", [&] { main->chkShowUserNameSearchOnly->click(); }, 9, "TRUE"},
        {"trailer",
         [&] {
             main->txtShowUserNameSearchOnly->setText("acme.com");
             main->txtShowUserNameSearchOnly_LostFocus();
         },
         10, "acme.com"},
        {"header page", [&] { main->chkShowHeaderGIF->click(); }, 11, "TRUE"},
        {"adding", [&] { main->chkAllowAddBuddys->click(); }, 13, "0"},
        {"top menu", [&] { main->optControlButtons[1]->click(); }, 2, "1"},
    };
    int nth = 1;
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(field(lineAt("GENPROPS", ++nth), c.field), c.value) << c.name;
    }
    // Wireless delivery and the quick page are sent by their own pages' clicks; this record reads them.
    main->chkEnableWireless->setChecked(true);
    main->chkIncludeNews->setChecked(true);
    main->chkShowChangeUser->click();
    const QString last = lineAt("GENPROPS", ++nth);
    EXPECT_EQ(field(last, 5), "TRUE");
    EXPECT_EQ(field(last, 12), "TRUE");
    EXPECT_EQ(field(last, 8), "TRUE");   // the multi-send window is always on
}

TEST_F(GeneralPropertiesTest, ClearingAddingHidesTheSearchControls) {
    main->chkAllowAddBuddys->click();
    EXPECT_TRUE(main->chkIncludeClientSearchURL->isHidden());
    EXPECT_TRUE(main->lblClientSearchText->isHidden());
    EXPECT_TRUE(main->txtClientSearchText->isHidden());
    EXPECT_EQ(field(lineAt("GENPROPS"), 13), "0");
    main->chkAllowAddBuddys->click();
    EXPECT_FALSE(main->txtClientSearchText->isHidden());
    EXPECT_EQ(field(lineAt("GENPROPS", 2), 13), "1");
}

TEST_F(GeneralPropertiesTest, FTPPort21DropsThePortFromTheInstallerLinksAndIsUsedForUploads) {
    main->SetInstallerLinks(true);
    main->optFTPPortNo[1]->click();
    EXPECT_FALSE(main->Picture8->isHidden());
    EXPECT_EQ(main->lblDownloadLinks[1]->text(), "ftp://127.0.0.21/ChatDeckPlain_Install.exe");
    EXPECT_EQ(main->lblDownloadLinks[2]->text(), "ftp://127.0.0.21/ChatDeckCare_Install.exe");
    EXPECT_EQ(main->lblDownloadLinks[3]->text(), "ftp://127.0.0.21/ChatDeckWeb_Install.exe");
    const QString line = lineAt("GENPROPS");
    EXPECT_EQ(field(line, 14), "21");
    for (int k = 15; k <= 42; ++k) EXPECT_EQ(field(line, k), "") << k;
    EXPECT_EQ(modZorCfx::state().FTPPortNumber, "21");
    EXPECT_EQ(modZorCfx::FTPPort(), "21");

    main->optFTPPortNo[0]->click();
    EXPECT_TRUE(main->Picture8->isHidden());
    EXPECT_EQ(main->lblDownloadLinks[1]->text(), "ftp://127.0.0.21:1958/ChatDeckPlain_Install.exe");
    EXPECT_EQ(field(lineAt("GENPROPS", 2), 14), "1958");
}

TEST_F(GeneralPropertiesTest, BeforeTheSettingsAreLoadedChoicesChangeThePageButSendNothing) {
    modZorCfx::state().SettingsLoaded = false;
    main->optFTPPortNo[1]->click();
    main->optControlButtons[2]->click();
    main->chkShowChangeUser->click();
    EXPECT_FALSE(main->Picture8->isHidden());
    EXPECT_EQ(main->lblDownloadLinks[1]->text(), "ftp://127.0.0.21/ChatDeckPlain_Install.exe");
    EXPECT_EQ(shownStyleFrames(), "--N");
    EXPECT_EQ(modZorCfx::state().CurrentMenuStyle, "2");
    EXPECT_EQ(modZorCfx::state().FTPPortNumber, "");   // set only with a record sent or received

    modZorCfx::state().SettingsLoaded = true;
    main->chkShowProfileSection->click();
    const QString first = lineAt("GENPROPS");
    EXPECT_EQ(first, propertiesLine("2|TRUE|FALSE|FALSE|FALSE|TRUE|TRUE|FALSE||FALSE|FALSE", "1", "21"));
    EXPECT_EQ(server.lines(), QStringList{first});
}

TEST_F(GeneralPropertiesTest, RepliesWithOtherValues) {
    // No menu style, adding off and another FTP port.
    receive("GENPROPS||FALSE|FALSE|TRUE|TRUE|FALSE|TRUE|TRUE|acme.com|TRUE|TRUE||||||0|21|||||||||||||||");
    EXPECT_EQ(modZorCfx::state().CurrentMenuStyle, "0");   // an empty style reads as the bottom buttons
    EXPECT_TRUE(main->optControlButtons[0]->isChecked());
    EXPECT_EQ(shownStyleFrames(), "-B-");
    EXPECT_TRUE(main->chkEnableWireless->isChecked());
    EXPECT_TRUE(main->chkShowUserNameSearchOnly->isChecked());
    EXPECT_EQ(main->txtShowUserNameSearchOnly->text(), "acme.com");
    EXPECT_FALSE(main->chkAllowAddBuddys->isChecked());
    EXPECT_TRUE(main->txtClientSearchText->isHidden());
    EXPECT_TRUE(main->optFTPPortNo[1]->isChecked());
    EXPECT_FALSE(main->Picture8->isHidden());
    EXPECT_EQ(modZorCfx::state().FTPPortNumber, "21");
    // The header and news switches follow the client settings, not this reply.
    EXPECT_FALSE(main->chkShowHeaderGIF->isChecked());
    EXPECT_FALSE(main->chkIncludeNews->isChecked());

    // A style the page does not know leaves the option and the frames alone.
    receive("GENPROPS|7|TRUE|TRUE|FALSE|FALSE|TRUE|TRUE|FALSE||FALSE|FALSE||||||1|1958|||||||||||||||");
    EXPECT_EQ(modZorCfx::state().CurrentMenuStyle, "7");
    EXPECT_TRUE(main->optControlButtons[0]->isChecked());
    EXPECT_EQ(shownStyleFrames(), "-B-");
    EXPECT_TRUE(server.lines().isEmpty());
}

TEST_F(GeneralPropertiesTest, TheSearchPagesLongCaptionsReadAsGivenAndTakeAClickOnEveryLine) {
    const std::pair<QCheckBox*, QString> longCaptions[] = {
        {main->chkAllowAddBuddys,
         "  Allow end user to look-up and add new             contacts to their buddy list"},
        {main->chkAutoLaunchAllUsersPage,
         "Add menu item immediately launches browser to All User's Page and bypasses look-up alternatives"},
    };
    modZorCfx::state().SettingsLoaded = false;   // only the box is looked at here
    for (const auto& [box, text] : longCaptions) {
        EXPECT_EQ(box->text(), text);
        // A click on the end of the caption's last line ticks or clears the box as a click on its square does.
        const bool before = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() - 3));
        EXPECT_NE(box->isChecked(), before) << text.toStdString();
    }
    main->chkIncludeClientSearchURL->click();   // shows the second box with its caption
    platform::Form::place(main->frameOtherUsers, 20, 60, 6555, 7955);   // where the page list puts it
    main->frameOtherUsers->show();
    zortest::keepGrab(main->frameOtherUsers, "ZorCfx_SearchingOtherUsers");
}
