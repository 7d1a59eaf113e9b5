/*
 * Runs the main window of the configuration tool: a toolbar, a page list, a help pane and an area
 * that shows one child window at a time. A table ties each line of the page list to a frame of the
 * settings window or to a child window, and List1_Click turns the chosen line into the page shown
 * and its help address. Toolbar buttons go through the same list by way of SelectLine.
 * MDIForm_Load starts with the controls locked, and a successful log-on reply unlocks them.
 * MDIForm_Unload is the common end of the program.
 */
#include "frmMDI.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <iterator>

#include "LinkLabel.h"
#include "ZorCfxAppWindows.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/ZorCfxWindows.h"
#include "frmMain.h"
#include "modZorCfx.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "platform/ZorFTP.h"
#include "platform/ZorHTML.h"

namespace {

using platform::Form;
using platform::twips;

// The window's outer figures include a fixed frame and a caption.
constexpr int FramePixels = 3;
// The frame is taken off twice in each direction, the caption once and from the height only.
constexpr int CaptionPixels = 19;

// The panes, in twips.
constexpr int ToolbarHeight = 460;
// The three widths must fit side by side in the window's 11800: 2235 + 2685 + 6690 = 11610. A
// wider pane pushes the child past the right edge, and the child area has no scroll bars.
constexpr int PageListWidth = 2235;
constexpr int HelpPaneWidth = 2685;
constexpr int ChildWidth = 6690;
constexpr int ChildHeight = 8370;

// Colours are in OLE order, blue in the high byte and red in the low one, so 0xFF0000 is blue and
// not red. They go through oleColor before Qt uses them.
constexpr quint32 Grey = 0x808080;
constexpr quint32 Blue = 0xFF0000;

// One line of the page list: the frame of the settings window or the child window it shows, and whether it has
// a help page (header and blank lines have none).
struct PageLine {
    const char* text;
    // Pointers to members rather than to objects: the table is built before any window exists, and
    // List1_Click looks up the current value each time a line is chosen.
    QFrame* frmMain::*frame = nullptr;
    QWidget* frmMDI::*window = nullptr;
    bool help = true;
};

// A line's place in this table is also its row in List1, as createPageList adds the lines in this
// order. The blanks at the start of a text are the visible indent and also end up in the window's
// caption.
const PageLine PageLines[] = {
    {"GENERAL SETTINGS", nullptr, nullptr, false},
    {"   Server Delivery Name", &frmMain::frameSystemDelivery},
    {"   Enforce Authorization", &frmMain::FrameEnforceAuthorization},
    {"   New Registrants Message", &frmMain::frameFirstTime},
    {"   General Properties", &frmMain::frameGeneralProperties},
    {"   Automatic Buddies", &frmMain::frameHintMate},
    {"   Searching Other Users", &frmMain::frameOtherUsers},
    {"", nullptr, nullptr, false},
    {"EMAIL SETTINGS", nullptr, nullptr, false},
    {"   Email Server", &frmMain::frameEmailSettings},
    {"   Email Invitations", &frmMain::frameInvite},
    {"", nullptr, nullptr, false},
    {"WIRELESS SETTINGS", nullptr, nullptr, false},
    {"   Wireless IM", &frmMain::frameWireless},
    {"", nullptr, nullptr, false},
    {"APPEARANCE SETTINGS", nullptr, nullptr, false},
    {"   General Coloring", &frmMain::frameGeneralColoring},
    {"   SideBar Graphic + Coloring", &frmMain::frameSideBarColor},
    {"   System Logo Graphic", &frmMain::frameSystemLogo},
    {"   Status Icon Graphics", &frmMain::frameStatusIcons},
    {"   About Logo Graphic", &frmMain::frameAboutLogo},
    {"   Menu Style", &frmMain::frameControlButtons},
    {"   Header URL + Quick Page", &frmMain::frameURLs},
    {"   Sounds", &frmMain::frameSoundFiles},
    {"   Web Page Status Images", nullptr, &frmMDI::WebPageIcons},
    {"", nullptr, nullptr, false},
    {"IM BROADCASTING", &frmMain::frameBroadcast},
    {"CUSTOMER SERVICE", nullptr, &frmMDI::CustSvcForm},
    {"HTTP and FTP SERVER PORT", &frmMain::frameHTTPServer},
    {"SERVER LOGGING", nullptr, &frmMDI::SysLogForm},
    {"USER MAINTENANCE", &frmMain::frameUserMaint},
    {"GROUPING and MASS INVITE", nullptr, &frmMDI::DistributeForm},
    {"OWNER INFO", &frmMain::frameInfo},
};
// These are rows of PageLines counted from 0, headers and blank lines included. Row 8 is the
// e-mail header, for example, so the e-mail server is row 9. Inserting or removing a line above
// one of them means changing its number too, or the toolbar opens the wrong page.
constexpr int LineGeneralColoring = 16;
constexpr int LineMenuStyle = 21;
constexpr int LineServerPort = 28;
constexpr int LineEmailServer = 9;
constexpr int LineWireless = 13;
constexpr int LineBroadcasting = 26;
constexpr int LineLogging = 29;
constexpr int LineUserMaint = 30;

// The help page of a line: its text without blanks, in small letters; the port page keeps its older name.
QString helpPageOf(int line) {
    // The general rule would give "httpandftpserverport" for this line. Other lines follow it: "
    // Email Server" becomes "emailserver".
    if (line == LineServerPort) return QStringLiteral("httpserverport");
    return modZorCfx::NoSpaces(QString::fromLatin1(PageLines[line].text));
}

// Help links, top to bottom: the index of each and its caption.
const std::pair<int, const char*> HelpLinks[] = {
    {0, "System Overview"},    {7, "Server IP Address"},      {9, "6 Messengers"},   {8, "Distribute Messengers"},
    {1, "Custom Graphic List"}, {2, "HTTP URL Commands"},      {3, "3 Ways to IM Broadcast"},
    {4, "IM Addresses"},       {6, "How Do I"},                {5, "Ombrix for Developers"},
};

// The toolbar's pictures: simple drawings, one per button.
QIcon toolIcon(int which) {
    // The drawings use a fixed 24 by 24 field with a transparent ground, and the button scales
    // them to its own icon size.
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    // The number is the button's position in the table of createToolbar, counted from 0.
    // Reordering the buttons there means reordering these cases, since nothing else ties a picture
    // to its button.
    switch (which) {
    case 0:   // colouring: three paint spots
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(QRectF(2, 3, 10, 10));
        p.setBrush(QColor(40, 160, 40));
        p.drawEllipse(QRectF(12, 3, 10, 10));
        p.setBrush(QColor(40, 80, 220));
        p.drawEllipse(QRectF(7, 12, 10, 10));
        break;
    case 1:   // e-mail: an envelope
        p.setBrush(QColor(250, 240, 200));
        p.drawRect(QRectF(2, 6, 20, 13));
        p.drawPolyline(QPolygonF({QPointF(2, 6), QPointF(12, 14), QPointF(22, 6)}));
        break;
    case 2:   // wireless: a handset with waves
        p.setBrush(QColor(90, 90, 110));
        p.drawRoundedRect(QRectF(4, 6, 9, 16), 2, 2);
        p.setBrush(Qt::NoBrush);
        // Qt gives arc angles in sixteenths of a degree: from -60 degrees over a span of 120,
        // which leaves the wave open to the left and bulging to the right.
        p.drawArc(QRectF(11, 2, 8, 8), -60 * 16, 120 * 16);
        p.drawArc(QRectF(9, 0, 14, 12), -60 * 16, 120 * 16);
        break;
    case 3:   // broadcasting: a loud-hailer
        p.setBrush(QColor(230, 150, 30));
        p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(9, 9), QPointF(20, 3), QPointF(20, 21), QPointF(9, 15),
                                 QPointF(3, 15)}));
        break;
    case 4:   // logging: a written page
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 2, 14, 20));
        for (int y = 6; y <= 18; y += 4) p.drawLine(QPointF(8, y), QPointF(16, y));
        break;
    case 5:   // other servers: two linked boxes
        p.setBrush(QColor(150, 170, 200));
        p.drawRect(QRectF(2, 4, 8, 16));
        p.drawRect(QRectF(14, 4, 8, 16));
        p.drawLine(QPointF(10, 12), QPointF(14, 12));
        break;
    case 6:   // customer service: a person
        p.setBrush(QColor(60, 120, 190));
        p.drawEllipse(QRectF(8, 2, 8, 8));
        // A span of 180 degrees from 0 draws only the upper half of the ellipse, the shoulders
        // from y = 12 down to y = 21, so it stays inside the picture.
        p.drawChord(QRectF(3, 12, 18, 18), 0, 180 * 16);
        break;
    default:  // quit: a red cross in a ring
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(QPen(Qt::white, 2.5));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
        break;
    }
    return QIcon(pm);
}

