/*
 * Builds the settings window, switches its frames and runs the log-on. The constructor makes the
 * hidden frames first and then lets one member per group of pages fill them. Form_Load puts the
 * stored address into the log-on page, whose change handler copies it to the shared state in
 * modZorCfx and to the settings store. btnLogOn_Click checks the boxes, records the password in
 * that state and sends the log-on through the main window's link control. Once the replies have
 * come, tmrDisAbleApplyButtons_Timer marks the settings as loaded and sets the link up again.
 */
#include "frmMain.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <functional>

#include "LinkLabel.h"
#include "PageControls.h"
#include "ZorCfxAppWindows.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/ZorCfxWindows.h"
#include "frmMDI.h"
#include "modZorCfx.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

frmMain::frmMain(frmMDI& mdi, ZorCfxAppWindows& boxes, QWidget* parent)
    : QWidget(parent), mdi_(mdi), boxes_(boxes) {
    setWindowTitle("ZorCfx");
    // The frames must come first, because the page members that follow put their controls into
    // them.
    createFrames();
    createLogOnPage();
    createClientSettingsPages();
    createGeneralPropertiesPages();
    createColoringPage();
    createGraphicsPages();
    createOwnerPages();
    createBroadcastPage();
    createUsersPage();
}

frmMain::~frmMain() = default;

void frmMain::ZorToURL(const QString& address) { platform::OpenURL(address); }

void frmMain::createFrames() {
    auto frame = [this](QWidget* parent = nullptr) {
        auto* f = new QFrame(parent ? parent : this);
        // An explicitly hidden child stays hidden when its parent is shown, so a frame appears
        // only when it is shown by name.
        f->hide();
        return f;
    };
    frameLogOn = frame();
    // The list holds the addresses of the members, so that the loop can store each new frame in
    // its member.
    for (QFrame** f : {&frameAboutLogo, &frameBroadcast, &frameControlButtons, &frameEmailSettings,
                       &FrameEnforceAuthorization, &frameFirstTime, &frameGeneralColoring, &frameHelpURL, &frameInfo,
                       &frameInvite, &frameGeneralProperties, &frameOtherUsers, &frameSoundFiles,
                       &frameSystemDelivery, &frameSystemLogo, &frameHintMate, &frameURLs, &frameSideBarColor,
                       &frameWireless, &frameStatusIcons, &frameUserMaint, &frameHTTPServer})
        *f = frame();
    // These four sit inside other frames, so the loop above must have run. With a null parent the
    // lambda would fall back to the window itself, and they would no longer hide along with their
    // page.
    frameBorderColors = frame(frameGeneralColoring);
    frameMenuStyle = frame(frameControlButtons);
    frameDefaultControlButtons = frame(frameControlButtons);
    frameNoMenu = frame(frameControlButtons);

    chkEnableWireless = new QCheckBox("Enable IM to Wireless", frameWireless);
    chkIncludeNews = new QCheckBox("Show Quick News Page", frameURLs);
    chkShowHeaderGIF = new QCheckBox("Show Header Mini-Web Page (If Applicable)", frameURLs);
    for (auto*& link : lblDownloadLinks) link = new QLabel(frameInvite);
}

// frameLogOn is left out on purpose of the list's effect: Form_Load shows it and then calls this,
// and it stays visible. frameDefaultControlButtons and frameNoMenu are not listed either; they go
// out of sight with their parent frameControlButtons but keep their own shown or hidden state.
void frmMain::HideAllFrames() {
    for (QFrame* f : {frameAboutLogo, frameBorderColors, frameBroadcast, frameControlButtons, frameEmailSettings,
                      FrameEnforceAuthorization, frameFirstTime, frameGeneralColoring, frameHelpURL, frameInfo,
                      frameInvite, frameMenuStyle, frameGeneralProperties, frameOtherUsers, frameSoundFiles,
                      frameSystemDelivery, frameSystemLogo, frameHintMate, frameURLs, frameSideBarColor,
                      frameWireless, frameStatusIcons, frameUserMaint, frameHTTPServer})
        f->hide();
}

