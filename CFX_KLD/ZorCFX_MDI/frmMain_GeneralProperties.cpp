/*
 * Builds the pages for the member's permissions, the menu style, the user search and the FTP port,
 * and exchanges them with the control on the main window as one record. The click and focus
 * handlers first update whatever depends on the changed option and then call
 * SendGeneralProperties. That method reads the widgets, takes the menu style from the shared state
 * and has FillOtherSetsArray pack the remaining options into a list. RcvdGeneralProperties unpacks
 * a reply into the same widgets and state. Nothing is sent while a reply is being filled in or
 * before SettingsLoaded is set.
 */
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "PageControls.h"
#include "WrapCheckBox.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorWire.h"
#include "frmMDI.h"
#include "frmMain.h"
#include "modZorCfx.h"
#include "platform/Form.h"

using platform::Form;

// Must run after the code that makes the frames, chkShowHeaderGIF and the three client search
// controls, because it places, connects or shows them without creating them.
void frmMain::createGeneralPropertiesPages() {
    using namespace PageControls;
    // "General Properties"
    chkShowChangeUser =
        checkBox("Allow End User to Change Identities", frameGeneralProperties, 240, 480, 6000);
    chkBroadcastsEnabled =
        checkBox("Enable IM Broadcast Reception by End User", frameGeneralProperties, 240, 900, 6000);
    chkShowEmailSectionInPreferences = checkBox("Allow End User Ability To Check His/Her POP3 eMail Account",
                                                frameGeneralProperties, 240, 1320, 6000);
    chkShowProfileSection = checkBox("Allow End User To Change/Update His/Her Personal Profile",
                                     frameGeneralProperties, 240, 1740, 6000);
    chkShowUserNameSearchOnly =
        checkBox("Show User Name (Nick Name) Search Only", frameGeneralProperties, 240, 2160, 6000);
    Label48 = new QLabel("Email Trailer :", frameGeneralProperties);
    Form::place(Label48, 480, 2580, 1400, 255);
    txtShowUserNameSearchOnly = new QLineEdit(frameGeneralProperties);
    Form::place(txtShowUserNameSearchOnly, 1920, 2540, 3600, 315);

    // "Menu Style": the options, and the inner frame that shows what each gives the member.
    const char* const styles[3] = {"Show Bottom Default Control Buttons", "Show Top Menu Style Display",
                                   "Simplest Mode - No Menus"};
    // The order of the styles fixes their numbers: 0 for the bottom buttons, 1 for the top menu
    // and 2 for no menus. The click handler stores that index as CurrentMenuStyle, a reply carries
    // it, and showMenuStyleFrames tests it.
    optionGroup(optControlButtons, styles, frameControlButtons, 240, 480, 5000, 360, -1);
    // The three frames share one rectangle, so no more than one may be visible at a time;
    // showMenuStyleFrames sees to that.
    for (QFrame* inner : {frameMenuStyle, frameDefaultControlButtons, frameNoMenu})
        Form::place(inner, 240, 1680, 6000, 4200);
    picMenuStyle = new QLabel(frameMenuStyle);
    picMenuStyle->setText("<table cellspacing=0 cellpadding=4 style='background:#d4d0c8'><tr>"
                          "<td><u>S</u>tatus</td><td><u>C</u>ontacts</td><td><u>T</u>ools</td>"
                          "</tr></table><p>The member's window shows a menu bar along its top.</p>");
    picMenuStyle->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picMenuStyle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Form::place(picMenuStyle, 0, 0, 6000, 1500);
    lblNoMenu = noteBox("In this mode the member gets no menus, and no right-click menu for contacts other than "
                        "Rename and Remove. Members add contacts only through the add links of your web pages.",
                        frameNoMenu, 0, 0, 6000, 1200);

    // "Searching Other Users": the allow-adding box above the client settings' search controls.
    // The caption's run of blanks is where it breaks onto its second line at this width.
    chkAllowAddBuddys = new WrapCheckBox(
        "  Allow end user to look-up and add new             contacts to their buddy list", frameOtherUsers);
    Form::place(chkAllowAddBuddys, 240, 480, 4200, 495);
    // The tick is set before the handlers are connected, so the search controls have to be shown
    // by the separate call that follows.
    chkAllowAddBuddys->setChecked(true);
    showSearchControls(true);

    // "HTTP and FTP SERVER PORT": the FTP options below the web-port ones.
    const char* const ftpPorts[2] = {"FTP Port Number 1958", "FTP Port Number 21"};
    // Index 0 stands for port 1958 and index 1 for port 21; FillOtherSetsArray, the click handler
    // and the reply depend on this order.
    optionGroup(optFTPPortNo, ftpPorts, frameHTTPServer, 240, 2520, 3000, 360, 0);
    Picture8 = noteBox("With FTP port 21 the ZorX-Server's file service uses the standard FTP port: no other FTP "
                       "server may run on the server's computer, and uploads from this program go to port 21.",
                       frameHTTPServer, 240, 3360, 5700, 1140);
    // The note is about port 21, and the page starts on the option for 1958.
    Picture8->hide();

    // The events that send the record.
    whenClicked(this, {
                          {chkShowChangeUser, &frmMain::chkShowChangeUser_Click},
                          {chkBroadcastsEnabled, &frmMain::chkBroadcastsEnabled_Click},
                          {chkShowEmailSectionInPreferences, &frmMain::chkShowEmailSectionInPreferences_Click},
                          {chkShowProfileSection, &frmMain::chkShowProfileSection_Click},
                          {chkShowUserNameSearchOnly, &frmMain::chkShowUserNameSearchOnly_Click},
                          {chkShowHeaderGIF, &frmMain::chkShowHeaderGIF_Click},
                          {chkAllowAddBuddys, &frmMain::chkAllowAddBuddys_Click},
                      });
    whenFocusLeaves(txtShowUserNameSearchOnly, [this] { txtShowUserNameSearchOnly_LostFocus(); });
    // The first FTP port is selected before this: the FTP port stays unset until one is sent or received.
    whenClicked(this, optFTPPortNo, &frmMain::optFTPPortNo_Click);
    whenClicked(this, optControlButtons, &frmMain::optControlButtons_Click);
}