void setTextColor(QWidget* w, quint32 color) { Form::setForeColor(w, platform::oleColor(color)); }

void setFillColor(QFrame* bullet, quint32 color) {
    QPalette pal = bullet->palette();
    pal.setColor(QPalette::Window, platform::oleColor(color));
    bullet->setPalette(pal);
}

}  // namespace

// Both window helpers can be passed in; a null pointer means the desktop versions are made here.
// The settings window keeps working with the same boxes_ object, handed over by reference below.
frmMDI::frmMDI(std::shared_ptr<ZorCfxAppWindows> boxes, std::shared_ptr<ZorCfxWindows> linkWindows,
               QWidget* parent)
    : QMainWindow(parent),
      boxes_(boxes ? std::move(boxes) : std::make_shared<DesktopZorCfxAppWindows>(this)),
      linkWindows_(linkWindows ? std::move(linkWindows) : std::make_shared<DesktopZorCfxWindows>()) {
    setWindowTitle("ZorCfx Configuration Tool    (ZorCfx)");
    // The window keeps its size whatever is asked of it.
    setFixedSize(twips(11800) - 2 * FramePixels, twips(9300) - 2 * FramePixels - CaptionPixels);
    auto* central = new QWidget(this);
    setCentralWidget(central);

    createToolbar();
    createPageList();
    createHelpPane();

    // The area takes the space right of the two panes, from 2235 + 2685 = 4920 on, and below the
    // toolbar. It must exist before the first adoptChild call, which adds its windows to it.
    ChildArea = new QMdiArea(central);
    const int childLeft = PageListWidth + HelpPaneWidth;
    ChildArea->setGeometry(twips(childLeft), twips(ToolbarHeight), width() - twips(childLeft),
                           height() - twips(ToolbarHeight));
    ChildArea->setBackground(QColor(128, 128, 128));
    ChildArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ChildArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The link control, the FTP object and the child area are made before the settings window,
    // because that window receives this one in its constructor and may reach them through it.
    ZorCfx1 = new ZorCfx(this, linkWindows_);
    ZorCfx1->hide();
    ZorFTP1 = new platform::ZorFTP(this);
    Main = new frmMain(*this, *boxes_);
    adoptChild(Main);
    // A child that already exists at this point is put into the area but kept out of sight until
    // its line is chosen.
    if (WebPageIcons) adoptChild(WebPageIcons)->hide();
    createPageWindows();
    connectReplies();
    connect(ZorCfx1, &ZorCfx::RcvdLogOnResponse, this, &frmMDI::ZorCfx1_RcvdLogOnResponse);
    connect(ZorCfx1, &ZorCfx::RcvdStats, this, &frmMDI::ZorCfx1_RcvdStats);
    // ZorCfx1_RcvdTextFromServer does nothing, so it is left unconnected: a list of many lines then raises no
    // event per line.
}

