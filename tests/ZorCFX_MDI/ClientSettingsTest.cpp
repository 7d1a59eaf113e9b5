/*
 * Checks the client-settings line in both directions: a CLNTSETS line from the server fills the
 * pages, and a change on a page sends the whole line back. The tests address a value by its
 * position between the bars, using withValue() to build an expected line and value() to read one.
 * receive() pushes a reply and waits until the fixture's counter shows that it was handled.
 * Filling must send nothing, so several tests make one change afterwards and require its line to
 * be the first at the server.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "CfxAppFixture.h"
#include "ZorCFX_MDI/ColorBox.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "platform/Shell.h"

namespace {

const QString Six = QString(QChar(6));
const QString Bar = QString(QChar(0x00A6));   // what a "|" inside a value becomes

// The server's client settings of the examples: search on, a red side bar, web port 1957.
const QString ServerSettings =
    "CLNTSETS|Y||Find People||0||http://x/sb|255|255|Zor Delivery|N|1|Y|Welcome friend|DV-ZOR|Join us|"
    "http://x/get|N||http://x/help|N||||||1957||||||||||||0||||";

// The line with value k (1 to 39) replaced.
QString withValue(const QString& line, int k, const QString& value) {
    // The word CLNTSETS is element 0 after the split, so value k sits at index k without any
    // offset. The line must have at least k bars, because f[k] does not extend the list.
    QStringList f = line.split(u'|');
    f[k] = value;
    return f.join(u'|');
}

class ClientSettingsTest : public CfxAppTest {
protected:
    // Addresses the program asked to open, caught by the hook in SetUp instead of going to a
    // browser.
    QStringList opened;
    int filled = 0;   // client-settings replies handled

    void SetUp() override {
        CfxAppTest::SetUp();
        if (IsSkipped()) return;
        platform::setOpenURLHook([this](const QString& a) { opened << a; });
        // Counting the signal gives receive() something definite to wait for, even when a reply
        // changes nothing on the pages. The connection has main as its context and so ends with
        // it.
        QObject::connect(mdi->ZorCfx1, &ZorCfx::RcvdClientSettings, main, [this] { ++filled; });
        // Sets the logged-on state without opening the connection; tests that need the server to
        // push a line get one from receive() or openLink().
        loggedIn();
    }
    // The hook is global and holds a pointer to this fixture, so it must be cleared before the
    // fixture is destroyed.
    void TearDown() override { platform::setOpenURLHook({}); }

    // The server sends its client settings; returns once the pages are filled.
    void receive(const QString& line) {
        // Opens the link for the first reply and keeps using it for later ones in the same test.
        if (server.connectionCount() == 0) openLink();
        // The count is taken before the push, so an earlier reply cannot satisfy the wait.
        const int before = filled;
        ASSERT_TRUE(push(line + "\n", [&] { return filled > before; }));
    }
    // The value k of a line as the server received it.
    static QString value(const QString& line, int k) { return line.split(u'|').value(k); }
};

}  // namespace

TEST_F(ClientSettingsTest, TheServersSettingsFillThePagesAndEachChangeSendsTheWholeLine) {
    receive(ServerSettings);
    EXPECT_TRUE(main->chkIncludeClientSearchURL->isChecked());
    EXPECT_FALSE(main->chkAutoLaunchAllUsersPage->isHidden());
    EXPECT_TRUE(main->chkAutoLaunchAllUsersPage->isChecked());
    EXPECT_EQ(main->txtClientSearchText->text(), "Find People");
    // Colours are plain numbers with red in the lowest byte, so 255 is full red.
    EXPECT_EQ(main->picStartColor->color(), 255u);
    EXPECT_EQ(main->picEndColor->color(), 255u);
    EXPECT_EQ(main->txtZorXServerDeliveryname->text(), "Zor Delivery");
    EXPECT_TRUE(main->chkIncludeCongratsMessage->isChecked());
    EXPECT_EQ(main->txtCongrats->toPlainText(), "Welcome friend");
    EXPECT_EQ(main->txtNoteFromAffiliate->text(), "Join us");
    EXPECT_FALSE(main->chkEnforceAuthorization->isChecked());
    EXPECT_EQ(main->txtHelpURL->text(), "http://x/help");
    EXPECT_FALSE(main->chkShowHeaderGIF->isChecked());
    EXPECT_TRUE(main->optPortNo[0]->isChecked());
    EXPECT_EQ(modZorCfx::state().WebPortNumber, "1957");
    EXPECT_EQ(main->lblDownloadLinks[0]->text(), "http://127.0.0.21:1957/MessengerDownloads.htm");
    EXPECT_EQ(main->lblDownloadLinks[1]->text(), "ftp://127.0.0.21:1958/ChatDeckPlain_Install.exe");
    EXPECT_EQ(main->lblDownloadLinks[2]->text(), "ftp://127.0.0.21:1958/ChatDeckCare_Install.exe");
    EXPECT_EQ(main->lblDownloadLinks[3]->text(), "ftp://127.0.0.21:1958/ChatDeckWeb_Install.exe");

    // The fill sent nothing: the first lines at the server are the ones of these two changes.
    main->chkEnforceAuthorization->click();
    const QString authorised = withValue(ServerSettings, 18, "Y");
    EXPECT_EQ(lineAt("CLNTSETS"), authorised);
    main->optPortNo[1]->click();
    // Built on the line before it, not on ServerSettings: the port change must still carry the Y
    // of the first change, since each line holds the complete settings.
    EXPECT_EQ(lineAt("CLNTSETS", 2), withValue(authorised, 27, "80"));
    EXPECT_FALSE(main->pic80->isHidden());
    EXPECT_EQ(modZorCfx::state().WebPortNumber, "80");
    EXPECT_EQ(main->lblDownloadLinks[0]->text(), "http://127.0.0.21:80/MessengerDownloads.htm");
    EXPECT_EQ(server.lines().size(), 2) << server.lines().join("\n").toStdString();
}

TEST_F(ClientSettingsTest, AReplyFillsThePagesWithoutSendingAnything) {
    // Port 80, a header page, a colour that is no number and a switch given as "1": each applied as it reads.
    QString settings = withValue(ServerSettings, 27, "80");
    settings = withValue(settings, 4, "http://x/head");
    settings = withValue(settings, 8, "red");
    settings = withValue(settings, 13, "1");
    settings = withValue(settings, 18, "Yes");
    // A colour unlike the server's. The value "red" is shown in the text box but is no number, so
    // the colour box must keep 0x123456; the end colour still gets its 255.
    main->picStartColor->setColor(0x123456);
    receive(settings);
    EXPECT_TRUE(main->optPortNo[1]->isChecked());
    EXPECT_FALSE(main->pic80->isHidden());
    EXPECT_EQ(modZorCfx::state().WebPortNumber, "80");
    EXPECT_TRUE(main->chkShowHeaderGIF->isChecked());
    EXPECT_EQ(main->txtClientLogoStartColor->text(), "red");
    EXPECT_EQ(main->picStartColor->color(), 0x123456u);
    EXPECT_EQ(main->picEndColor->color(), 255u);
    EXPECT_TRUE(main->chkIncludeCongratsMessage->isChecked());
    EXPECT_TRUE(main->chkEnforceAuthorization->isChecked());

    // A second reply: port 1957 again, no header, search off.
    settings = withValue(ServerSettings, 1, "N");
    receive(settings);
    EXPECT_TRUE(main->optPortNo[0]->isChecked());
    EXPECT_TRUE(main->pic80->isHidden());
    EXPECT_FALSE(main->chkShowHeaderGIF->isChecked());
    EXPECT_TRUE(main->txtClientHeaderURL->text().isEmpty());
    EXPECT_TRUE(main->btnViewUserPage->isHidden());
    EXPECT_TRUE(main->chkAutoLaunchAllUsersPage->isHidden());

    // Nothing went out for either fill (the general properties' boxes changed too): the next line is the first.
    main->chkIncludeNews->click();
    EXPECT_EQ(lineAt("CLNTSETS"), withValue(settings, 21, "Y"));
    // One line in total, after two fills and a click, shows that neither fill caused a send.
    EXPECT_EQ(server.lines().size(), 1) << server.lines().join("\n").toStdString();
}

TEST_F(ClientSettingsTest, NoValueCanEndOrShiftTheLine) {
    main->txtZorXServerDeliveryname->setText("Zor|Delivery");
    main->txtClientSearchText->setText("Find\nPeople");
    main->txtCongrats->setPlainText("Welcome\r\nto the\tnetwork|friend\nsee you");
    main->txtHelpURL->setText("  http://x/help\r  ");
    main->txtNewsURL->setText(" http://x/news ");
    const QString line = main->ClientSettingsLine();
    // Each setter above puts in a character that would break the line: a bar would shift the later
    // values, and a line end would cut the line short.
    EXPECT_TRUE(line.endsWith("|||\n"));
    EXPECT_EQ(line.count(u'\n'), 1);
    EXPECT_EQ(line.count(u'\r'), 0);
    // 43 bars make 44 fields, numbered 0 to 43, the same as in ServerSettings.
    EXPECT_EQ(line.count(u'|'), 43);
    EXPECT_EQ(value(line, 10), "Zor" + Bar + "Delivery");
    // A line break in a single-line box becomes a space, unlike those in the first-time message
    // below.
    EXPECT_EQ(value(line, 3), "Find People");
    // Each line break of the first-time message travels as character 6, and tabs are dropped.
    EXPECT_EQ(value(line, 14), "Welcome" + Six + "to thenetwork" + Bar + "friend" + Six + "see you");
    EXPECT_EQ(value(line, 20), "http://x/help");
    EXPECT_EQ(value(line, 22), "http://x/news");

    // Leaving the box sends the line; the window losing its turn does not.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(main->txtCongrats, &away);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(main->txtCongrats, &out);
    // The stored line comes without its line end, so it is added back before comparing. As the
    // first CLNTSETS line, it also shows that the setters above sent nothing.
    EXPECT_EQ(lineAt("CLNTSETS") + "\n", line);
    main->chkEnforceAuthorization->click();
    EXPECT_EQ(value(lineAt("CLNTSETS", 2), 18), "Y");
}

TEST_F(ClientSettingsTest, TheValuesThePagesDoNotEditAreConstants) {
    const QString line = main->ClientSettingsLine();
    EXPECT_EQ(value(line, 0), "CLNTSETS");
    EXPECT_EQ(value(line, 11), "N");
    EXPECT_EQ(value(line, 15), "DV-ZOR");
    EXPECT_EQ(value(line, 27), "1957");
    EXPECT_EQ(value(line, 39), "0");
    // These positions hold nothing but must stay in the line, because the values after them are
    // found by counting bars.
    for (int k : {2, 6, 19, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38})
        EXPECT_EQ(value(line, k), "") << k;
    // Check boxes: search, first-time message, news and authorisation as Y/N, the rest as 1/0.
    main->chkIncludeClientSearchURL->setChecked(true);
    main->chkAppendASPIdentity->setChecked(true);
    main->chkAutoLaunchAllUsersPage->setChecked(true);
    main->chkIncludeCongratsMessage->setChecked(true);
    main->chkEnforceAuthorization->setChecked(true);
    main->chkIncludeNews->setChecked(true);
    const QString ticked = main->ClientSettingsLine();
    // Joining the value before and after ticking tests both at once: "N" + "Y" gives "NY", so a
    // switch that is stuck either way fails.
    for (int k : {1, 13, 18, 21}) EXPECT_EQ(value(line, k) + value(ticked, k), "NY") << k;
    for (int k : {5, 12}) EXPECT_EQ(value(line, k) + value(ticked, k), "01") << k;
}

TEST_F(ClientSettingsTest, NothingIsSentBeforeTheSettingsAreLoaded) {
    // With this flag off the handlers still update the page and the stored port but hold back
    // their lines.
    modZorCfx::state().SettingsLoaded = false;
    openLink();
    main->chkEnforceAuthorization->click();
    main->chkIncludeClientSearchURL->click();
    main->txtZorXServerDeliveryname->setText("Zor Delivery");
    main->txtZorXServerDeliveryname_LostFocus();
    main->optPortNo[1]->click();
    main->picStartColor->setColor(255);
    main->picStartColor_GotFocus();
    // The page still follows the changes.
    EXPECT_FALSE(main->pic80->isHidden());
    EXPECT_FALSE(main->btnViewUserPage->isHidden());
    EXPECT_EQ(modZorCfx::state().WebPortNumber, "80");

    modZorCfx::state().SettingsLoaded = true;
    main->txtHelpURL_LostFocus();
    // The first line sent after loading carries the authorisation tick made earlier, so a change
    // made while sending was held back is not lost. The line is built from the pages as they
    // stand.
    const QString first = lineAt("CLNTSETS");
    EXPECT_EQ(value(first, 18), "Y");
    EXPECT_EQ(server.lines(), QStringList{first});
}

TEST_F(ClientSettingsTest, ANewSideBarColourIsSentAsBothEndsOfTheBar) {
    // 65280 is 255 * 256, full green in the second byte, and differs from the red used elsewhere.
    main->picStartColor->setColor(65280);
    main->picStartColor_GotFocus();
    EXPECT_EQ(main->txtClientLogoStartColor->text(), "65280");
    EXPECT_EQ(main->txtClientLogoEndColor->text(), "65280");
    // The value box's change sends, and so does the colour box.
    for (int nth : {1, 2}) {
        const QString line = lineAt("CLNTSETS", nth);
        EXPECT_EQ(value(line, 8), "65280") << nth;
        EXPECT_EQ(value(line, 9), "65280") << nth;
    }
}

TEST_F(ClientSettingsTest, TheSearchSwitchTellsTheServerToMakeTheUsersPage) {
    // The box starts unticked, so the first click sends 1 and the second sends 0.
    main->chkIncludeClientSearchURL->click();
    EXPECT_FALSE(main->btnViewUserPage->isHidden());
    EXPECT_FALSE(main->chkAutoLaunchAllUsersPage->isHidden());
    EXPECT_EQ(lineAt("CREATE_USER_PAGE"), "CREATE_USER_PAGE|1|||");
    EXPECT_EQ(value(lineAt("CLNTSETS"), 1), "Y");
    main->chkIncludeClientSearchURL->click();
    EXPECT_TRUE(main->btnViewUserPage->isHidden());
    EXPECT_EQ(lineAt("CREATE_USER_PAGE", 2), "CREATE_USER_PAGE|0|||");
}

TEST_F(ClientSettingsTest, LinksOpenTheServersPagesWithoutThePassword) {
    // No web port chosen yet: the server's default.
    ASSERT_EQ(modZorCfx::state().WebPortNumber, "");
    main->btnViewUserPage_Click();
    main->lblDistributeMessengers_Click();
    // This call and SetInstallerLinks() give the labels their addresses, so each comes before the
    // click on its label. The page addresses use the web port, while the installer link uses FTP
    // on port 1958.
    main->SetMainDownloadLink();
    main->lblDownloadLinks_Click(0);
    main->SetInstallerLinks(true);
    main->lblDownloadLinks_Click(1);
    EXPECT_EQ(opened, (QStringList{"http://127.0.0.21:1957/users.htm",
                                   "http://127.0.0.21:1957/SystemHelp/DistributeMessengers.htm",
                                   "http://127.0.0.21:1957/MessengerDownloads.htm",
                                   "ftp://127.0.0.21:1958/ChatDeckPlain_Install.exe"}));
    // "Secret" is the password that loggedIn() set, so the check looks for the one really in use.
    for (const QString& address : opened) EXPECT_FALSE(address.contains("Secret")) << address.toStdString();
    main->optPortNo[1]->click();
    main->btnViewUserPage_Click();
    EXPECT_EQ(opened.last(), "http://127.0.0.21:80/users.htm");
}

TEST_F(ClientSettingsTest, LeavingATextBoxSendsTheLine) {
    // Focus events need a visible, active window; the wait is there because the window system
    // activates it in its own time.
    mdi->show();
    mdi->activateWindow();
    ASSERT_TRUE(zortest::waitFor([] { return QApplication::activeWindow() != nullptr; }));
    const QList<std::pair<QLineEdit*, int>> textBoxes = {
        {main->txtClientSearchText, 3},   {main->txtClientHeaderURL, 4},  {main->txtClientLogoClickURL, 7},
        {main->txtZorXServerDeliveryname, 10}, {main->txtNoteFromAffiliate, 16}, {main->txtHTMLLinkToGetApp, 17},
        {main->txtHelpURL, 20},           {main->txtNewsURL, 22},
    };
    QWidget* elsewhere = main->chkEnforceAuthorization;   // taking the focus sends nothing of its own
    elsewhere->parentWidget()->show();
    int nth = 0;
    for (const auto& [box, k] : textBoxes) {
        // A widget on a hidden frame cannot take the focus, so its frame is shown first. Moving
        // the focus in and out again then runs the same path as a user tabbing away.
        box->parentWidget()->show();
        box->setText("v" + QString::number(k));
        box->setFocus(Qt::TabFocusReason);
        elsewhere->setFocus(Qt::TabFocusReason);
        // Counting up by one per box also catches a box that sends twice, because the next box
        // would then read the extra line.
        EXPECT_EQ(value(lineAt("CLNTSETS", ++nth), k), "v" + QString::number(k)) << k;
    }
    main->frameFirstTime->show();
    main->txtCongrats->setPlainText("first\nsecond");
    main->txtCongrats->setFocus(Qt::TabFocusReason);
    elsewhere->setFocus(Qt::TabFocusReason);
    // The multi-line message box has its own focus handling, so it is tested apart from the line
    // edits, with its break arriving as character 6.
    EXPECT_EQ(value(lineAt("CLNTSETS", ++nth), 14), "first" + Six + "second");
}

TEST_F(ClientSettingsTest, TheQuickNewsLimitIsForTypingAndAServerAddressIsKeptWhole) {
    EXPECT_EQ(main->txtNewsURL->maxLength(), 128);
    // 14 + 200 = 214 characters, well over the typing limit of 128. A line edit cuts text set from
    // code to its maximum length too, so the limit has to give way when the server's address is
    // filled in.
    const QString longAddress = "http://x/news?" + QString(200, u'a');
    receive(withValue(ServerSettings, 22, longAddress));
    EXPECT_EQ(main->txtNewsURL->text(), longAddress);
    // Changing another setting sends the address along, and it must come back uncut or the
    // server's own value would be damaged.
    main->chkIncludeNews->click();
    EXPECT_EQ(value(lineAt("CLNTSETS"), 22), longAddress);

    // A short one brings the typing limit back.
    receive(withValue(ServerSettings, 22, "http://x/news"));
    EXPECT_EQ(main->txtNewsURL->maxLength(), 128);
}
