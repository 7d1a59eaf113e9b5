#pragma once
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QStringView>
#include <memory>

#include "ZorCfxCtl/CfxClientSettings.h"
#include "ZorCfxCtl/CfxList.h"
#include "ZorCfxCtl/CfxRows.h"
#include "platform/Timer.h"

class QLabel;
class QListWidget;
class ZorCfx;
class ZorCfxAppWindows;
class ZorCfxWindows;
class frmMain;
class frmUploading;
namespace platform {
class ZorFTP;
}

// The main window's own controls.
class LinkLabel;
class QFrame;
class QMdiArea;
class QPushButton;
class QToolButton;
namespace platform {
class SingleInstance;
class ZorHTML;
}

// The administration program's main window: the toolbar, the page list, the help pane and the child windows,
// with the admin link control whose replies fill the pages.
class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    // Without windows the desktop's are used.
    explicit frmMDI(std::shared_ptr<ZorCfxAppWindows> boxes = nullptr,
                    std::shared_ptr<ZorCfxWindows> linkWindows = nullptr, QWidget* parent = nullptr);
    ~frmMDI() override;

    ZorCfxAppWindows& Boxes() { return *boxes_; }
    // The link control's windows: its "Message from Server" box is the program's own message box too.
    ZorCfxWindows& LinkWindows() { return *linkWindows_; }

    // ---- The window, the page list, the toolbar and the help pane (frmMDI.cpp).
    ZorCfx* ZorCfx1 = nullptr;
    platform::ZorFTP* ZorFTP1 = nullptr;
    frmMain* Main = nullptr;         // the settings window
    QListWidget* List1 = nullptr;    // the page list
    QLabel* lblName = nullptr;       // "ZorX-Server:  " and the owner's name
    // Selecting a line of the page list shows its page, as a click on it does.
    void SelectLine(int line);
    static void ZorToURL(const QString& address);
    // The web-page status images window, made by the graphics pages with the settings window.
    QWidget* WebPageIcons = nullptr;
    // The other child windows, each set by the window that owns it once it exists; a page-list line or button of
    // a window not made yet shows the settings window with the line's caption and help page only.
    QWidget* CustSvcForm = nullptr;        // "CUSTOMER SERVICE"
    QWidget* SysLogForm = nullptr;         // "SERVER LOGGING" and "IM Logging"
    QWidget* DistributeForm = nullptr;     // "GROUPING and MASS INVITE"
    QWidget* OtherServersForm = nullptr;   // no line; its button stays disabled

    // The toolbar, from the left.
    QToolButton* Command2 = nullptr;       // "General Coloring"
    QToolButton* Command1 = nullptr;       // "Email Settings"
    QToolButton* btnBCast = nullptr;       // "Wireless Settings"
    QToolButton* btnSendIt = nullptr;      // "Broadcasting"
    QToolButton* Command3 = nullptr;       // "IM Logging"
    QToolButton* Command5 = nullptr;       // "Other ZorX-Servers"
    QToolButton* Command6 = nullptr;       // "Customer Service"
    QToolButton* btnConnect = nullptr;     // "Quit"
    LinkLabel* Label4 = nullptr;           // "Send Bug Report"
    QFrame* picSidebar = nullptr;          // the dark strip over the page list until the log-on
    QList<QIcon> ilsIcons;                 // the toolbar's image list: 0 save, 1 a profile, 2 delete, 3 clear
    // The help pane.
    LinkLabel* lblURL[10] = {};
    QFrame* Shape1[10] = {};               // the links' bullets
    QPushButton* btnBack = nullptr;
    QPushButton* btnForward = nullptr;
    platform::ZorHTML* ZorBrowse1 = nullptr;
    QMdiArea* ChildArea = nullptr;         // the child windows, one shown at a time at the top left

    // The address the problem reports go to.
    static constexpr const char* BugReportAddress = "mailto:problems@zorx-admin.example?subject=ZorCfx%20problem";
    // The page shown in the help pane before the log-on, shipped beside the program.
    static constexpr const char* StartPage = "logon.htm";

    // Runs the start. `screenPixels` is the screen's size, the real one's when empty. False when the program
    // must end: another instance runs (its box has been shown).
    bool MDIForm_Load(QSize screenPixels = QSize());
    // Ends the program; nothing is sent to the server.
    void MDIForm_Unload();
    bool Unloaded() const { return unloaded_; }
    void List1_Click();
    void Command2_Click();
    void Command1_Click();
    void btnBCast_Click();
    void btnSendIt_Click();
    void Command3_Click();
    void btnConnect_Click();
    void lblURL_Click(int Index);
    void btnBack_Click();
    void btnForward_Click();
    void Label4_Click();
    void ZorCfx1_RcvdLogOnResponse(bool Success);
    void ZorCfx1_RcvdStats(const QString& TheAppName, const QString& TotalUsers, const QString& TotalOnline,
                           const QString& TotalOnlineLast24HR);
    void ZorCfx1_RcvdTextFromServer(const QString& Text);

    // Hides the other child windows and shows this one at the top left of the child area.
    void ShowForm(QWidget* form);
    static QString NoSpaces(const QString& text);
    static bool IsTrue(QStringView text);
    // "http://" + server + ":" + web port + "/SystemHelp/" + page + ".htm"
    static QString HelpAddress(const QString& page);

    // ---- The upload of a staged file to the server's upload account (frmMDI_Upload.cpp). Shows the progress
    // window while it runs; true when the file was stored. A failure is shown to the administrator.
    bool UploadFile(const QString& localPath);

    // ---- Replies that fill the pages (frmMDI_Replies.cpp): each fills its page under the fill guard.
    void ZorCfx1_RcvdClientSettings(const CfxClientSettings& Settings);
    void ZorCfx1_RcvdGeneralProperties(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                       bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                       bool ShowProfileSection, bool UseMultiSendWindow, bool ShowUserNameSearchOnly,
                                       const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                                       bool IncludeQuickPage, const CfxList& OtherSets);
    void ZorCfx1_RcvdGenColor(const QString& BordersVisible, const QString& BorderInner, const QString& BorderOuter,
                              const QString& BackColor, const QString& WaitingColor, const QString& OffLineColor,
                              const QString& OnlineColor, const QString& CaptionColor, const QString& CaptionText,
                              const QString& CaptionBoldYN, const QString& CaptionFont, const QString& CaptionItalicYN,
                              const QString& CaptionSize, const QString& CaptionUnderlineYN);
    void ZorCfx1_RcvdGraphicFileNames(const CfxList& GFNames);
    void ZorCfx1_RcvdAffiliateSettings(const QString& Name, const QString& Address, const QString& ContactName,
                                       const QString& ContacteMailAddress, const QString& PhoneNumber,
                                       const QString& FaxNumber, const QString& HomePage,
                                       const QString& RegEmailAddress, bool GetsRegEmail,
                                       const QString& HasMediaPlayerYN, const QString& ControlsFooterYN,
                                       const QString& ControlsStockURLYN);
    void ZorCfx1_PromptForAffiliateInfo();
    void ZorCfx1_RcvdEmailServerSettings(bool WirelessEnabled, const QString& EmailServerIP,
                                         const QString& UserNameDumpAcct, const QString& PasswordDumpAcct,
                                         const QString& EmailTrailer, bool AllowInvitations);
    void ZorCfx1_RcvdZorHintMateInfo(bool IsEnabled, const QString& HintMateEmail, const QString& HintMateNickName,
                                     int NStationBuddys, const CfxRows& StationBudArray);
    void ZorCfx1_RcvdBCastHistory(const QString& NumberOfBCasts, const CfxRows& BCastArray);

    // ---- The broadcast profiles' menu, under the broadcast page's "File" (frmMain_Broadcast.cpp).
    void CreateSaveMenu();
    void ShowSaveMenu();
    void ShowProfileValues(int n);

    // ---- end of the shared members

    // ---- The upload (frmMDI_Upload.cpp): the staging folder, the upload account, the progress window.
    // One kind of dropped file: its size limit, whether only GIF and JPG pictures are taken, the base of its
    // staged name, and the setting (application "Vantra", section "Settings") that names it once uploaded.
    struct UploadKind {
        QString StagedName;             // "Titlebar": staged as "Titlebar." + the dropped file's extension
        qint64 MaxBytes = 500000;
        bool GifOrJpgOnly = false;
        QString SettingKey;             // "TitleBar"
        bool KeepsDroppedPath = false;  // the setting names the dropped file itself, not its staged copy
    };
    // "FTPDirectory" under the program folder, where dropped files are staged under fixed names.
    static QString StagingFolder();
    // The upload account's password: protected in the settings store, else the account's default.
    static QString UploadPassword();
    // Checks a dropped file, stages it, shows the staged copy in `shownIn` (when given) and uploads it; the
    // kind's setting is written only once the server has the file. Refusals and failures are shown to the
    // administrator, and leave the older staged copy, the picture and the setting as they were. Returns the
    // staged path, or nothing when the file was refused or not uploaded.
    QString UploadDropped(const QString& droppedPath, const UploadKind& kind, QLabel* shownIn);
    // True while an upload is under way (a second one is refused meanwhile).
    bool Uploading() const { return uploading_; }
    frmUploading* UploadWindow = nullptr;   // made on the first upload
    platform::Timer tmrCloseUpload;         // the progress window stays a moment after the upload

private:
    void uploadFailed(const QString& text);
    bool uploading_ = false;

private:
    void connectReplies();
    // The main window's own parts (frmMDI.cpp).
    void createToolbar();
    void createPageList();
    void createHelpPane();
    QWidget* adoptChild(QWidget* form);
    // The page windows of customer service, other servers, the system log and distribution (frmMDI_Windows.cpp).
    void createPageWindows();
    void colorHelpLinks(quint32 color);
    void placeFrame(QFrame* frame);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    std::shared_ptr<ZorCfxAppWindows> boxes_;
    std::shared_ptr<ZorCfxWindows> linkWindows_;
    std::unique_ptr<platform::SingleInstance> instance_;
    bool unloaded_ = false;
};