frmMDI::~frmMDI() = default;

void frmMDI::createToolbar() {
    auto* strip = new QFrame(centralWidget());
    strip->setGeometry(0, 0, width(), twips(ToolbarHeight));
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setFrameShadow(QFrame::Raised);
    struct Button {
        QToolButton** button;
        const char* tip;
        void (frmMDI::*click)();
    };
    // The order sets both the place on the strip and the picture. A null handler leaves the button
    // without a click action; those two buttons are also kept disabled after the log-on.
    const Button buttons[] = {
        {&Command2, "General Coloring", &frmMDI::Command2_Click},
        {&Command1, "Email Settings", &frmMDI::Command1_Click},
        {&btnBCast, "Wireless Settings", &frmMDI::btnBCast_Click},
        {&btnSendIt, "Broadcasting", &frmMDI::btnSendIt_Click},
        {&Command3, "IM Logging", &frmMDI::Command3_Click},
        {&Command5, "Other ZorX-Servers", nullptr},
        {&Command6, "Customer Service", nullptr},
        {&btnConnect, "Quit", &frmMDI::btnConnect_Click},
    };
    // Each button is 435 wide and the next starts 465 further on. After the eight buttons left is
    // 60 + 8 * 465 = 3780, so the link starts at 3900 and the name label at 5280, ending at 11560
    // of the 11800 available.
    int left = 60;
    int icon = 0;
    for (const Button& b : buttons) {
        auto* button = new QToolButton(strip);
        Form::place(button, left, 30, 435, 400);
        button->setIcon(toolIcon(icon++));
        button->setIconSize(QSize(20, 20));
        button->setToolTip(QString::fromLatin1(b.tip));
        button->setAccessibleName(QString::fromLatin1(b.tip));
        button->setAutoRaise(true);
        if (b.click) connect(button, &QToolButton::clicked, this, b.click);
        *b.button = button;
        left += 465;
    }
    Label4 = new LinkLabel(QStringLiteral("Send Bug Report"), strip);
    QFont small = Label4->font();
    small.setPointSizeF(7.5);
    small.setUnderline(true);
    Label4->setFont(small);
    Form::place(Label4, left + 120, 120, 1300, 240);
    setTextColor(Label4, Blue);
    connect(Label4, &LinkLabel::Click, this, &frmMDI::Label4_Click);

    lblName = new QLabel(strip);
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
    lblName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Form::place(lblName, left + 1500, 60, 11800 - left - 1500 - 240, 340);
}