// Hiding does not clear these controls: SendGeneralProperties goes on reading the tick and the
// trailer text and sends them as they stand.
void frmMain::HideSearchOnlyControls() {
    chkShowUserNameSearchOnly->hide();
    Label48->hide();
    txtShowUserNameSearchOnly->hide();
}

// Rebuilds the list from nothing for each send. Field 1 carries the adding option and field 2 the
// port, while fields 3 to 100 are set blank. It also writes the port to the shared state, so a
// call changes more than the list.
void frmMain::FillOtherSetsArray() {
    OtherSetsArray = CfxList();
    OtherSetsArray.set(1, chkAllowAddBuddys->isChecked() ? "1" : "0");
    OtherSetsArray.set(2, optFTPPortNo[0]->isChecked() ? "1958" : "21");
    modZorCfx::state().FTPPortNumber = OtherSetsArray[2];
    for (int i = 3; i <= 100; ++i) OtherSetsArray.set(i, QString());
}

void frmMain::SendGeneralProperties() {
    // Until the settings are loaded the widgets hold the values they were built with, and a send
    // would pass those on as the user's choice. Returning before FillOtherSetsArray also leaves
    // the shared FTP port untouched.
    if (Filling() || !modZorCfx::state().SettingsLoaded) return;
    FillOtherSetsArray();
    // The order matches the parameters of RcvdGeneralProperties. The seventh value is a fixed
    // true, and the reply's seventh value is ignored in turn.
    mdi_.ZorCfx1->SendGeneralProperties(
        modZorCfx::state().CurrentMenuStyle, chkShowChangeUser->isChecked(), chkBroadcastsEnabled->isChecked(),
        chkEnableWireless->isChecked(), chkShowEmailSectionInPreferences->isChecked(),
        chkShowProfileSection->isChecked(), true, chkShowUserNameSearchOnly->isChecked(),
        txtShowUserNameSearchOnly->text(), chkShowHeaderGIF->isChecked(), chkIncludeNews->isChecked(),
        OtherSetsArray);
}

