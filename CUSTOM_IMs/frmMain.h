#pragma once
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>
#include <functional>
#include <memory>

#include "HostEdition.h"
#include "ZorEngine.h"
#include "frmClose.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorCS;
namespace platform {
class SingleInstance;
class SuspendWatcher;
class ZorHTML;
}  // namespace platform

// The host program's one window: its own title bar, the link bar, the messenger engine and a status strip. It
// starts the engine, keeps its own placement, relays the engine's requests back to it and ends the program
// when the member or the engine asks. The edition decides the layout and the extra controls.
class frmMain : public platform::Form {
    Q_OBJECT
public:
    // trayAvailable: whether the desktop has a notification area; without one the window stays in the task
    // bar and is iconified where it would be hidden.
    explicit frmMain(HostEdition edition, bool trayAvailable);
    ~frmMain() override;

    const HostEdition& edition() const { return edition_; }

    QLabel* picTitlebar;
    QToolButton* btnClose;
    QToolButton* Command1;
    QFrame* picControls;
    QLabel* lblMenu;
    QLabel* lblAdd;
    QLabel* lblStatus;
    QLabel* lblInvite;
    ZorEngine* ZorEngine1;
    QFrame* picStretch;
    QLabel* lblBottom;
    // The web edition's banner, news page, tab strip and the pause before the news page opens.
    platform::ZorHTML* ZorHTML1 = nullptr;
    platform::ZorHTML* WBNews = nullptr;
    QTabBar* tabMain = nullptr;
    platform::Timer tmrNavigateToNews;
    // The customer-care edition's control.
    ZorCS* ZorCS1 = nullptr;

    // The box a second copy shows before it ends, while it is open.
    QPointer<QMessageBox> AlreadyRunningBox;
    QPointer<frmClose> CloseForm;

    // Ends the program; a test puts in its own. Runs once.
    void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }
    bool Ended() const { return ended_; }

    // The start, steps 1 to 17; false when another copy runs and this one ends.
    bool Form_Load();
    void Form_Resize();
    // The stop with its two pauses (the close button, "&Close Program", closing the window) and without them
    // (the engine's exit).
    void TerminateMe();
    void StopNow();

    void btnClose_Click();
    void Command1_Click();
    void lblMenu_Click();
    void lblAdd_Click();
    void lblStatus_Click();
    void lblInvite_Click();
    void lblBottom_Click();
    void tabMain_Click(int number);
    void tmrNavigateToNews_Timer();

    // The engine's events.
    void ZorEngine1_MyStatusChanged(Presence PreviousStatus, Presence NewStatus);
    void ZorEngine1_RcvdLogOnResponse(ZorEngine::ZorOutCome Outcome, ZorEngine::ZorLogOnReason Note);
    void ZorEngine1_BuddyDblClick(const QString& BuddyEmailAddress, const QString& BuddyNickName,
                                  const QString& WirelessEmailAddress);
    void ZorEngine1_BuddyRightClick(const QString& BuddyEmailAddress, float X, float Y);
    void ZorEngine1_RcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                   const QStringList& ZorStringArray);
    void ZorEngine1_UserPreferenceSettings(bool AlwaysOnTop);
    void ZorEngine1_RcvdColoring(quint32 TheBackColor, quint32 TheForeColor, const QString& TheFont);
    void ZorEngine1_RcvdMenuStyle(const QString& TheStyle);
    void ZorEngine1_CanAllowEmailInvitations(bool CanAllowEmailInvitations);
    void ZorEngine1_LoadPicTitleBar(const QString& TheTitlebarFile);
    void ZorEngine1_RcvdSvrSets(const QStringList& Sets);
    void ZorEngine1_DownloadHeaderURLNow(const QString& TheURL, const QString& LoadGifFile);
    void ZorEngine1_RcvdNewsURL(bool IncludeNews, const QString& TheURL);
    void ZorEngine1_ListBottomPositionChanged(float Position);
    void ZorEngine1_RcvdUNKN(const QString& Text);
    // The customer-care control's requests.
    void ZorCS1_SendToServerTCP(const QString& str2Send);
    void ZorCS1_ShowStatusMenu(int MyX, int MyY);
    void ZorCS1_ShowSendMsgForm(const QString& BuddyEmailAddress, const QString& BuddyNickName);

    // Where the layout put a control, in twips (the window itself too).
    QRectF Twips(const QWidget* control) const;
    QString MenuStyle() const { return menuStyle_; }
    bool StartHidden() const { return startHidden_; }
    bool NewsOn() const { return news_; }
    bool TabsAdded() const { return tabsAdded_; }
    QString NewsURL() const { return newsURL_; }
    // The news address as it is opened: with the member's address as "Username" unless "BCastLogoURL" is "0".
    static QString NewsAddress(const QString& url, const QString& bcastLogoURL, const QString& email);
    // Whether the member sees the window: shown and not iconified.
    bool ShownToMember() const { return isVisible() && !isMinimized(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createTitleBar();
    void createLinkBar();
    void createStatusStrip();
    void createEditionControls();
    void connectEngine();
    void connectCustSvc();
    void applyDesignProperties();
    void copyShippedFiles();
    void place(QWidget* control, double left, double top, double width, double height);
    void placeTop(QWidget* control, double top);
    void placeHeight(QWidget* control, double height);
    double heightTwips() const;
    void setWindowTwips(double left, double top, double width, double height);
    // The layout of the edition, and its parts.
    void webLayout();
    void careMenuLayout();
    void careControlLayout();
    void plainMenuLayout();
    void stretchAndWidth(double minimumHeight);
    void placeEngine(double top, double height);
    void addTabs();
    void hideToMember();
    void setTopmost(bool on);
    void placeLinks(bool addShown);
    void savePlacement();
    void stopSteps();
    void end();

    HostEdition edition_;
    bool trayAvailable_;
    std::unique_ptr<platform::SingleInstance> instance_;
    std::unique_ptr<platform::SuspendWatcher> suspendWatcher_;
    std::function<void()> endProgram_;
    QHash<const QWidget*, QRectF> twips_;
    QString menuStyle_;
    bool startHidden_ = false;
    bool news_ = false;
    bool newsAvailable_ = false;
    bool tabsAdded_ = false;
    QString newsURL_;
    bool laying_ = false;
    bool stopping_ = false;
    bool ended_ = false;
    bool dragging_ = false;
    QPoint pressAt_;
};