void frmMDI::createPageList() {
    auto* panel = new QFrame(centralWidget());
    panel->setGeometry(0, twips(ToolbarHeight), twips(PageListWidth), height() - twips(ToolbarHeight));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    auto* caption = new QLabel(QStringLiteral("Select from List to Configure the ZorX-Server :"), panel);
    caption->setFont(arial);
    caption->setWordWrap(true);
    Form::place(caption, 60, 30, PageListWidth - 120, 600);
    List1 = new QListWidget(panel);
    List1->setFont(arial);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list runs to the bottom of the window.
    List1->setGeometry(0, twips(645), panel->width(), panel->height() - twips(645));
    for (const PageLine& line : PageLines) List1->addItem(QString::fromLatin1(line.text));
    // Stays locked until the log-on succeeds, so no page can be opened before that.
    List1->setEnabled(false);
    // A line is chosen when it becomes the current line and is selected: by a click, the arrow keys or the
    // program. The keyboard coming into the list marks its first line current without choosing it.
    const auto chosen = [this] {
        if (QListWidgetItem* item = List1->currentItem(); item && item->isSelected()) List1_Click();
    };
    connect(List1, &QListWidget::currentRowChanged, this, chosen);
    // A click selects after it has made the line current, and on a line current but not selected only selects.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this, chosen] {
        // Only a selection of the current line counts. While a click is moving from one line to
        // another, the selection can still be on the old line or empty, and acting on it would
        // open the wrong page.
        const QList<QListWidgetItem*> selected = List1->selectedItems();
        if (selected.size() == 1 && selected.front() == List1->currentItem()) chosen();
    });
    // A dark bar laid over the left edge of the list while nobody is logged on. It is a sibling of
    // the list, so it has to be raised to lie above it; the log-on reply hides it.
    picSidebar = new QFrame(panel);
    picSidebar->setGeometry(List1->x(), List1->y(), twips(300), List1->height());
    picSidebar->setAutoFillBackground(true);
    QPalette dark = picSidebar->palette();
    dark.setColor(QPalette::Window, QColor(0, 0, 128));
    picSidebar->setPalette(dark);
    picSidebar->raise();
}

