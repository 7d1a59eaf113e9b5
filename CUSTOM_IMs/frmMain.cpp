/*
 * Builds the messenger's frameless main window around the engine control, lays it out for one of
 * three editions and ends the program in order. Positions are kept in twips in twips_, and each
 * resize runs Form_Resize, which fixes the width, moves the bottom strip and then places the
 * engine from the new height. Mouse events of the title bar, links and grip arrive through
 * eventFilter. Every way of closing leads to TerminateMe or StopNow, which share stopSteps and
 * end; stopping_ and ended_ keep these from running twice.
 */
#include "frmMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>
#include <cmath>

#include "PropertyBag.h"
#include "ZorCS.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/SuspendWatcher.h"
#include "platform/ZorHTML.h"

namespace {

constexpr double WindowWidth = 2375;   // the window's width is always this

QColor color(quint32 value) { return platform::oleColor(value); }

// The palette colour alone is not painted by a plain child widget; the automatic fill makes it
// visible.
void fill(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QFont linkFont(bool bold) {
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(bold);
    f.setUnderline(true);
    return f;
}

// The grip's five grey diagonal lines.
QPixmap gripPicture() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    // Each line runs from the right edge to the bottom edge and is shorter than the last: i = 0
    // goes from (15, 1) to (1, 15), i = 4 from (15, 13) to (13, 15).
    for (int i = 0; i < 5; ++i) painter.drawLine(15, 3 * i + 1, 3 * i + 1, 15);
    return p;
}

}  // namespace

// With a notification area the window is a tool window, which normally has no task bar entry;
// without one it is a normal window, so that it can be reached again after hideToMember minimizes
// it.
frmMain::frmMain(HostEdition edition, bool trayAvailable)
    : platform::Form(nullptr, Qt::FramelessWindowHint | (trayAvailable ? Qt::Tool : Qt::Window)),
      edition_(std::move(edition)),
      trayAvailable_(trayAvailable) {
    setWindowTitle(QString());
    setMouseTracking(false);
    createTitleBar();
    createLinkBar();
    ZorEngine1 = new ZorEngine(this);
    ZorEngine1->setObjectName(QStringLiteral("ZorEngine1"));
    createStatusStrip();
    createEditionControls();
    // The edition's design-time values, read as the control is made and never saved back.
    ZorEngine1->UserControl_ReadProperties(DesignProperties(edition_.kind));

    const bool web = edition_.kind == HostEdition::Web;
    const bool care = edition_.kind == HostEdition::Care;
    place(ZorEngine1, web ? 0 : care ? -60 : 0, web ? 1260 : 660, 2340, 5775);
    const double designWidth = web ? 2325 : care ? 2310 : 2910;
    const double designHeight = web ? 7410 : 6690;
    // Only a starting size: the first Form_Resize sets the width to WindowWidth. The heights lie
    // above the minimum each edition passes to stretchAndWidth, so they are not raised there.
    setWindowTwips(165, 165, designWidth, designHeight);
    connectEngine();
    connectCustSvc();
    tmrNavigateToNews.setInterval(7500);
    connect(&tmrNavigateToNews, &platform::Timer::timeout, this, &frmMain::tmrNavigateToNews_Timer);
}

// The close question is a window of its own: it goes with the window it asks about.
frmMain::~frmMain() { delete CloseForm.data(); }

void frmMain::createTitleBar() {
    picTitlebar = new QLabel(this);
    picTitlebar->setObjectName(QStringLiteral("picTitlebar"));
    fill(picTitlebar, color(edition_.kind == HostEdition::Web ? 0x800000 : 0x000000));
    place(picTitlebar, 0, 0, 2325, 300);
    picTitlebar->installEventFilter(this);
    auto button = [this](QStyle::StandardPixmap icon, const QString& tip, double left) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(icon));
        b->setAutoRaise(true);
        // Without focus of their own, the buttons leave the keyboard focus where it was when they
        // are clicked.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(tip);
        place(b, left, 30, 255, 255);
        return b;
    };
    btnClose = button(QStyle::SP_TitleBarCloseButton, QStringLiteral("Close"), 1980);
    Command1 = button(QStyle::SP_TitleBarMinButton, QStringLiteral("Minimize"), 1720);
    connect(btnClose, &QToolButton::clicked, this, &frmMain::btnClose_Click);
    connect(Command1, &QToolButton::clicked, this, &frmMain::Command1_Click);
}