// ---- The log-on page and the window

namespace {

const QString LogOnApp = QStringLiteral("Vantra");
const QString LogOnSection = QStringLiteral("Settings");

// The product logo across the top of the log-on page.
QPixmap mainLogo(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0, 0, 128));
    g.setColorAt(1, QColor(70, 130, 200));
    // A new pixmap starts with undefined pixels, so the gradient has to cover all of it before the
    // text is drawn.
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    QFont big(QStringLiteral("Arial"), 20, QFont::Bold);
    p.setFont(big);
    // The two text areas overlap, but each line is centred in its own. At a height of 90 the
    // name's area runs from 8 to 60 and the subtitle's from 45 to 84.
    p.drawText(pm.rect().adjusted(16, 8, -8, -size.height() / 3), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ZorX-Server"));
    QFont small(QStringLiteral("Arial"), 10);
    p.setFont(small);
    p.drawText(pm.rect().adjusted(18, size.height() / 2, -8, -6), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Configuration Tool"));
    return pm;
}

// Runs the handler when Enter (either key) is released in the box. Only a key pressed in the box counts: the
// release of an Enter that closed a box elsewhere, with the keyboard back here, does nothing.
class EnterRelease : public QObject {
public:
    // The parent owns the filter, so it is deleted together with the box it watches.
    EnterRelease(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Losing the keyboard forgets a press, so an Enter pressed here and released elsewhere
        // does not count later. The event itself still goes on to the box.
        if (event->type() == QEvent::FocusOut) pressed_ = false;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // False lets every other key through to the box, so typing works as usual.
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (event->type() == QEvent::KeyPress) {
            pressed_ = true;
            return true;   // the box has no use for it
        }
        // A held key sends repeated releases and presses. Press, repeated release, repeated press
        // and final release therefore run the handler once, at the end.
        if (key->isAutoRepeat() || !pressed_) return true;
        // Cleared before the handler runs, since the handler may open a message box and further
        // key events can arrive meanwhile.
        pressed_ = false;
        handler_();
        return true;
    }

private:
    std::function<void()> handler_;
    bool pressed_ = false;
};

}  // namespace