void frmMDI::createHelpPane() {
    auto* pane = new QFrame(centralWidget());
    pane->setGeometry(twips(PageListWidth), twips(ToolbarHeight), twips(HelpPaneWidth),
                      height() - twips(ToolbarHeight));
    pane->setFrameShape(QFrame::StyledPanel);
    QFont bold = pane->font();
    bold.setBold(true);
    auto* topics = new QLabel(QStringLiteral("Help Topics :"), pane);
    topics->setFont(bold);
    Form::place(topics, 120, 60, 2400, 255);
    QFont link = pane->font();
    link.setUnderline(true);
    // Ten links at steps of 240 move top from 360 to 2760. The heading, the two arrow buttons and
    // the browser below are placed from that figure, so a further link shifts them all down.
    int top = 360;
    for (const auto& [index, caption] : HelpLinks) {
        auto* bullet = new QFrame(pane);
        Form::place(bullet, 150, top + 60, 120, 120);
        bullet->setAutoFillBackground(true);
        // A round bullet.
        bullet->setMask(QRegion(bullet->rect(), QRegion::Ellipse));
        // Stored under the link's own index, not its place on the screen. The indexes in HelpLinks
        // must cover 0 to 9 without a gap, since colorHelpLinks goes through all ten.
        Shape1[index] = bullet;
        auto* label = new LinkLabel(QString::fromLatin1(caption), pane);
        label->setFont(link);
        Form::place(label, 360, top, 2250, 240);
        // The index is copied into i because a structured binding cannot be captured by its own
        // name before C++20.
        connect(label, &LinkLabel::Click, this, [this, i = index] { lblURL_Click(i); });
        lblURL[index] = label;
        top += 240;
    }
    auto* quick = new QLabel(QStringLiteral("Quick Help Topics"), pane);
    quick->setFont(bold);
    Form::place(quick, 120, top + 90, 1900, 255);
    btnBack = new QPushButton(QStringLiteral("<"), pane);
    btnBack->setToolTip(QStringLiteral("Back"));
    Form::place(btnBack, 2025, top + 60, 285, 300);
    btnForward = new QPushButton(QStringLiteral(">"), pane);
    btnForward->setToolTip(QStringLiteral("Forward"));
    Form::place(btnForward, 2325, top + 60, 285, 300);
    connect(btnBack, &QPushButton::clicked, this, &frmMDI::btnBack_Click);
    connect(btnForward, &QPushButton::clicked, this, &frmMDI::btnForward_Click);
    ZorBrowse1 = new platform::ZorHTML(pane);
    Form::place(ZorBrowse1, 30, top + 420, 2595, 5115);
    colorHelpLinks(Grey);
}

// Wraps a form in a sub-window of the child area and returns the wrapper. A form already wrapped
// is returned as it is, so ShowForm can call this every time without adding a second wrapper or a
// second event filter.
QWidget* frmMDI::adoptChild(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()); sub && sub->mdiArea() == ChildArea)
        return sub;
    // Remembered because adding the form gives it a new parent, and Qt hides a widget when that
    // happens. A form not shown yet counts as hidden, so it and its wrapper stay hidden until
    // ShowForm shows them.
    const bool wasHidden = form->isHidden();
    // A fixed child with a caption and no buttons, at the top left; it cannot be moved, resized or closed.
    auto* sub = ChildArea->addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setSystemMenu(nullptr);
    sub->setFixedSize(twips(ChildWidth), twips(ChildHeight));
    sub->move(0, 0);
    // The filter sits on both: on the wrapper to hold it in place, and on the form to hear when
    // its own code shows or hides it.
    sub->installEventFilter(this);
    form->installEventFilter(this);
    form->setVisible(!wasHidden);
    sub->setVisible(!wasHidden);
    return sub;
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event) {
    // This part sees only events of the wrapper itself, that is its caption and border. Mouse
    // events of the form and its controls are delivered to them and are not swallowed here.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(watched); sub && sub->mdiArea() == ChildArea) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu:
            return true;   // the caption and the border move nothing
        case QEvent::Move:
            // Moving back raises another move event, but then the position is already (0, 0) and
            // the chain ends.
            if (sub->pos() != QPoint(0, 0)) sub->move(0, 0);
            break;
        case QEvent::Close:
            // Ignoring the event and swallowing it keeps the wrapper open; otherwise the page
            // would be lost for later choices.
            event->ignore();
            return true;
        default: break;
        }
        return false;
    }
    // A child shown or hidden by its own code takes its place in the child area with it.
    if (auto* w = qobject_cast<QWidget*>(watched)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->mdiArea() == ChildArea) {
            // The ToParent events are used because they arrive even while the wrapper is hidden. A
            // plain Show event would not come then, and a form showing itself would stay invisible
            // inside its hidden wrapper.
            if (event->type() == QEvent::ShowToParent) sub->show();
            if (event->type() == QEvent::HideToParent) sub->hide();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Makes the given form the one visible child. A null pointer is accepted and changes nothing,
// which List1_Click relies on for windows that have not been made.
void frmMDI::ShowForm(QWidget* form) {
    if (!form) return;
    // The page list or the toolbar keeps the keyboard, so the administrator can go on down the list.
    const QPointer<QWidget> keyboard = QApplication::focusWidget();
    adoptChild(form);
    // Hiding a form also hides its wrapper through eventFilter. A new child window has to be added
    // to this list, or it would stay on show together with the next one. The cast gives the list a
    // common element type.
    for (QWidget* other : {static_cast<QWidget*>(Main), WebPageIcons, CustSvcForm, SysLogForm, DistributeForm,
                           OtherServersForm})
        if (other && other != form) other->hide();
    form->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        sub->show();
        sub->move(0, 0);
        ChildArea->setActiveSubWindow(sub);
    }
    // The focus goes back only to a visible widget of this window outside the child area. If the
    // keyboard was inside a child, that child may just have been hidden, so it is left alone.
    if (keyboard && keyboard->window() == this && !ChildArea->isAncestorOf(keyboard) && keyboard->isVisible())
        keyboard->setFocus();
}