void frmMain::createLinkBar() {
    picControls = new QFrame(this);
    fill(picControls, color(0xC0C0C0));
    place(picControls, 0, edition_.kind == HostEdition::Web ? 960 : 360, 2295, 285);
    // The links are plain labels that become clickable through eventFilter. As children of
    // picControls they are placed relative to it and disappear with it when the layout hides the
    // bar.
    auto link = [this](const QString& caption) {
        auto* l = new QLabel(caption, picControls);
        l->setFont(linkFont(true));
        setForeColor(l, color(0xFF0000));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        return l;
    };
    lblMenu = link(QStringLiteral("Menu"));
    lblAdd = link(QStringLiteral("Add"));
    lblStatus = link(QStringLiteral("Status"));
    lblInvite = link(QStringLiteral("Invite"));
    const bool plain = edition_.kind == HostEdition::Plain;
    place(lblMenu, 30, 15, 600, 255);
    place(lblAdd, plain ? 630 : 660, 15, 450, 255);
    place(lblStatus, plain ? 1100 : 1110, 15, 660, 255);
    place(lblInvite, 1770, 15, 525, 255);
}

void frmMain::createStatusStrip() {
    picStretch = new QFrame(this);
    fill(picStretch, color(0xC0C0C0));
    place(picStretch, 0, edition_.kind == HostEdition::Web ? 7080 : 6480, 2295, 255);
    lblBottom = new QLabel(picStretch);
    place(lblBottom, 60, 0, 1515, 255);
    // Only in this edition does the status text take clicks: without the filter eventFilter never
    // sees its mouse events.
    if (edition_.kind == HostEdition::Plain) {
        lblBottom->setCursor(Qt::PointingHandCursor);
        lblBottom->setToolTip(QStringLiteral(" Change Online Status"));
        lblBottom->installEventFilter(this);
    }
    auto* grip = new QLabel(picStretch);
    // eventFilter knows the grip by this object name, as no member holds it; the two must change
    // together.
    grip->setObjectName(QStringLiteral("grip"));
    grip->setPixmap(gripPicture());
    grip->setCursor(Qt::SizeFDiagCursor);
    grip->installEventFilter(this);
    place(grip, 2040, 0, 255, 255);
}

void frmMain::createEditionControls() {
    // The controls made here exist only in their own edition, so code that uses them has to check
    // the edition or the pointer first.
    if (edition_.kind == HostEdition::Web) {
        ZorHTML1 = new platform::ZorHTML(this);
        ZorHTML1->setFrameShape(QFrame::NoFrame);
        ZorHTML1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ZorHTML1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        place(ZorHTML1, 0, 300, 2310, 600);
        WBNews = new platform::ZorHTML(this);
        WBNews->hide();
        tabMain = new QTabBar(this);
        tabMain->setShape(QTabBar::RoundedSouth);
        tabMain->setFont(QFont(QStringLiteral("Sans Serif"), 8));
        tabMain->setIconSize(QSize(12, 12));
        tabMain->setUsesScrollButtons(false);
        tabMain->setElideMode(Qt::ElideRight);
        tabMain->setFocusPolicy(Qt::TabFocus);
        tabMain->hide();
        connect(tabMain, &QTabBar::tabBarClicked, this, [this](int index) {
            // Qt reports -1 for a click beside the tabs, which is ignored. The view numbers run
            // against the tab order: tab 0 gives view 2, another tab view 1.
            if (index >= 0) tabMain_Click(index == 0 ? 2 : 1);   // "CONTACTS" is the contact view, "NEWS" the news
        });
    } else if (edition_.kind == HostEdition::Care) {
        ZorCS1 = new ZorCS(this);
        place(ZorCS1, 20, 3600, ZorCS::WidthTwips, ZorCS::HeightTwips);
    }
}

// ---------------------------------------------------------------- placement in twips

void frmMain::place(QWidget* control, double left, double top, double width, double height) {
    // The exact twips are kept beside the pixel geometry, because reading them back from pixels
    // would lose the fractions and let repeated layouts drift.
    twips_.insert(control, QRectF(left, top, width, height));
    platform::Form::place(control, qRound(left), qRound(top), qRound(width), qRound(height));
}

void frmMain::placeTop(QWidget* control, double top) {
    const QRectF r = Twips(control);
    place(control, r.left(), top, r.width(), r.height());
}

