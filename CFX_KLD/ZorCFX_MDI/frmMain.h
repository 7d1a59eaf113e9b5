#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ZorCfxCtl/CfxClientSettings.h"
#include "ZorCfxCtl/CfxList.h"
#include "ZorCfxCtl/CfxRows.h"
#include "platform/Timer.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ColorBox;
class ZorCfxAppWindows;
class frmMDI;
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
    static constexpr const char* HomePage = "http://www.zorx-server.example/";

    void Form_Load();
    void Form_Unload();
    void btnLogOn_Click();
    void txtLogOnPassword_KeyUp(int KeyCode);
    void txtRemoteIP_Change();
    void txtLogOnAppName_Change();
    void picMainLogoKLD_Click();
    void tmrDisAbleApplyButtons_Timer();

    // ---- Controls and handlers of the client-settings pages (frmMain_ClientSettings.cpp).

    // ---- Controls and handlers of the general-properties pages (frmMain_GeneralProperties.cpp).

    // ---- Controls and handlers of the colouring page (frmMain_Coloring.cpp).

    // ---- Controls and handlers of the graphics pages (frmMain_Graphics.cpp).

    // ---- Controls and handlers of the owner, e-mail and station-buddy pages (frmMain_Owner.cpp).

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
    // Steps of the window's load that belong to the pages.
    void HideSearchOnlyControls();   // general properties: the user-name search controls start hidden
    void FillCaptionLists();         // colouring: the caption font and size lists
    void LoadPictureKeys();          // graphics: the pictures and sounds of the stored keys, defaults stored
    void GiveGridColumns();          // station buddies: the grid's columns

    frmMDI& mdi_;
    ZorCfxAppWindows& boxes_;
    int filling_ = 0;
};