QString frmMDI::NoSpaces(const QString& text) { return modZorCfx::NoSpaces(text); }

bool frmMDI::IsTrue(QStringView text) { return modZorCfx::IsTrue(text); }

// The address is put together from the current state on every call, so it follows a change of
// server address or port. The page "emailserver" gives a path of "/SystemHelp/emailserver.htm".
QString frmMDI::HelpAddress(const QString& page) {
    return "http://" + modZorCfx::state().RemoteIPAddress + ":" + modZorCfx::WebPort() + "/SystemHelp/" + page +
           ".htm";
}

// Qt reports no row change when the row stays the same, hence the direct call. Otherwise the
// signal runs List1_Click before setCurrentRow returns, so callers can replace the caption
// straight afterwards.
void frmMDI::SelectLine(int line) {
    // Choosing the line already chosen shows its page again, as a click on it would.
    if (List1->currentRow() == line) List1_Click();
    else List1->setCurrentRow(line);
}

void frmMDI::ZorToURL(const QString& address) { platform::OpenURL(address); }

void frmMDI::colorHelpLinks(quint32 color) {
    for (int i = 0; i < 10; ++i) {
        setFillColor(Shape1[i], color);
        setTextColor(lblURL[i], color);
    }
}

// Puts a frame of the settings window at the common page position and shows it. It hides nothing,
// so the caller has to call HideAllFrames first or two pages would overlap.
void frmMDI::placeFrame(QFrame* frame) {
    frame->setWindowTitle(QString());
    Form::place(frame, 20, 60, 6555, 7955);
    frame->show();
}

// ---- Start and end

