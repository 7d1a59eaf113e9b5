#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ZorCfxCtl/CfxClientSettings.h"
#include "ZorCfxCtl/CfxList.h"
#include "ZorCfxCtl/CfxRows.h"
#include "platform/Timer.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class ColorBox;
class ZorCfxAppWindows;
class frmColors;
class frmMDI;
class frmSetKeywords;
class GridFill;
class frmFilter;
class frmHistory;
class frmViewBeforeSending;
namespace platform {
class ZorSGrid;
class cPSave;
}
namespace ZorXQEN {
class frmExWireless;
}
class LinkLabel;

// The settings window: the log-on page and the configuration pages, one frame shown at a time. The pages send
// their records through the main window's link control; a reply fills a page under the fill guard, so nothing
// the filling changes is sent back.
class frmMain : public QWidget {
    Q_OBJECT
public:
    frmMain(frmMDI& mdi, ZorCfxAppWindows& boxes, QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- The fill guard: set while a reply fills a page; every sender returns at once while it is set.
    bool Filling() const { return filling_ > 0; }
    class FillGuard {
    public:
        explicit FillGuard(frmMain& w) : w_(w) { ++w_.filling_; }
        ~FillGuard() { --w_.filling_; }
        FillGuard(const FillGuard&) = delete;
        FillGuard& operator=(const FillGuard&) = delete;

    private:
        frmMain& w_;
    };

    // Opens an address with the desktop (http, https and mailto only).
    static void ZorToURL(const QString& address);

    // ---- The frames switched by HideAllFrames, and the log-on page.
    QFrame* frameLogOn = nullptr;
    QFrame* frameAboutLogo = nullptr;
    QFrame* frameBorderColors = nullptr;
    QFrame* frameBroadcast = nullptr;
    QFrame* frameControlButtons = nullptr;
    QFrame* frameEmailSettings = nullptr;
    QFrame* FrameEnforceAuthorization = nullptr;
    QFrame* frameFirstTime = nullptr;
    QFrame* frameGeneralColoring = nullptr;
    QFrame* frameHelpURL = nullptr;
    QFrame* frameInfo = nullptr;
    QFrame* frameInvite = nullptr;
    QFrame* frameMenuStyle = nullptr;
    QFrame* frameGeneralProperties = nullptr;
    QFrame* frameOtherUsers = nullptr;
    QFrame* frameSoundFiles = nullptr;
    QFrame* frameSystemDelivery = nullptr;
    QFrame* frameSystemLogo = nullptr;
    QFrame* frameHintMate = nullptr;
    QFrame* frameURLs = nullptr;
    QFrame* frameSideBarColor = nullptr;
    QFrame* frameWireless = nullptr;
    QFrame* frameStatusIcons = nullptr;
    QFrame* frameUserMaint = nullptr;
    QFrame* frameHTTPServer = nullptr;
    // Inner frames of the menu-style page.
    QFrame* frameDefaultControlButtons = nullptr;
    QFrame* frameNoMenu = nullptr;

    // Controls that more than one page reads, made with the frames.
    QCheckBox* chkEnableWireless = nullptr;    // "Wireless IM"; also sent in the general properties
    QCheckBox* chkIncludeNews = nullptr;       // "Header URL + Quick Page"; also sent in the general properties
    QCheckBox* chkShowHeaderGIF = nullptr;     // "Header URL + Quick Page", out of view; general properties
    QLabel* lblDownloadLinks[4] = {};          // "Email Invitations": the four download links

    // ---- The window, the log-on page and the log-on reply (frmMain.cpp).
    void HideAllFrames();

    // ---- Client settings (frmMain_ClientSettings.cpp).
    void RcvdClientSettings(const CfxClientSettings& Settings);

    // ---- General properties and menu style (frmMain_GeneralProperties.cpp).
    void RcvdGeneralProperties(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                               bool HasWirelessDelivery, bool ShowEmailSectionInPreferences, bool ShowProfileSection,
                               bool UseMultiSendWindow, bool ShowUserNameSearchOnly,
                               const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                               bool IncludeQuickPage, const CfxList& OtherSets);

    // ---- Colouring and the colour picker (frmMain_Coloring.cpp).
    void RcvdGenColor(const QString& BordersVisible, const QString& BorderInner, const QString& BorderOuter,
                      const QString& BackColor, const QString& WaitingColor, const QString& OffLineColor,
                      const QString& OnlineColor, const QString& CaptionColor, const QString& CaptionText,
                      const QString& CaptionBoldYN, const QString& CaptionFont, const QString& CaptionItalicYN,
                      const QString& CaptionSize, const QString& CaptionUnderlineYN);
    // Opens the colour picker for a colour box of any page, `offsetY` twips below it.
    void OpenColorPicker(ColorBox* box, const QString& caption, int offsetY);

    // ---- Graphics, sounds and web-page images (frmMain_Graphics.cpp).
    void RcvdGraphicFileNames(const CfxList& GFNames);

    // ---- Owner details, e-mail and station buddies (frmMain_Owner.cpp).
    void RcvdAffiliateSettings(const QString& Name, const QString& Address, const QString& ContactName,
                               const QString& ContacteMailAddress, const QString& PhoneNumber,
                               const QString& FaxNumber, const QString& HomePage, const QString& RegEmailAddress);
    void PromptForAffiliateInfo();
    void RcvdEmailServerSettings(bool WirelessEnabled, const QString& EmailServerIP, const QString& UserNameDumpAcct,
                                 const QString& PasswordDumpAcct, const QString& EmailTrailer, bool AllowInvitations);
    void RcvdZorHintMateInfo(bool IsEnabled, const QString& HintMateEmail, const QString& HintMateNickName,
                             int NStationBuddys, const CfxRows& StationBudArray);

    // Controls and handlers of each page, public as the windows' controls are (tests drive them).
    // ---- Controls and handlers of the log-on page and the window (frmMain.cpp).
    LinkLabel* picMainLogoKLD = nullptr;    // the product logo; a click opens the maker's home page
    QLabel* Label34 = nullptr;              // "Log-On Password :"
    QLineEdit* txtLogOnPassword = nullptr;
    QLabel* Label54 = nullptr;              // "Enter ZorX-Server IP Address :"
    QLabel* Label9 = nullptr;               // "ZorX-Server  IP Address :"
    QLineEdit* txtRemoteIP = nullptr;
    QLabel* Label33 = nullptr;              // "Remote Port Number:"
    QLineEdit* txtRemotePort = nullptr;     // always "1959", disabled
    QPushButton* btnLogOn = nullptr;
    QFrame* frameIPNote = nullptr;          // the framed note on the address
    QLabel* Label38 = nullptr;              // "Note on IP Address :"
    QLabel* Label37 = nullptr;              // the note
    QLabel* Label1_7 = nullptr;             // "UserName :", out of view
    QLineEdit* txtLogOnAppName = nullptr;   // "DV-ZOR", out of view
    // Starts the pages' sending 3 s after the log-on reply.
    platform::Timer tmrDisAbleApplyButtons;
    int NProfiles = 0;                      // stored broadcast profiles, counted at load

    // The maker's home page, opened by the logo.
    static constexpr const char* MakersHomePage = "http://www.zorx-server.example/";

    void Form_Load();
    void Form_Unload();
    void btnLogOn_Click();
    void txtLogOnPassword_KeyUp(int KeyCode);
    void txtRemoteIP_Change();
    void txtLogOnAppName_Change();
    void picMainLogoKLD_Click();
    void tmrDisAbleApplyButtons_Timer();

    // ---- Controls and handlers of the client-settings pages (frmMain_ClientSettings.cpp).
    QLineEdit* txtZorXServerDeliveryname = nullptr;   // "Server Delivery Name"
    QCheckBox* chkEnforceAuthorization = nullptr;     // "Enforce Authorization"
    QCheckBox* chkIncludeCongratsMessage = nullptr;   // "New Registrants Message"
    QPlainTextEdit* txtCongrats = nullptr;
    QCheckBox* chkIncludeClientSearchURL = nullptr;   // "Searching Other Users"
    QLabel* lblClientSearchText = nullptr;            // "Caption :"
    QLineEdit* txtClientSearchText = nullptr;
    QCheckBox* chkAutoLaunchAllUsersPage = nullptr;
    QPushButton* btnViewUserPage = nullptr;
    QLineEdit* txtClientSearchURL = nullptr;          // out of view; nothing fills it
    QLineEdit* txtHelpURL = nullptr;                  // "Help URL"
    QLineEdit* txtNoteFromAffiliate = nullptr;        // "Email Invitations"
    QLineEdit* txtHTMLLinkToGetApp = nullptr;
    QLabel* lblDistributeMessengers = nullptr;        // "Distributing Messengers"
    QLabel* lblDownloadCaptions[4] = {};              // "Main Page:", "ChatDeckPlain :", ...
    QLineEdit* txtClientHeaderURL = nullptr;          // "Header URL + Quick Page"
    QLineEdit* txtNewsURL = nullptr;
    QCheckBox* chkAppendASPIdentity = nullptr;
    QLineEdit* txtClientLogoClickURL = nullptr;       // "SideBar Graphic + Coloring"
    ColorBox* picStartColor = nullptr;
    ColorBox* picEndColor = nullptr;                  // out of view, as are the two value boxes
    QLineEdit* txtClientLogoStartColor = nullptr;
    QLineEdit* txtClientLogoEndColor = nullptr;
    QRadioButton* optPortNo[2] = {};                  // "HTTP and FTP SERVER PORT": 1957, 80
    QLabel* pic80 = nullptr;                          // the note shown for port 80

    // The client-settings line as the pages give it now, closed and ready to send.
    QString ClientSettingsLine() const;
    // Sends that line to the administration port, once the settings are loaded and unless a reply is filling.
    void SendClientSettings();
    // Download link 0 (the server's download page) and links 1 to 3 (the installers, with the FTP port or not).
    void SetMainDownloadLink();
    void SetInstallerLinks(bool withPort);

    void txtZorXServerDeliveryname_LostFocus();
    void txtClientSearchText_LostFocus();
    void txtClientHeaderURL_LostFocus();
    void txtClientLogoClickURL_LostFocus();
    void txtCongrats_LostFocus();
    void txtNoteFromAffiliate_LostFocus();
    void txtHTMLLinkToGetApp_LostFocus();
    void txtHelpURL_LostFocus();
    void txtNewsURL_LostFocus();
    void chkIncludeCongratsMessage_Click();
    void chkEnforceAuthorization_Click();
    void chkIncludeNews_Click();
    void chkAutoLaunchAllUsersPage_Click();
    void chkAppendASPIdentity_Click();
    void chkIncludeClientSearchURL_Click();
    void txtClientLogoStartColor_Change();
    void picStartColor_GotFocus();
    void picStartColor_Click();
    void picEndColor_Click();
    void optPortNo_Click(int Index);
    void btnViewUserPage_Click();
    void lblDistributeMessengers_Click();
    void lblDownloadLinks_Click(int Index);

private:
    QString congratsText() const;

public:

    // ---- Controls and handlers of the general-properties pages (frmMain_GeneralProperties.cpp).
    QCheckBox* chkShowChangeUser = nullptr;                  // "General Properties"
    QCheckBox* chkBroadcastsEnabled = nullptr;
    QCheckBox* chkShowEmailSectionInPreferences = nullptr;
    QCheckBox* chkShowProfileSection = nullptr;
    QCheckBox* chkShowUserNameSearchOnly = nullptr;          // hidden, but sent
    QLabel* Label48 = nullptr;                               // "Email Trailer :"
    QLineEdit* txtShowUserNameSearchOnly = nullptr;
    QRadioButton* optControlButtons[3] = {};                 // "Menu Style": bottom buttons, top menu, no menus
    QLabel* picMenuStyle = nullptr;                          // the top menu, in frameMenuStyle
    QLabel* lblNoMenu = nullptr;                             // the note of frameNoMenu
    QCheckBox* chkAllowAddBuddys = nullptr;                  // "Searching Other Users"
    QRadioButton* optFTPPortNo[2] = {};                      // "HTTP and FTP SERVER PORT": 1958, 21
    QLabel* Picture8 = nullptr;                              // the note shown for port 21

    // Where the general-properties reply carries the allow-adding switch and the FTP port (its other settings
    // are numbered by the reply's fields). The sent line carries them as other settings 1 and 2.
    static constexpr int AllowAddBuddysReplyField = 18;
    static constexpr int FTPPortReplyField = 19;

    CfxList OtherSetsArray;   // elements 1 to 100, rebuilt before each send
    void FillOtherSetsArray();
    // Sends the general properties, once the settings are loaded and unless a reply is filling.
    void SendGeneralProperties();

    void chkShowChangeUser_Click();
    void chkBroadcastsEnabled_Click();
    void chkShowEmailSectionInPreferences_Click();
    void chkShowProfileSection_Click();
    void chkShowUserNameSearchOnly_Click();
    void chkShowHeaderGIF_Click();
    void txtShowUserNameSearchOnly_LostFocus();
    void chkAllowAddBuddys_Click();
    void optControlButtons_Click(int Index);
    void optFTPPortNo_Click(int Index);

private:
    void showMenuStyleFrames(int style);
    void showSearchControls(bool shown);

public:

    // ---- Controls and handlers of the colouring page (frmMain_Coloring.cpp).
    QCheckBox* chkBordersVisible = nullptr;      // "Borders Visible": shows frameBorderColors
    ColorBox* picBorderInner = nullptr;          // in frameBorderColors
    ColorBox* picBorderOutter = nullptr;         // in frameBorderColors
    ColorBox* picBackColor = nullptr;
    ColorBox* picWaiting = nullptr;
    ColorBox* picOffline = nullptr;
    ColorBox* picOnline = nullptr;
    QGroupBox* frameCaption = nullptr;           // " Caption "
    QLineEdit* txtCaption = nullptr;
    ColorBox* picCaptionForeColor = nullptr;
    QComboBox* cmbCaptionFont = nullptr;         // sorted; typed names are taken too
    QComboBox* cmbCaptionSize = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkUnderline = nullptr;
    QPointer<frmColors> Colors;                  // the colour picker while it is open

    // Sends the whole colouring record as the page shows it (nothing while a reply fills the page).
    void SendGenColoring();
    void chkBordersVisible_Click();
    void chkBold_Click();
    void chkItalic_Click();
    void chkUnderline_Click();
    void cmbCaptionFont_Click();
    void cmbCaptionSize_Click();
    void txtCaption_LostFocus();
    // Any of the seven colour boxes: a click opens the picker; getting the focus sends.
    void ColorBox_Click(ColorBox* box);
    void ColorBox_GotFocus();

    // ---- Controls and handlers of the graphics pages (frmMain_Graphics.cpp).
    // Drop targets: each takes a dropped file, stages it under its kind's name and uploads it.
    QLabel* picSysLogo1 = nullptr;               // frameSystemLogo
    QLabel* picIcon[10] = {};                    // frameStatusIcons: 5 Online, 6 Away, 7 DND, 8 OffLine, 9 Auth
    QLabel* picHeaderGIF = nullptr;              // frameAboutLogo
    QLabel* picTitleBar = nullptr;               // frameGeneralColoring
    QLabel* picSideLogo = nullptr;               // frameSideBarColor
    QLabel* picControlButton[2] = {};            // frameDefaultControlButtons: 0 main, 1 add
    QLabel* Image1[3] = {};                      // frameSoundFiles: 0 IM, 1 authorisation, 2 broadcast
    QPushButton* btnPlay[3] = {};                // "Play Sound"

    void picSysLogo1_OLEDragDrop(const QString& path);
    void picIcon_OLEDragDrop(int Index, const QString& path);
    void picHeaderGIF_OLEDragDrop(const QString& path);
    void picTitleBar_OLEDragDrop(const QString& path);
    void picSideLogo_OLEDragDrop(const QString& path);
    void picControlButton_OLEDragDrop(int Index, const QString& path);
    void Image1_OLEDragDrop(int Index, const QString& path);
    void btnPlay_Click(int Index);
    // Plays a wave file without waiting, when there is a sound device and the file exists.
    static void PlaySound(const QString& path);

    // ---- Controls and handlers of the owner, e-mail and station-buddy pages (frmMain_Owner.cpp).
    // "OWNER INFO" (frameInfo).
    QLineEdit* txtName = nullptr;
    QLineEdit* txtPassword = nullptr;          // masked
    QLineEdit* txtNewRegEmail = nullptr;
    QPushButton* btnApplyInfo = nullptr;
    QLineEdit* txtEmail = nullptr;             // a member whose password to look up
    QPushButton* btnGetIt = nullptr;
    // Out of view: filled by the owner reply and sent back as they are by Apply.
    QLineEdit* txtAppName = nullptr;
    QLineEdit* txtAddress = nullptr;
    QLineEdit* txtContactName = nullptr;
    QLineEdit* txtEmailAddress = nullptr;
    QLineEdit* txtPhoneNumber = nullptr;
    QLineEdit* txtFaxNumber = nullptr;
    QLineEdit* txtHomePage = nullptr;
    void EnablebtnApplyInfo();
    void btnApplyInfo_Click();
    void btnGetIt_Click();
    void txtEmail_KeyUp(int keyCode);          // 13: Enter
    // "Email Server" (frameEmailSettings).
    QLineEdit* txtEmailServer = nullptr;
    QPushButton* btnCheckEmailServer = nullptr;
    QLineEdit* e1 = nullptr;                   // to
    QLineEdit* e2 = nullptr;                   // from name
    QLineEdit* e3 = nullptr;                   // from address
    QLineEdit* e4 = nullptr;                   // subject
    QPlainTextEdit* e5 = nullptr;              // body
    QPushButton* btnSendTestEmail = nullptr;
    void btnCheckEmailServer_Click();
    void btnSendTestEmail_Click();
    // "Wireless IM" (frameWireless, with chkEnableWireless) and "Email Invitations" (frameInvite).
    QLineEdit* txtEmailUserName = nullptr;
    QLineEdit* txtEmailPassword = nullptr;     // masked
    QLineEdit* txtEmailTrailer = nullptr;
    QLabel* lblWirelessExamples = nullptr;     // opens "Wireless Address Examples"
    QCheckBox* chkAllowInvitations = nullptr;
    void chkEnableWireless_Click();
    void chkAllowInvitations_Click();
    void txtEmailServer_LostFocus();
    void txtEmailUserName_LostFocus();
    void txtEmailPassword_LostFocus();
    void txtEmailTrailer_LostFocus();
    void lblWirelessExamples_Click();
    ZorXQEN::frmExWireless* ExWirelessWindow() const;   // while it is open
    // Sends the e-mail record: always with wireless off, with it on only when the four boxes are filled.
    void SendEmailServerRecord();
    // "Automatic Buddies" (frameHintMate).
    QCheckBox* chkIncludeHintMate = nullptr;
    QLineEdit* txtHintMateNickName = nullptr;
    QLineEdit* txtHintMateEmail = nullptr;
    QLineEdit* txtCoName = nullptr;            // registered e-mail address of a station buddy
    QLineEdit* txtCoGroup = nullptr;           // its nickname
    QPushButton* btnAddBuddy = nullptr;
    QPushButton* btnDeleteBuddy = nullptr;
    platform::ZorSGrid* ZorSGrid2 = nullptr;   // the station buddies: e-mail address, nickname
    CfxRows StationBuddyArray;                 // (1, i) e-mail address and (2, i) nickname of grid row i
    void chkIncludeHintMate_Click();
    void txtHintMateEmail_LostFocus();
    void txtHintMateNickName_LostFocus();
    void btnAddBuddy_Click();
    void btnDeleteBuddy_Click();
    void ZorSGrid2_DblClick(int row, int column);
    void FillStationBuddyArray();
    // Sends the hint mate and every station buddy.
    void SendStationBuddies();
    int SelectedBuddyRow() const { return selectedBuddyRow_; }   // 0 when none is chosen

private:
    void createOwnerPage();
    void createEmailPages();
    void createHintMatePage();
    // The grid row holding this address and nickname (letter case ignored), preferring the chosen row; 0 if none.
    int stationBuddyRow(const QString& email, const QString& nick) const;
    int selectedBuddyRow_ = 0;
    QPointer<ZorXQEN::frmExWireless> exWireless_;

public:

    // ---- Controls and handlers of the broadcast page, its profiles and its history (frmMain_Broadcast.cpp).
    QRadioButton* optBroadCastPriority[3] = {};   // "H I G H", "M E D I U M", "L O W"
    QRadioButton* optStyle[2] = {};               // "All Text", "Send to Web"
    QComboBox* cmbDays = nullptr;                 // time to live: editable, "00" to "30"
    QComboBox* cmbHrs = nullptr;                  // "00" to "23"
    QComboBox* cmbMins = nullptr;                 // "00" to "59"
    QLineEdit* txtSubject = nullptr;              // at most 254 characters
    QLineEdit* txtFromName = nullptr;             // 64
    QLineEdit* txtReturnEmail = nullptr;          // 64
    QPlainTextEdit* txtBCastMessage = nullptr;    // 2048
    QRadioButton* optJustify[3] = {};             // left, centre, right
    QLineEdit* txtMoreInfoHTMLLink = nullptr;     // 96
    QPushButton* Command4 = nullptr;              // "Filter"
    QFrame* picMenu = nullptr;                    // the page's toolbar strip
    QPushButton* btnSave = nullptr;               // "File": the profile menu
    QPushButton* btnViewIt = nullptr;             // "View"
    QPushButton* btnSendIt = nullptr;             // "Send"
    QPushButton* btnHistory = nullptr;            // "Hist"
    static constexpr int MessageLimit = 2048;

    // The windows of the page while they are open.
    QPointer<frmViewBeforeSending> ViewBeforeSending;
    QPointer<frmFilter> Filter;
    QPointer<frmHistory> History;
    // Set from the filter window's load until it unloads: sends then carry its trailer and keywords.
    bool FilterOpen = false;
    // The profile menu, owned by the main window (made at its start).
    QPointer<platform::cPSave> SaveMenu;
    void CreateMenuObject(QWidget* owner);

    // Sends the broadcast as the page holds it; filtered while the filter window is open.
    void SendIt();
    // Shows the broadcast as an end user would see it; sends nothing.
    void ViewIt();
    void btnSendIt_Click();
    void btnViewIt_Click();
    void Command4_Click();
    void btnSave_Click();
    void btnHistory_Click();

    // Profiles: "NProfiles" and "BCP<n>" in the settings; no more than MaxProfiles are kept.
    static constexpr int MaxProfiles = 1000;
    QString BCastProfileRecord(const QString& Name) const;
    // The stored count, never above MaxProfiles nor past the first record missing.
    static int StoredProfileCount();
    void SaveBCastProfile(const QString& Name);
    void CreateSaveMenu();
    void ShowSaveMenu();
    void ShowProfileValues(int n);
    void ClearInputBoxes();
    // Removes profile n (from 1); the later ones move down one number.
    void DeleteBCastProfile(int n);
    QStringList ProfileNames() const;

    // The history reply: fills the open history window.
    void RcvdBCastHistory(const QString& NumberOfBCasts, const CfxRows& BCastArray);

private:
    QString timeToLive() const;
    int selectedPriority() const;
    int selectedJustify() const;

public:

    // ---- Controls and handlers of the users page and its keywords (frmMain_Users.cpp).
    QPushButton* btnRefresh = nullptr;             // "&Retreive All End Users"
    QLabel* picUsersStrip = nullptr;               // the dark-blue strip under it
    QPushButton* btnPrintUsers = nullptr;          // "Print", on the strip
    QLabel* lblGettingUsers = nullptr;             // the fill's progress, then its count and time
    QLabel* lblUsersNote = nullptr;                // "Click Column Header to Sort ..."
    platform::ZorSGrid* ZorSGrid1 = nullptr;       // the end users: seven columns
    GridFill* UsersFill = nullptr;                 // fills ZorSGrid1 from the users reply
    QPointer<frmSetKeywords> SetKeywords;          // the keyword window, while it is open

    // The password column never holds a password, only this.
    static constexpr const char* PasswordMask = "********";

    void btnRefresh_Click();
    void btnPrintUsers_Click();
    void ZorSGrid1_HeaderClick(int column);
    void ZorSGrid1_DblClick(int row, int column);
    // The users reply: fills the grid from the rows received (at most the number of users given).
    void RcvdAllUsers(const QString& NumberOfUsers, const CfxRows& UserArray);
    // The all-users web page answer: ticks or clears the searching box as a click does, sending nothing.
    void RcvdUserPageSettings(bool IsEnabled);
    // Stops a fill that runs and empties the grid.
    void ClearUsersGrid();
    // The grid row of that e-mail address (letter case ignored), preferring `hint`; 0 if none.
    int UsersGridRow(const QString& email, int hint = 0) const;


    // ---- end of the page members

private:
    void createFrames();
    // Each page file builds its own controls into the frames above.
    void createLogOnPage();
    void createClientSettingsPages();
    void createGeneralPropertiesPages();
    void createColoringPage();
    void createGraphicsPages();
    void createOwnerPages();
    void createBroadcastPage();
    void createUsersPage();
    // Steps of the window's load that belong to the pages.
    void HideSearchOnlyControls();   // general properties: the user-name search controls start hidden
    void FillCaptionLists();         // colouring: the caption font and size lists
    void LoadPictureKeys();          // graphics: the pictures and sounds of the stored keys, defaults stored
    void GiveGridColumns();          // station buddies: the grid's columns
    void GiveUsersGridColumns();     // users: the grid's columns and its sort key
    void FillTimeToLiveLists();      // broadcast: the days, hours and minutes lists

    frmMDI& mdi_;
    ZorCfxAppWindows& boxes_;
    int filling_ = 0;
};