void frmMain::placeHeight(QWidget* control, double height) {
    const QRectF r = Twips(control);
    // A small window can make a computed height negative; it is held at 0.
    place(control, r.left(), r.top(), r.width(), std::max(0.0, height));
}

QRectF frmMain::Twips(const QWidget* control) const {
    // The window itself is not in twips_, since the user and the window system move it; its values
    // come from the current geometry. A control that was never placed gives an empty rectangle.
    if (control == this) {
        const QRect g = geometry();
        const double t = platform::TwipsPerPixel;
        return QRectF(g.x() * t, g.y() * t, g.width() * t, g.height() * t);
    }
    return twips_.value(control);
}

double frmMain::heightTwips() const { return double(height()) * platform::TwipsPerPixel; }

void frmMain::setWindowTwips(double left, double top, double width, double height) {
    setGeometry(platform::twips(qRound(left)), platform::twips(qRound(top)), platform::twips(qRound(width)),
                platform::twips(qRound(height)));
}

// ---------------------------------------------------------------- layout

void frmMain::resizeEvent(QResizeEvent* event) {
    platform::Form::resizeEvent(event);
    Form_Resize();
}

void frmMain::Form_Resize() {
    // The resize() in stretchAndWidth can bring a resize event back here while the layout is under
    // way. That inner call ends at once, and the outer one goes on with the new height.
    if (laying_) return;
    laying_ = true;
    switch (edition_.kind) {
    case HostEdition::Web:
        webLayout();
        break;
    case HostEdition::Care:
        // The order matters: this sets the final height, careMenuLayout places the engine from it,
        // and careControlLayout needs the engine's new place.
        stretchAndWidth(6000);
        careMenuLayout();
        careControlLayout();
        break;
    case HostEdition::Plain:
        stretchAndWidth(4500);
        plainMenuLayout();
        break;
    }
    laying_ = false;
}

void frmMain::stretchAndWidth(double minimumHeight) {
    const int width = platform::twips(int(WindowWidth));
    // Rounded up to whole pixels so that the window never ends below the minimum. A greater height
    // stays as the user chose it, while the width always goes back to the fixed one.
    const int height = std::max(this->height(), int(std::ceil(minimumHeight / platform::TwipsPerPixel)));
    if (this->width() != width || this->height() != height) resize(width, height);
    const QRectF strip = Twips(picStretch);
    place(picStretch, strip.left(), heightTwips() - 330, strip.width(), strip.height());
}

// The engine's place in one step: each change of its size lays its whole list out again.
void frmMain::placeEngine(double top, double height) {
    // May start left of the window's edge and is held at height 0 when the window is too low for
    // the engine.
    place(ZorEngine1, -60, top, WindowWidth - 5, std::max(0.0, height));
}

void frmMain::webLayout() {
    stretchAndWidth(6000);
    // Read only after stretchAndWidth, which may have changed the height.
    const double H = heightTwips();
    const bool menu = menuStyle_ == u"1";
    picControls->setVisible(menu);
    if (!news_) {
        // Fills the room down to the bottom strip. With H = 7410 and the link bar shown, the
        // engine starts at 1240 with height 5840 and ends at 7080, just where the strip begins
        // (7410 - 330).
        placeEngine(menu ? 1240 : 930, H - 1900 + (menu ? 330 : 630));
        return;
    }
    // With news the engine is shorter, to leave room for the tabs: H = 7410 with the link bar
    // gives height 5210, so it ends at 6450 instead of 7080.
    placeEngine(menu ? 1240 : 930, H - 1900 - (menu ? 300 : 0));
    const QRectF engine = Twips(ZorEngine1);
    const double tabHeight = engine.height() + (menu ? 860 : 550);
    const QRectF tab = Twips(tabMain);
    // Written to twips_ directly, not through place(): the recorded area spans the whole tab
    // region, while the widget gets only its own height at the bottom. Twips(tabMain) is therefore
    // not the widget's real geometry.
    twips_.insert(tabMain, QRectF(tab.left(), tab.top(), tab.width(), tabHeight));
    // The strip's tabs sit at the bottom of its area.
    const int tabPixels = tabMain->sizeHint().height();
    tabMain->setGeometry(platform::twips(int(tab.left())),
                         platform::twips(int(tab.top() + tabHeight)) - tabPixels, platform::twips(int(tab.width())),
                         tabPixels);
    const QRectF news = Twips(WBNews);
    // The subtracted values are 30 more than those added for tabHeight, so with or without the
    // link bar the news view is 30 twips lower in height than the engine.
    place(WBNews, news.left(), engine.top(), news.width(), tabHeight - (menu ? 890 : 580));
}