bool frmMDI::MDIForm_Load(QSize screenPixels) {
    // An empty size, with width or height zero or less, means the caller gives none, and the
    // window's own screen is used, or else the primary one. If there is no screen either, the size
    // stays empty and the check below is skipped.
    if (screenPixels.isEmpty()) {
        // The screen's resolution, which the note speaks of; a panel does not make it smaller.
        if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) screenPixels = s->size();
    }
    // The pixels are turned into twips and compared with 15000 by 11300. Falling short in one
    // direction is enough for the note, but the program carries on.
    if (!screenPixels.isEmpty() && (screenPixels.width() * platform::TwipsPerPixel < 15000 ||
                                    screenPixels.height() * platform::TwipsPerPixel < 11300))
        boxes_->ShowNote(QStringLiteral("ZorCfx operates best with screen\nresolution of 1024x768 or better"),
                         QStringLiteral("ZorCfx : Screen Resolution"), ZorCfxAppWindows::Icon::Information);
    colorHelpLinks(Grey);

    // One instance a user.
    auto instance = std::make_unique<platform::SingleInstance>(QStringLiteral("ZorCfx"));
    // Only the instance that runs alone keeps the object, and with it the claim, in instance_.
    // Otherwise the local object goes when the function returns false, and nothing of the settings
    // window has been loaded by then.
    if (instance->RunsAlone()) {
        instance_ = std::move(instance);
    } else {
        // This one ends once its box has been read; the running one is not disturbed.
        boxes_->ShowNoteThen(QStringLiteral("Only 1 Instance of CFX can be running at a time."),
                             QStringLiteral("Only 1 Instance of CFX"), ZorCfxAppWindows::Icon::Critical,
                             [self = QPointer<frmMDI>(this)] {
                                 if (self) self->MDIForm_Unload();
                             });
        return false;
    }

    // The pop-up menu of the broadcast profiles, owned by this window.
    Main->CreateMenuObject(this);
    // Everything is locked until the log-on, Quit included; until then the program is ended with
    // the window's close box.
    for (QToolButton* b : {Command2, Command1, btnBCast, btnSendIt, Command3, Command5, Command6, btnConnect})
        b->setEnabled(false);
    Main->Form_Load();
    // Set after Form_Load so that this caption is the one shown. Choosing a line of the list
    // replaces it later.
    Main->setWindowTitle(QStringLiteral("Log-On"));
    ShowForm(Main);
    List1->setEnabled(false);

    auto& store = platform::settings();
    // A missing entry reads as "0", so the hint appears on the first run; the "1" stored
    // afterwards keeps it away from then on.
    if (store.get("Vantra", "Settings", "HasRun", "0") == u"0") {
        boxes_->ShowNote(QStringLiteral("Default Logon Password is 'qorth' (lower case).\n"
                                        "You must enter the IP Address of the ZorX-Server."),
                         QStringLiteral("ZorCfx - FYI"), ZorCfxAppWindows::Icon::Question);
        store.save("Vantra", "Settings", "HasRun", "1");
    }

    ZorBrowse1->setLocalFolder(platform::installFolder());
    // The first page is a local one from the program's folder; pages from the server follow with
    // the log-on reply.
    ZorBrowse1->Navigate(QUrl::fromLocalFile(platform::installFolder() + "/" + StartPage).toString());

    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - frameGeometry().center() + pos());
    return true;
}

void frmMDI::MDIForm_Unload() {
    // The end can be reached more than once, since quitting may itself close the window and bring
    // closeEvent back here. The flag is set before anything else, so the second pass does nothing.
    if (unloaded_) return;
    unloaded_ = true;
    // The claim to be the single instance is given up before the program winds down, not when its
    // last objects are destroyed.
    instance_.reset();
    hide();
    QCoreApplication::quit();
}

void frmMDI::closeEvent(QCloseEvent* event) {
    // The close box ends the session without a question; only the Quit button asks first.
    MDIForm_Unload();
    event->accept();
}

// ---- The page list

void frmMDI::List1_Click() {
    const int row = List1->currentRow();
    // The row is -1 when the list has no current line; the upper bound keeps the table lookup
    // within range.
    if (row < 0 || row >= int(std::size(PageLines))) return;
    const PageLine& line = PageLines[row];
    // All frames are hidden first, so a header or blank line, which has neither frame nor window,
    // leaves the settings window empty with just the caption.
    Main->HideAllFrames();
    // One child window at a time.
    ShowForm(Main);
    Main->setWindowTitle(List1->item(row)->text());
    if (line.frame) {
        placeFrame(Main->*line.frame);
        // The border colours belong to this page but are shown only while borders are switched on.
        if (row == LineGeneralColoring) Main->frameBorderColors->setVisible(Main->chkBordersVisible->isChecked());
        if (row == LineMenuStyle) {
            const QString& style = modZorCfx::state().CurrentMenuStyle;
            // Exactly one of the three frames is shown: "0" the default buttons, "1" the menu
            // style, "2" no menu. With another value, such as an empty one before the settings
            // arrive, the three are left as they are.
            if (style == u"0" || style == u"1" || style == u"2") {
                Main->frameMenuStyle->setVisible(style == u"1");
                Main->frameDefaultControlButtons->setVisible(style == u"0");
                Main->frameNoMenu->setVisible(style == u"2");
            }
        }
        // The grid is emptied on every visit, so users listed on an earlier one do not remain.
        if (row == LineUserMaint) Main->ClearUsersGrid();
    } else if (line.window) {
        // A window not made yet leaves the settings window shown with the line's caption.
        ShowForm(this->*line.window);
    }
    // Runs for frames and child windows alike; only the lines marked without help leave the
    // browser on its last page.
    if (line.help) ZorBrowse1->Navigate(HelpAddress(helpPageOf(row)));
}

