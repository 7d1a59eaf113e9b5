/*
 * Builds the client-settings pages and keeps them in step with the server through one record.
 * RcvdClientSettings spreads a reply over the controls, and ClientSettingsLine gathers them again
 * into a single CLNTSETS line. Leaving a text box or clicking an option sends that whole line, not
 * the one changed value, so controls that are out of view must hold correct values too.
 * SendClientSettings holds everything back while the pages are being filled or before the settings
 * have been loaded. The chosen web port lives in the shared state, and the links are rebuilt after
 * it changes.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "ColorBox.h"
#include "PageControls.h"
#include "WrapCheckBox.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/modZorCfxCtl.h"
#include "ZorWire.h"
#include "frmMDI.h"
#include "frmMain.h"
#include "modZorCfx.h"
#include "platform/Form.h"

using platform::Form;

namespace {

// The reply's switches that are on for "1" or a text beginning with "Y".
bool oneOrY(const QString& text) { return text == u"1" || text.startsWith(u'Y'); }

// The record has two ways to write a switch, this one and the "1" or "0" below; the field decides
// which is used, so the two cannot be exchanged.
QString settingYesNo(const QCheckBox* box) { return box->isChecked() ? "Y" : "N"; }
QString oneZero(const QCheckBox* box) { return box->isChecked() ? "1" : "0"; }

constexpr int OutOfView = 9000;   // twips: left of the controls that the pages hold but never show
constexpr int NewsURLMaxLength = 128;   // what the administrator may type into the quick-news address

}  // namespace

void frmMain::createClientSettingsPages() {
    using namespace PageControls;
    // "Server Delivery Name"
    caption("System Delivery Name :", frameSystemDelivery, 240, 480, 2400);
    // The page titles in quotes above each block tell which frame it fills; the frames themselves
    // must exist before this method runs.
    txtZorXServerDeliveryname = textBox(frameSystemDelivery, 240, 780, 5400);

    // "Enforce Authorization"
    chkEnforceAuthorization =
        checkBox("Enforce Authorization to Add New Contacts", FrameEnforceAuthorization, 240, 480, 5400);

    // "New Registrants Message"
    chkIncludeCongratsMessage = checkBox("Enable 1st Time Message", frameFirstTime, 240, 480, 4000);
    caption("Message :", frameFirstTime, 240, 900, 2000);
    txtCongrats = new QPlainTextEdit("Congratulations ! ", frameFirstTime);
    // Tab must leave the box, not write a tab character: leaving it is also what sends the changed
    // message.
    txtCongrats->setTabChangesFocus(true);
    Form::place(txtCongrats, 240, 1200, 5400, 2400);

    // "Searching Other Users" (the allow-adding box above these is the general properties')
    chkIncludeClientSearchURL =
        checkBox("Enable Searching of the All User's Web Page", frameOtherUsers, 240, 1260, 5400);
    lblClientSearchText = caption("Caption :", frameOtherUsers, 480, 1680, 1000);
    txtClientSearchText = textBox(frameOtherUsers, 1500, 1640, 3600);
    chkAutoLaunchAllUsersPage = new WrapCheckBox(
        "Add menu item immediately launches browser to All User's Page and bypasses look-up alternatives",
        frameOtherUsers);
    Form::place(chkAutoLaunchAllUsersPage, 480, 2100, 5900, 495);
    btnViewUserPage = new QPushButton("View All User Web Page", frameOtherUsers);
    Form::place(btnViewUserPage, 480, 2760, 2600, 375);
    // Never shown, yet its text goes out as field 2 of the settings line, so the control must
    // exist.
    txtClientSearchURL = textBox(frameOtherUsers, OutOfView, 1640, 2000);

    // "Help URL"
    caption("Help URL :", frameHelpURL, 240, 480, 2000);
    txtHelpURL = textBox(frameHelpURL, 240, 780, 5400);

    // "Email Invitations" (the "Allow Email Invitations" box is the owner pages')
    caption("Note from Administrator :", frameInvite, 240, 900, 3000);
    txtNoteFromAffiliate = textBox(frameInvite, 240, 1200, 5400);
    caption("HTML Link to get App :", frameInvite, 240, 1680, 3000);
    txtHTMLLinkToGetApp = textBox(frameInvite, 240, 1980, 5400);
    lblDistributeMessengers = caption("Distributing Messengers", frameInvite, 240, 2640, 3000);
    lookLikeLink(lblDistributeMessengers);
    const char* downloadCaptions[4] = {"Main Page:", "ChatDeckPlain :", "ChatDeckCare :", "ChatDeckWeb :"};
    // Captions and link labels share the index: 0 is the main page and 1 to 3 are the installers,
    // the same numbers that SetMainDownloadLink and SetInstallerLinks fill.
    for (int i = 0; i < 4; ++i) {
        lblDownloadCaptions[i] = caption(downloadCaptions[i], frameInvite, 240, 3120 + i * 360, 1500);
        // The labels are only placed here, not made, so they must have been created earlier.
        Form::place(lblDownloadLinks[i], 1800, 3120 + i * 360, 4600, 255);
        lookLikeLink(lblDownloadLinks[i]);
        whenClicked(lblDownloadLinks[i], [this, i] { lblDownloadLinks_Click(i); });
    }
    // This label opens a help page; unlike the links above, its text is a title and not the
    // address.
    whenClicked(lblDistributeMessengers, [this] { lblDistributeMessengers_Click(); });

    // "Header URL + Quick Page"
    caption("Header URL :", frameURLs, 240, 480, 2000);
    txtClientHeaderURL = textBox(frameURLs, 240, 780, 5400);
    // Already created elsewhere, as its mere placing shows; only its position on this page is set.
    Form::place(chkIncludeNews, 240, 1320, 4000, 255);
    caption("Quick News URL :", frameURLs, 240, 1740, 2000);
    txtNewsURL = textBox(frameURLs, 240, 2040, 5400);
    // The limit for typing. RcvdClientSettings raises it when the server holds a longer address.
    txtNewsURL->setMaxLength(NewsURLMaxLength);
    chkAppendASPIdentity = checkBox("Append Identity to Quick News URL ?", frameURLs, 240, 2520, 4000);
    // Kept out of view; RcvdClientSettings checks it when there is a header address.
    Form::place(chkShowHeaderGIF, OutOfView, 1320, 4000, 255);

    // "SideBar Graphic + Coloring" (the side-bar picture is the graphics pages')
    caption("SideBar Click URL :", frameSideBarColor, 240, 480, 2000);
    txtClientLogoClickURL = textBox(frameSideBarColor, 240, 780, 5400);
    caption("SideBar Back Color :", frameSideBarColor, 240, 1320, 2000);
    picStartColor = new ColorBox(frameSideBarColor);
    Form::place(picStartColor, 2280, 1260, 615, 375);
    caption("(Click to Set Color)", frameSideBarColor, 3000, 1320, 2000);
    // The second colour box is out of view, and it refuses the focus so that the Tab key cannot
    // land on it.
    picEndColor = new ColorBox(frameSideBarColor);
    Form::place(picEndColor, OutOfView, 1260, 615, 375);
    picEndColor->setFocusPolicy(Qt::NoFocus);
    // These two boxes hold the colours as text. The first is the one the settings line reads; the
    // box on view only shows the colour.
    txtClientLogoStartColor = textBox(frameSideBarColor, OutOfView, 1800, 1200);
    txtClientLogoEndColor = textBox(frameSideBarColor, OutOfView, 2200, 1200);

    // "HTTP and FTP SERVER PORT" (the FTP port options are the general properties')
    const char* const portCaptions[2] = {"HTTP Port Number 1957", "HTTP Port Number 80"};
    // Index 0 stands for 1957 and index 1 for 80, as optPortNo_Click and RcvdClientSettings take
    // them. The first is chosen at the start.
    optionGroup(optPortNo, portCaptions, frameHTTPServer, 240, 480, 3000, 360, 0);
    pic80 = noteBox("With HTTP port 80 the ZorX-Server's web pages are served on the standard web port: no other "
                    "web server may use port 80 on the server's computer.",
                    frameHTTPServer, 240, 1320, 5700, 900);
    // The note concerns port 80 alone, so it is hidden to agree with the starting choice of 1957.
    pic80->hide();

    // Out of view, so out of the tab order too: nothing typed goes where the administrator cannot see it.
    for (QWidget* hidden : std::initializer_list<QWidget*>{txtClientSearchURL, chkShowHeaderGIF, txtClientLogoStartColor,
                                                           txtClientLogoEndColor})
        hidden->setFocusPolicy(Qt::NoFocus);

    // The events that send the record.
    const std::pair<QWidget*, void (frmMain::*)()> lostFocus[] = {
        {txtZorXServerDeliveryname, &frmMain::txtZorXServerDeliveryname_LostFocus},
        {txtClientSearchText, &frmMain::txtClientSearchText_LostFocus},
        {txtClientHeaderURL, &frmMain::txtClientHeaderURL_LostFocus},
        {txtClientLogoClickURL, &frmMain::txtClientLogoClickURL_LostFocus},
        {txtCongrats, &frmMain::txtCongrats_LostFocus},
        {txtNoteFromAffiliate, &frmMain::txtNoteFromAffiliate_LostFocus},
        {txtHTMLLinkToGetApp, &frmMain::txtHTMLLinkToGetApp_LostFocus},
        {txtHelpURL, &frmMain::txtHelpURL_LostFocus},
        {txtNewsURL, &frmMain::txtNewsURL_LostFocus},
    };
    // The handler is copied into the lambda, because the table is local and gone once this method
    // returns, while the events come later.
    for (const auto& [control, handler] : lostFocus) whenFocusLeaves(control, [this, h = handler] { (this->*h)(); });
    // These boxes send on a click. chkShowHeaderGIF is not among them, since it is never on view.
    whenClicked(this, {
                          {chkIncludeCongratsMessage, &frmMain::chkIncludeCongratsMessage_Click},
                          {chkEnforceAuthorization, &frmMain::chkEnforceAuthorization_Click},
                          {chkIncludeNews, &frmMain::chkIncludeNews_Click},
                          {chkAutoLaunchAllUsersPage, &frmMain::chkAutoLaunchAllUsersPage_Click},
                          {chkAppendASPIdentity, &frmMain::chkAppendASPIdentity_Click},
                          {chkIncludeClientSearchURL, &frmMain::chkIncludeClientSearchURL_Click},
                      });
    // The first port is selected before this: the web port stays unset until one is chosen or received.
    whenClicked(this, optPortNo, &frmMain::optPortNo_Click);
    // textChanged also fires when the program sets the text, so filling the box from a reply
    // reaches the handler too; the test in SendClientSettings decides whether anything goes out.
    connect(txtClientLogoStartColor, &QLineEdit::textChanged, this, &frmMain::txtClientLogoStartColor_Change);
    // Taking the focus copies the box's colour into the text boxes and sends it, while a click
    // opens the colour picker.
    connect(picStartColor, &ColorBox::GotFocus, this, &frmMain::picStartColor_GotFocus);
    connect(picStartColor, &ColorBox::Click, this, &frmMain::picStartColor_Click);
    connect(picEndColor, &ColorBox::Click, this, &frmMain::picEndColor_Click);
    connect(btnViewUserPage, &QPushButton::clicked, this, &frmMain::btnViewUserPage_Click);

    // As the search box starts clear.
    btnViewUserPage->hide();
    chkAutoLaunchAllUsersPage->hide();
}

// Gives the message with CR LF breaks, which ClientSettingsLine then encodes so that the message
// fits in one field of a one-line record.
QString frmMain::congratsText() const {
    // The box keeps its line breaks as bare line feeds; the line carries each as one break (CR LF).
    QString text = txtCongrats->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // No CR LF pair is left at this point, so no break can become CR CR LF.
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// The server's fields are told by position, counted from 1 after the CLNTSETS word. Empty entries
// hold their places: removing one would shift all the fields after it.
QString frmMain::ClientSettingsLine() const {
    // Read once and used for fields 8 and 9, so the end colour in the line is the start colour
    // whatever the hidden end box holds.
    const QString start = txtClientLogoStartColor->text();
    const QStringList values = {
        settingYesNo(chkIncludeClientSearchURL),                     // 1
        txtClientSearchURL->text(),                                  // 2
        txtClientSearchText->text(),                                 // 3
        txtClientHeaderURL->text(),                                  // 4
        oneZero(chkAppendASPIdentity),                               // 5
        {},                                                          // 6
        txtClientLogoClickURL->text(),                               // 7
        start,                                                       // 8
        start,                                                       // 9: the side bar has one colour
        txtZorXServerDeliveryname->text(),                           // 10
        "N",                                                         // 11
        oneZero(chkAutoLaunchAllUsersPage),                          // 12
        settingYesNo(chkIncludeCongratsMessage),                     // 13
        modZorCfxCtl::EncodeLineBreaks(congratsText()),              // 14
        modZorCfx::state().AdminAppName,                             // 15
        txtNoteFromAffiliate->text(),                                // 16
        txtHTMLLinkToGetApp->text(),                                 // 17
        settingYesNo(chkEnforceAuthorization),                       // 18
        {},                                                          // 19
        txtHelpURL->text().trimmed(),                                // 20
        settingYesNo(chkIncludeNews),                                // 21
        txtNewsURL->text().trimmed(),                                // 22
        {}, {}, {}, {},                                              // 23-26
        optPortNo[0]->isChecked() ? "1957" : "80",                   // 27
        {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},                  // 28-38
        "0",                                                         // 39
    };
    // No value may end the line or move the fields after it.
    QString line = "CLNTSETS|";
    // Each value gets its own closing bar, empty ones included, so an empty field 6 still appears
    // as two bars in a row.
    for (const QString& v : values) line += ZorWire::FieldText(v) + u'|';
    // Field 39 already closed with a bar, so the record ends in "0||||" and a line feed.
    return line + "|||\n";
}

// The one way out for the settings line; the event handlers on these pages all come through here.
void frmMain::SendClientSettings() {
    // During filling the controls hold a mixture of old and new values, and before the first load
    // they hold only their starting values; either would be sent as if the administrator had
    // chosen it.
    if (Filling() || !modZorCfx::state().SettingsLoaded) return;
    // Always to the administration port, whatever port the log-on used.
    mdi_.ZorCfx1->SendToServerTCP(modZorCfx::state().RemoteIPAddress, "1959", ClientSettingsLine());
}

// Built from the current address and web port, so it must be called after either has changed; the
// text does not follow by itself.
void frmMain::SetMainDownloadLink() {
    lblDownloadLinks[0]->setText("http://" + modZorCfx::state().RemoteIPAddress + ":" + modZorCfx::WebPort() +
                                 "/MessengerDownloads.htm");
}

// Fills labels 1 to 3 only; label 0 belongs to SetMainDownloadLink. The port is left out of the
// address when withPort is false.
void frmMain::SetInstallerLinks(bool withPort) {
    const QString base = "ftp://" + modZorCfx::state().RemoteIPAddress + (withPort ? ":1958" : "");
    lblDownloadLinks[1]->setText(base + "/ChatDeckPlain_Install.exe");
    lblDownloadLinks[2]->setText(base + "/ChatDeckCare_Install.exe");
    lblDownloadLinks[3]->setText(base + "/ChatDeckWeb_Install.exe");
}

// Puts a received record on the pages. Many of the setters raise change events whose handlers call
// SendClientSettings, so this relies on that method's test to keep a half-filled page from going
// back to the server.
void frmMain::RcvdClientSettings(const CfxClientSettings& Settings) {
    const CfxClientSettings& s = Settings;
    chkIncludeClientSearchURL->setChecked(s.IncludeSearchURL);
    // The button and the box below follow the search setting here directly, without depending on a
    // click event.
    btnViewUserPage->setVisible(s.IncludeSearchURL);
    chkAutoLaunchAllUsersPage->setVisible(s.IncludeSearchURL);
    // Go by the use and not by the field's name: this one carries a "1" for the automatic launch,
    // and BCastLogoURL below carries the "1" for appending the identity.
    chkAutoLaunchAllUsersPage->setChecked(s.LogonPopUpURL == u"1");
    txtClientSearchText->setText(s.TextForSrchURL);
    txtClientHeaderURL->setText(s.ClntHeaderURL);
    // Not a setting of its own in the reply: it is on exactly when a header address is present.
    chkShowHeaderGIF->setChecked(!s.ClntHeaderURL.isEmpty());
    chkAppendASPIdentity->setChecked(s.BCastLogoURL == u"1");
    txtClientLogoClickURL->setText(s.SBarURL);
    txtClientLogoStartColor->setText(s.SBarStartColor);
    txtClientLogoEndColor->setText(s.SBarEndColor);
    // A colour that is not a number stays in its value box only.
    bool ok = false;
    // The text is read as a decimal number, blanks around it ignored. An empty or other text
    // leaves the shown colour unchanged.
    if (const int c = s.SBarStartColor.trimmed().toInt(&ok); ok) picStartColor->setColor(quint32(c));
    if (const int c = s.SBarEndColor.trimmed().toInt(&ok); ok) picEndColor->setColor(quint32(c));
    txtZorXServerDeliveryname->setText(s.SysDelivName);
    // Accepts "1" as well as a text starting with a capital "Y"; a small "y" counts as off.
    chkIncludeCongratsMessage->setChecked(oneOrY(s.EnableFirstTime));
    txtCongrats->setPlainText(s.FstTimeMsg);
    txtNoteFromAffiliate->setText(s.EmailInviteNote);
    txtHTMLLinkToGetApp->setText(s.EmailHTMLLink);
    chkEnforceAuthorization->setChecked(oneOrY(s.EnforceAuth));
    txtHelpURL->setText(s.HelpURL);
    chkIncludeNews->setChecked(oneOrY(s.IncludeNews));
    // The limit is for typing: a longer address from the server is kept whole, so the next line sends it back
    // as it came.
    txtNewsURL->setMaxLength(std::max(NewsURLMaxLength, int(s.NewsURL.size())));
    txtNewsURL->setText(s.NewsURL);
    // Only the exact text "80" selects port 80; an empty or different value means 1957.
    const bool port80 = s.LaunchChannel == u"80";
    optPortNo[port80 ? 1 : 0]->setChecked(true);
    pic80->setVisible(port80);
    // Set before the links are built, since the main download link is made with the web port.
    modZorCfx::state().WebPortNumber = port80 ? "80" : "1957";
    SetMainDownloadLink();
    // The installer addresses get the port 1958 here and do not depend on the web port.
    SetInstallerLinks(true);
}

// One small handler for each control, because the tables in createClientSettingsPages take member
// functions. Leaving a box sends the line even when its text has not changed.
void frmMain::txtZorXServerDeliveryname_LostFocus() { SendClientSettings(); }
void frmMain::txtClientSearchText_LostFocus() { SendClientSettings(); }
void frmMain::txtClientHeaderURL_LostFocus() { SendClientSettings(); }
void frmMain::txtClientLogoClickURL_LostFocus() { SendClientSettings(); }
void frmMain::txtCongrats_LostFocus() { SendClientSettings(); }
void frmMain::txtNoteFromAffiliate_LostFocus() { SendClientSettings(); }
void frmMain::txtHTMLLinkToGetApp_LostFocus() { SendClientSettings(); }
void frmMain::txtHelpURL_LostFocus() { SendClientSettings(); }
void frmMain::txtNewsURL_LostFocus() { SendClientSettings(); }
void frmMain::chkIncludeCongratsMessage_Click() { SendClientSettings(); }
void frmMain::chkEnforceAuthorization_Click() { SendClientSettings(); }
void frmMain::chkIncludeNews_Click() { SendClientSettings(); }
void frmMain::chkAutoLaunchAllUsersPage_Click() { SendClientSettings(); }
void frmMain::chkAppendASPIdentity_Click() { SendClientSettings(); }
// Runs on each change of the text and not on leaving the box, as this box is out of view and only
// the program writes to it.
void frmMain::txtClientLogoStartColor_Change() { SendClientSettings(); }

// The two dependent controls are shown or hidden before the test, so the page stays consistent
// even when nothing may be sent.
void frmMain::chkIncludeClientSearchURL_Click() {
    const bool on = chkIncludeClientSearchURL->isChecked();
    btnViewUserPage->setVisible(on);
    chkAutoLaunchAllUsersPage->setVisible(on);
    // The test is repeated here because the message on the next line does not pass through
    // SendClientSettings.
    if (Filling() || !modZorCfx::state().SettingsLoaded) return;
    // The server gets two messages for this box: the switch for the users' web page, then the full
    // settings line.
    mdi_.ZorCfx1->SendUserWebPageInfo(on);
    SendClientSettings();
}

void frmMain::picStartColor_GotFocus() {
    // The one side-bar colour goes out as both ends of the bar.
    const QString colour = picStartColor->colorText();
    // A new colour already starts a send through textChanged. That is in order before the end box
    // is set, because the line takes both colours from the start box.
    txtClientLogoStartColor->setText(colour);
    txtClientLogoEndColor->setText(colour);
    SendClientSettings();
}

// Both pickers open the same way and differ only in the box that takes the colour and in the
// title.
void frmMain::picStartColor_Click() { OpenColorPicker(picStartColor, "Choose Start Color", 1400); }
void frmMain::picEndColor_Click() { OpenColorPicker(picEndColor, "Choose End Color", 1400); }

// Index 1 is port 80 and index 0 is 1957. The shared port is changed first, then the main link
// that contains it; the installer links use the FTP port and stay as they are.
void frmMain::optPortNo_Click(int Index) {
    const bool port80 = Index == 1;
    pic80->setVisible(port80);
    modZorCfx::state().WebPortNumber = port80 ? "80" : "1957";
    SetMainDownloadLink();
    SendClientSettings();
}

// The port is asked for at the click, so the page opens on the port chosen last.
void frmMain::btnViewUserPage_Click() {
    // The all-users page alone: the administrator's password never goes into an address.
    ZorToURL("http://" + modZorCfx::state().RemoteIPAddress + ":" + modZorCfx::WebPort() + "/users.htm");
}

void frmMain::lblDistributeMessengers_Click() {
    // Same server and port as the users' page, but under the SystemHelp folder.
    ZorToURL("http://" + modZorCfx::state().RemoteIPAddress + ":" + modZorCfx::WebPort() + "/SystemHelp/" +
             "DistributeMessengers" + ".htm");
}

// Opens just what the label shows, so the labels must have been filled first. An index outside 0
// to 3 does nothing.
void frmMain::lblDownloadLinks_Click(int Index) {
    if (Index >= 0 && Index < 4) ZorToURL(lblDownloadLinks[Index]->text());
}