void frmMain::createLogOnPage() {
    using platform::Form;
    Form::place(frameLogOn, 360, 1020, 5775, 5595);
    frameLogOn->setFrameShape(QFrame::NoFrame);

    picMainLogoKLD = new LinkLabel(QString(), frameLogOn);
    Form::place(picMainLogoKLD, 0, 0, 5775, 1140);
    // The logo is drawn at the label's current size, so the label must be placed first.
    picMainLogoKLD->setPixmap(mainLogo(picMainLogoKLD->size()));
    picMainLogoKLD->setToolTip(MakersHomePage);
    connect(picMainLogoKLD, &LinkLabel::Click, this, &frmMain::picMainLogoKLD_Click);

    QFont bold = font();
    bold.setBold(true);
    auto label = [this](const QString& text, int left, int top, int width, int height) {
        auto* l = new QLabel(text, frameLogOn);
        Form::place(l, left, top, width, height);
        return l;
    };
    auto box = [this](int left, int top, int width) {
        auto* t = new QLineEdit(frameLogOn);
        Form::place(t, left, top, width, 315);
        return t;
    };

    // Password first, as the administrator of a known server only types the password.
    Label34 = label(QStringLiteral("Log-On Password :"), 240, 1500, 2500, 285);
    Label34->setFont(bold);
    Label34->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtLogOnPassword = box(2880, 1485, 2400);
    PageControls::maskWithStars(txtLogOnPassword);
    Label34->setBuddy(txtLogOnPassword);

    Label54 = label(QStringLiteral("Enter ZorX-Server IP Address :"), 240, 2100, 5000, 285);
    Label9 = label(QStringLiteral("ZorX-Server  IP Address :"), 240, 2520, 2500, 285);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtRemoteIP = box(2880, 2505, 2400);
    Label9->setBuddy(txtRemoteIP);
    Label33 = label(QStringLiteral("Remote Port Number:"), 240, 2940, 2500, 285);
    Label33->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtRemotePort = box(2880, 2925, 900);
    // The port is fixed: the disabled box only shows it, yet its text is what gets saved and
    // handed to the link control.
    txtRemotePort->setText(QStringLiteral("1959"));
    txtRemotePort->setEnabled(false);

    btnLogOn = new QPushButton(QStringLiteral("&Log On"), frameLogOn);
    Form::place(btnLogOn, 2880, 3420, 1500, 420);
    btnLogOn->setFont(bold);
    btnLogOn->setDefault(true);

    frameIPNote = new QFrame(frameLogOn);
    Form::place(frameIPNote, 240, 4140, 5295, 1335);
    frameIPNote->setFrameShape(QFrame::Box);
    frameIPNote->setFrameShadow(QFrame::Sunken);
    Label38 = new QLabel(QStringLiteral("Note on IP Address :"), frameIPNote);
    Form::place(Label38, 120, 90, 5000, 255);
    Label37 = new QLabel(QStringLiteral("Enter the external IP Address of the ZorX-Server (for example 203.0.113.25) "
                                        "or its DNS name (for example im.example.com), not an internal address "
                                        "(such as 192.168.1.10) or the server machine's network name."),
                         frameIPNote);
    Form::place(Label37, 120, 360, 5055, 900);
    Label37->setWordWrap(true);
    Label37->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The application name stays out of view beyond the page's right edge.
    Label1_7 = label(QStringLiteral("UserName :"), 5900, 1500, 1000, 285);
    txtLogOnAppName = box(6960, 1485, 1500);
    // The frame is 5775 wide and this box starts at 6960, so it is clipped away; without focus,
    // Tab cannot land in a box nobody sees.
    txtLogOnAppName->setFocusPolicy(Qt::NoFocus);

    setTabOrder(txtLogOnPassword, txtRemoteIP);
    setTabOrder(txtRemoteIP, btnLogOn);
    setTabOrder(btnLogOn, picMainLogoKLD);

    // Connected before Form_Load fills the boxes, so that setting the stored address or the name
    // there runs these handlers too.
    connect(txtRemoteIP, &QLineEdit::textChanged, this, &frmMain::txtRemoteIP_Change);
    connect(txtLogOnAppName, &QLineEdit::textChanged, this, &frmMain::txtLogOnAppName_Change);
    connect(btnLogOn, &QPushButton::clicked, this, &frmMain::btnLogOn_Click);
    // Enter logs on when it is released in the password box; in the address box, as it is pressed.
    txtLogOnPassword->installEventFilter(new EnterRelease(txtLogOnPassword, [this] { txtLogOnPassword_KeyUp(13); }));
    // This box has no EnterRelease filter, which would swallow the press that returnPressed
    // depends on.
    connect(txtRemoteIP, &QLineEdit::returnPressed, this, &frmMain::btnLogOn_Click);

    // Single shot: each start gives one run after three seconds, and a start while it is still
    // waiting begins the wait anew.
    tmrDisAbleApplyButtons.setSingleShot(true);
    tmrDisAbleApplyButtons.setInterval(3000);
    connect(&tmrDisAbleApplyButtons, &platform::Timer::timeout, this, &frmMain::tmrDisAbleApplyButtons_Timer);
}