// ---- The toolbar

void frmMDI::Command2_Click() {
    SelectLine(LineGeneralColoring);
    // Replaces the caption taken from the list, which starts with the blanks of the indent.
    Main->setWindowTitle(QStringLiteral("General Coloring"));
}

void frmMDI::Command1_Click() {
    SelectLine(LineEmailServer);
    Main->setWindowTitle(QStringLiteral("Email Server"));
}

void frmMDI::btnBCast_Click() {
    SelectLine(LineWireless);
    Main->setWindowTitle(QStringLiteral("WIRELESS IM"));
}

void frmMDI::btnSendIt_Click() { SelectLine(LineBroadcasting); }

void frmMDI::Command3_Click() { SelectLine(LineLogging); }

void frmMDI::btnConnect_Click() {
    boxes_->Ask(QStringLiteral("End Admin Session ?"), QStringLiteral("End Session"),
                [self = QPointer<frmMDI>(this)](bool yes) {
                    if (yes && self) self->MDIForm_Unload();
                });
}

// ---- The help pane

void frmMDI::lblURL_Click(int Index) {
    // Links do nothing until the settings have been loaded, even when they are already blue after
    // the log-on. The range test guards the label array.
    if (!modZorCfx::state().SettingsLoaded || Index < 0 || Index > 9) return;
    // Page names come from the captions, so changing a caption also changes the page it asks for:
    // "6 Messengers" opens "6messengers". Index 5 is the exception with a fixed name.
    const QString page = Index == 5 ? QStringLiteral("ombrix") : NoSpaces(lblURL[Index]->text());
    ZorToURL(HelpAddress(page));
}

void frmMDI::btnBack_Click() { ZorBrowse1->GoBack(); }

void frmMDI::btnForward_Click() { ZorBrowse1->GoForward(); }

// Needs no log-on, unlike the help links, because its address does not depend on the server.
void frmMDI::Label4_Click() { ZorToURL(QString::fromLatin1(BugReportAddress)); }

// ---- The link control's replies to the log-on

void frmMDI::ZorCfx1_RcvdLogOnResponse(bool Success) {
    // The reply has arrived, so the control is released before anything else, whichever way the
    // log-on went.
    ZorCfx1->setWaitForReply(false);
    // Also after a failure: the pages' senders wait for it either way.
    Main->tmrDisAbleApplyButtons.start();
    if (!Success) {
        // After a failure the list, the toolbar and the log-on frame keep their state, so the
        // administrator can try again at once.
        ZorBrowse1->Navigate(HelpAddress(QStringLiteral("logonfailed")));
        return;
    }
    colorHelpLinks(Blue);
    ZorBrowse1->Navigate(HelpAddress(QStringLiteral("logonsuccessful")));
    // These two buttons have no click action and are left out of the loop that enables the rest.
    Command5->setEnabled(false);
    Command6->setEnabled(false);
    picSidebar->hide();
    for (QToolButton* b : {Command2, Command1, btnBCast, btnSendIt, Command3, btnConnect}) b->setEnabled(true);
    List1->setEnabled(true);
    Main->frameLogOn->hide();
    auto& state = modZorCfx::state();
    // Taken from the text box only now, after the server has accepted it, so a mistyped password
    // never replaces the stored one.
    state.AdminPassword = Main->txtLogOnPassword->text();
    platform::settings().saveSecret("Vantra", "Settings", "Password", state.AdminPassword);
}

// The program asks for no statistics and shows no raw server text.
void frmMDI::ZorCfx1_RcvdStats(const QString&, const QString&, const QString&, const QString&) {}

void frmMDI::ZorCfx1_RcvdTextFromServer(const QString&) {}