void frmMain::RcvdGeneralProperties(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                    bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                    bool ShowProfileSection, bool, bool ShowUserNameSearchOnly,
                                    const QString& UserNameSearchOnlyEmailTrailer, bool, bool,
                                    const CfxList& OtherSets) {
    // The style is stored as received even if the page has no option for it, so the next send
    // returns it unchanged unless the user picks another.
    modZorCfx::state().CurrentMenuStyle = MenuStyle;
    // A style the page does not know leaves the option and the frames as they are.
    if (const double style = ZorWire::Val(MenuStyle); style == 0 || style == 1 || style == 2) {
        // The test above compares the double itself, so the conversion loses nothing: 2 selects
        // index 2, while 1.5 never gets this far.
        optControlButtons[int(style)]->setChecked(true);
        showMenuStyleFrames(int(style));
    }
    chkEnableWireless->setChecked(HasWirelessDelivery);
    chkBroadcastsEnabled->setChecked(BroadcastsEnabled);
    chkShowChangeUser->setChecked(ShowChangeUser);
    chkShowEmailSectionInPreferences->setChecked(ShowEmailSectionInPreferences);
    chkShowProfileSection->setChecked(ShowProfileSection);
    chkShowUserNameSearchOnly->setChecked(ShowUserNameSearchOnly);
    txtShowUserNameSearchOnly->setText(UserNameSearchOnlyEmailTrailer);

    // The reply is read at its own field constants, whereas FillOtherSetsArray writes to fields 1
    // and 2, so a change of layout has to consider both. Only the text "1" counts as allowed.
    const bool allowAdding = OtherSets[AllowAddBuddysReplyField] == u"1";
    chkAllowAddBuddys->setChecked(allowAdding);
    showSearchControls(allowAdding);
    // Any text but "1958", an empty one included, is taken as port 21 and brings up the note about
    // it.
    const bool port1958 = OtherSets[FTPPortReplyField] == u"1958";
    optFTPPortNo[port1958 ? 0 : 1]->setChecked(true);
    Picture8->setVisible(!port1958);
    modZorCfx::state().FTPPortNumber = port1958 ? "1958" : "21";
    // The header and news boxes follow the client settings, not this reply.
}

// A number outside 0 to 2 would hide all three frames, so both callers check the range first.
void frmMain::showMenuStyleFrames(int style) {
    frameMenuStyle->setVisible(style == 1);
    frameDefaultControlButtons->setVisible(style == 0);
    frameNoMenu->setVisible(style == 2);
}

void frmMain::showSearchControls(bool shown) {
    chkIncludeClientSearchURL->setVisible(shown);
    lblClientSearchText->setVisible(shown);
    txtClientSearchText->setVisible(shown);
}

void frmMain::chkShowChangeUser_Click() { SendGeneralProperties(); }
void frmMain::chkBroadcastsEnabled_Click() { SendGeneralProperties(); }
void frmMain::chkShowEmailSectionInPreferences_Click() { SendGeneralProperties(); }
void frmMain::chkShowProfileSection_Click() { SendGeneralProperties(); }
void frmMain::chkShowUserNameSearchOnly_Click() { SendGeneralProperties(); }
void frmMain::chkShowHeaderGIF_Click() { SendGeneralProperties(); }
void frmMain::txtShowUserNameSearchOnly_LostFocus() { SendGeneralProperties(); }

void frmMain::chkAllowAddBuddys_Click() {
    // The search controls follow the tick even when the send below is held back.
    showSearchControls(chkAllowAddBuddys->isChecked());
    SendGeneralProperties();
}

void frmMain::optControlButtons_Click(int Index) {
    if (Index < 0 || Index > 2) return;
    showMenuStyleFrames(Index);
    // This must come before the send, which takes the style from the shared state and not from the
    // option buttons.
    modZorCfx::state().CurrentMenuStyle = QString::number(Index);
    SendGeneralProperties();
}

// Index drives only the note and the installer links. The port that is sent comes from the buttons
// themselves, so the chosen one must already be checked when this runs.
void frmMain::optFTPPortNo_Click(int Index) {
    Picture8->setVisible(Index == 1);
    SetInstallerLinks(Index == 0);
    SendGeneralProperties();
}