void frmMain::Form_Load() {
    auto& state = modZorCfx::state();
    // The window's fixed size is kept by its place in the main window's child area.
    btnApplyInfo->setEnabled(false);
    state.AdminAppName = QStringLiteral("DV-ZOR");
    // Setting a different text also saves the name, through txtLogOnAppName_Change.
    txtLogOnAppName->setText(state.AdminAppName);
    NProfiles = StoredProfileCount();
    frameLogOn->show();
    // A stored address reaches RemoteIPAddress through the change handler. When none is stored the
    // box stays empty, no signal comes and the shared state is not touched.
    txtRemoteIP->setText(platform::settings().get(LogOnApp, LogOnSection, QStringLiteral("RemoteIP")));
    HideAllFrames();
    HideSearchOnlyControls();
    GiveUsersGridColumns();
    GiveGridColumns();
    FillTimeToLiveLists();
    LoadPictureKeys();
    FillCaptionLists();
    // A known server needs only the password.
    (txtRemoteIP->text().trimmed().isEmpty() ? txtRemoteIP : txtLogOnPassword)->setFocus();
}

// Unloading this window ends the whole program, not just the page.
void frmMain::Form_Unload() { mdi_.MDIForm_Unload(); }

void frmMain::txtRemoteIP_Change() {
    // Trimmed once here, so that every command and the client-settings line name the same host.
    modZorCfx::state().RemoteIPAddress = txtRemoteIP->text().trimmed();
    // This runs on each change of the text, so the store holds half-typed addresses as well:
    // typing "10." saves "1", then "10", then "10.".
    platform::settings().save(LogOnApp, LogOnSection, QStringLiteral("RemoteIP"), modZorCfx::state().RemoteIPAddress);
    platform::settings().save(LogOnApp, LogOnSection, QStringLiteral("RemotePort"), txtRemotePort->text());
}

void frmMain::txtLogOnAppName_Change() {
    platform::settings().save(LogOnApp, LogOnSection, QStringLiteral("AppName"),
                              txtLogOnAppName->text().trimmed().toUpper());
}

void frmMain::btnLogOn_Click() {
    // While a reply is filling the pages a log-on is ignored without a message.
    if (Filling()) return;
    if (txtLogOnPassword->text().isEmpty()) {
        mdi_.LinkWindows().ShowServerMessage(QStringLiteral("Password Please"));
        return;
    }
    if (txtRemoteIP->text().trimmed().isEmpty()) {
        mdi_.LinkWindows().ShowServerMessage(QStringLiteral("ZorX-Server IP Address Please"));
        return;
    }
    auto& state = modZorCfx::state();
    platform::settings().save(LogOnApp, LogOnSection, QStringLiteral("AppName"), txtLogOnAppName->text().trimmed());
    state.AdminAppName = QStringLiteral("DV-ZOR");
    state.AdminPassword = txtLogOnPassword->text().trimmed();
    ZorCfx* link = mdi_.ZorCfx1;
    // The link gets its address and port before the log-on is sent, since SendLogOn is given
    // neither.
    link->InitializeMe(txtRemoteIP->text().trimmed(), txtRemotePort->text().trimmed());
    link->setWaitForReply(true);
    link->SendLogOn(QStringLiteral("DV-ZOR"), txtLogOnPassword->text().toLower());
    // Nothing else goes out until the settings the server sends after the log-on have filled the pages.
    link->setIsInitialized(false);
}

// The filter passes 13 for both Enter keys; other codes do nothing.
void frmMain::txtLogOnPassword_KeyUp(int KeyCode) {
    if (KeyCode == 13) btnLogOn_Click();
}

void frmMain::picMainLogoKLD_Click() { ZorToURL(QString::fromLatin1(MakersHomePage)); }

void frmMain::tmrDisAbleApplyButtons_Timer() {
    tmrDisAbleApplyButtons.stop();
    // The replies have filled the owner page by now; only the administrator's own edit enables Apply again.
    btnApplyInfo->setEnabled(false);
    modZorCfx::state().SettingsLoaded = true;
    // The address is read from the box again, so an edit made since the log-on takes effect here.
    mdi_.ZorCfx1->InitializeMe(txtRemoteIP->text().trimmed(), txtRemotePort->text().trimmed());
}