void frmMain::careMenuLayout() {
    const double H = heightTwips();
    const bool menu = menuStyle_ == u"1";
    picControls->setVisible(menu);
    placeEngine(menu ? 780 : 300, H - 1900 + (menu ? 800 : 1290));
}

void frmMain::careControlLayout() {
    // Without customer service in the engine its panel is left where it stands and the clearance
    // unchanged.
    if (!ZorCS1 || !ZorEngine1->HasCustSvc()) return;
    const QRectF engine = Twips(ZorEngine1);
    // Measured up from the engine's lower edge, so the panel follows a change in height. With H =
    // 6690 and the link bar, the engine ends at 780 + 5590 = 6370 and the panel starts at 3490.
    placeTop(ZorCS1, engine.top() + engine.height() - (menuStyle_ == u"1" ? 2880 : 3340));
    ZorEngine1->setAddlClearance(2380);
}

void frmMain::plainMenuLayout() {
    const double H = heightTwips();
    if (menuStyle_ == u"1") {
        picControls->show();
        placeEngine(780, H - 1900 + 800);
    } else if (menuStyle_ == u"0" || menuStyle_ == u"2") {
        // Styles "0" and "2" share one layout without the link bar; "2" also turns off the
        // engine's control buttons.
        if (menuStyle_ == u"2") ZorEngine1->setShowControlButtons(false);
        picControls->hide();
        placeEngine(300, H - 1900 + 1290);
    } else {
        // Any other style, such as an empty one, leaves the link bar and the engine's height
        // alone.
        const QRectF engine = Twips(ZorEngine1);   // where it stands, at the window's width
        placeEngine(engine.top(), engine.height());
    }
}

// Without "Add" the other links move left to close the gap: "Status" from 1100 to 630, where its
// width of 660 ends at 1290, and "Invite" from 1770 to 1300.
void frmMain::placeLinks(bool addShown) {
    lblAdd->setVisible(addShown);
    const QRectF invite = Twips(lblInvite), status = Twips(lblStatus);
    place(lblInvite, addShown ? 1770 : 1300, invite.top(), invite.width(), invite.height());
    place(lblStatus, addShown ? 1100 : 630, status.top(), status.width(), status.height());
}

// ---------------------------------------------------------------- the window's own bar and its buttons

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    auto* mouse = (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                   type == QEvent::MouseMove)
                      ? static_cast<QMouseEvent*>(event)
                      : nullptr;
    // Everything below may rely on mouse being set; other events go to the base class untouched.
    if (!mouse) return platform::Form::eventFilter(watched, event);
    if (watched == picTitlebar) {
        if (type == QEvent::MouseButtonPress) {
            // The window system moves the window where it can (also on Wayland); else the window follows the
            // mouse itself.
            if (windowHandle() && mouse->button() == Qt::LeftButton && windowHandle()->startSystemMove()) return true;
            dragging_ = true;
            // Kept relative to the title bar, which moves with the window. Pressed at (40, 10) and
            // now at (50, 12), the window moves by (10, 2), which puts the same spot under the
            // mouse again.
            pressAt_ = mouse->position().toPoint();
        } else if (type == QEvent::MouseMove && dragging_ && mouse->buttons() == Qt::LeftButton) {
            move(pos() + mouse->position().toPoint() - pressAt_);
        } else if (type == QEvent::MouseButtonRelease) {
            dragging_ = false;
        }
        return true;
    }
    if (watched->objectName() == u"grip" && type == QEvent::MouseButtonPress) {
        // Only the height can really be changed this way: the layout that follows each resize puts
        // the width back.
        if (windowHandle()) windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        return true;
    }
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        if (watched == lblMenu) lblMenu_Click();
        else if (watched == lblAdd) lblAdd_Click();
        else if (watched == lblStatus) lblStatus_Click();
        else if (watched == lblInvite) lblInvite_Click();
        else if (watched == lblBottom) lblBottom_Click();
        else return platform::Form::eventFilter(watched, event);
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void frmMain::hideToMember() {
    if (trayAvailable_) hide();
    else showMinimized();   // no notification area to come back from: the task bar keeps the window
}

void frmMain::changeEvent(QEvent* event) {
    platform::Form::changeEvent(event);
    // Covers a minimize that did not come from the window's own button, so that with a
    // notification area the result is the same as in hideToMember.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && trayAvailable_) hide();
}

void frmMain::Command1_Click() { hideToMember(); }

void frmMain::btnClose_Click() {
    const QString ask = platform::settings().get("Zorvan", "Settings", "ShowCloseWindow", "True");
    // A missing setting counts as "True", so the question is asked until the member turns it off
    // in frmClose; upper and lower case make no difference.
    if (ask.toUpper() == u"FALSE") {
        TerminateMe();
        return;
    }
    // One question at a time: a second press brings the open one forward. This relies on CloseForm
    // becoming null when frmClose deletes itself on closing.
    if (CloseForm) {
        CloseForm->raise();
        return;
    }
    // The question has no parent, so its callback holds the main window through a guarded pointer
    // and does nothing once that is gone.
    CloseForm = new frmClose(palette().color(QPalette::Window), color(ZorEngine1->CaptionForeColor()),
                             [self = QPointer<frmMain>(this)] {
                                 if (self) self->TerminateMe();
                             });
    CloseForm->show();
}

void frmMain::setTopmost(bool on) {
    if (on) {
        makeTopmost();
        return;
    }
    // Without the flag there is nothing to take back, and the window's flags are not touched.
    if (!(windowFlags() & Qt::WindowStaysOnTopHint)) return;
    const Qt::WindowFlags flags = windowFlags() & ~Qt::WindowStaysOnTopHint;
    // setWindowFlags hides a window that is showing. A visible one therefore has the widget's
    // record and the native window changed separately and stays on the screen.
    if (QWindow* native = windowHandle(); native && isVisible()) {
        overrideWindowFlags(flags);
        native->setFlags(flags);
        return;
    }
    setWindowFlags(flags);
}

// ---------------------------------------------------------------- the stops

void frmMain::closeEvent(QCloseEvent* event) {
    // A close is accepted only after end() has run. Before that it is refused and turned into an
    // orderly stop; if one is already under way, TerminateMe returns at once.
    if (ended_) {
        event->accept();
        return;
    }
    event->ignore();
    TerminateMe();
}

void frmMain::savePlacement() {
    // Works on a hidden window too, which both stops rely on: they hide it before they save.
    const QRectF r = Twips(this);
    auto& store = platform::settings();
    store.saveAll("Zorvan", "Settings",
                  {{"MainTop", QString::number(r.top())},
                   {"MainLeft", QString::number(r.left())},
                   {"MainWidth", QString::number(r.width())},
                   {"MainHeight", QString::number(r.height())}});
}

// Shared by both stops and run before end(), while the event loop and the engine are still there.
void frmMain::stopSteps() {
    savePlacement();
    platform::settings().save("ZorXKLD", "Settings", "IsRunning", "False");
    ZorEngine1->StopZor();
}

void frmMain::TerminateMe() {
    // A repeated request during the pauses is dropped, so the timers start only once. StopNow does
    // not test this flag and can still overtake the pauses.
    if (stopping_) return;
    stopping_ = true;
    hide();
    if (CloseForm) CloseForm->close();
    // The pauses let the window system and the link finish what is under way; the event loop keeps running.
    platform::singleShot(100, this, [this] {
        if (ended_) return;   // the engine's exit came in the pause and did it all
        stopSteps();
        // Together the two pauses put the end about 250 ms after the request. If StopNow ends the
        // program in this second one, end() finds ended_ set and does nothing.
        platform::singleShot(150, this, [this] { end(); });
    });
}

// The same stop without pauses: when it returns, the steps are done and the end has been asked
// for. Setting stopping_ keeps a later TerminateMe from starting its timers.
void frmMain::StopNow() {
    if (ended_) return;
    stopping_ = true;
    hide();
    if (CloseForm) CloseForm->close();
    stopSteps();
    end();
}

void frmMain::end() {
    if (ended_) return;
    // Set before the program is told to quit, so that a close event arriving during the quit is
    // accepted and a second call does nothing.
    ended_ = true;
    if (endProgram_) endProgram_();
    else QCoreApplication::quit();
}
