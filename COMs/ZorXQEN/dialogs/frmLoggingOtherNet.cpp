/*
 * Shows a running log-on with a turning picture and a seconds counter, then covers that view with
 * one of four outcome pages. The constructor builds the pages hidden and far below the window.
 * Form_Load starts the timers and empties the first three name labels, so ShowFamiliarName has to
 * come after it. ShowOutcome, ShowLoggedOut and ShowPassProblem go through showPage, which brings
 * one page in, moves the others away and stops the counting. lblLogOn, framePage and OKBtn are
 * indexed by the Page numbers.
 */
#include "frmLoggingOtherNet.h"

#include <QKeyEvent>
#include <QPainter>

#include "FormControls.h"

namespace ZorXQEN {

namespace {
constexpr int LoggingOtherNetFormWidth = 4185;
constexpr int LoggingOtherNetFormHeight = 1710;
constexpr int LoggingOtherNetPageWidth = 4095;
constexpr int LoggingOtherNetPageHeight = 1335;
constexpr int LoggingOtherNetOutOfView = 30000;

// The two faces of the turning picture: a link whose spark moves from one end to the other.
QPixmap linkPicture(bool sparkLeft) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 128), 2));
    g.setBrush(QColor(192, 192, 192));
    g.drawEllipse(2, 10, 12, 12);
    g.drawEllipse(18, 10, 12, 12);
    g.drawLine(14, 16, 18, 16);
    g.setBrush(QColor(255, 200, 0));
    g.setPen(Qt::NoPen);
    // The rings span x 2 to 14 and 18 to 30, so their centres are at 8 and 24. The spark is 6
    // wide: starting at 5 or 21 puts it in the middle of the left or right ring.
    g.drawEllipse(sparkLeft ? 5 : 21, 13, 6, 6);
    return p;
}

// The outcome pages' pictures: a tick, a cross, a door and a key, in one small style.
QPixmap pagePicture(int page) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // This pen serves the tick, in green, and the cross, in red; the door and the key set their
    // own. The numbers are those of Page, with Failure falling to the default branch.
    g.setPen(QPen(page == 2 ? QColor(0, 128, 0) : QColor(176, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
    switch (page) {
    case 2: g.drawPolyline(QPolygon({QPoint(6, 17), QPoint(13, 25), QPoint(26, 7)})); break;
    case 3:
        g.setPen(QPen(QColor(0, 0, 128), 2));
        g.drawRect(8, 4, 16, 24);
        g.drawEllipse(19, 15, 2, 2);
        break;
    case 4:
        g.setPen(QPen(QColor(128, 96, 0), 3));
        g.drawEllipse(4, 10, 10, 10);
        g.drawLine(14, 15, 28, 15);
        g.drawLine(24, 15, 24, 21);
        break;
    default:
        g.drawLine(7, 7, 25, 25);
        g.drawLine(25, 7, 7, 25);
        break;
    }
    return p;
}

}  // namespace

frmLoggingOtherNet::frmLoggingOtherNet(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      look_(engine) {
    using namespace FormControls;
    setWindowTitle("Logging On ...");
    // A log-on often starts from a timer: the window shows its progress without taking the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    imgL1 = linkPicture(true);
    imgL2 = linkPicture(false);
    imgLogging = new QLabel(this);
    imgLogging->setPixmap(imgL1);
    place(imgLogging, 240, 240, 480, 480);
    label("Attempting to log on to", this, 960, 240, 2400);
    lblLogOn.append(label(QString(), this, 960, 510, 2400));
    lblCount = label("0", this, 3480, 240, 480);
    lblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CancelBtn = button("&Cancel", this, 2760, 720, 1215);

    struct PageText {
        const char* first;
        const char* note;
    };
    static const PageText texts[] = {
        {"Log-In failed for ", "Please check your ID and password to ensure that they are correct."},
        {"Log-In Success for ",
         "To add buddys to your contact list for this network, click on the Add Person button, then select Other "
         "Networks."},
        {"Just Logged-Out from",
         "To log back on to this network, select Log-On to this network at startup in your preferences."},
        {"Username or Password problem for",
         "Please check your Username and/or password fo rthis network to ensure that they are correct."},
    };
    // Index 0 is filled with null so that a Page value indexes both lists directly. Loops over
    // framePage therefore start at 1.
    framePage.append(nullptr);
    OKBtn.append(nullptr);
    for (int i = 1; i <= 4; ++i) {
        auto* page = new QFrame(this);
        page->setFrameShape(QFrame::Box);
        // The page has to paint its own background, since it will lie over the progress controls
        // and they would show through.
        page->setAutoFillBackground(true);
        place(page, 0, LoggingOtherNetOutOfView, LoggingOtherNetPageWidth, LoggingOtherNetPageHeight);
        auto* picture = new QLabel(page);
        picture->setPixmap(pagePicture(i));
        place(picture, 240, 120, 480, 480);
        // texts counts from 0 and the pages from 1: page 2, Success, takes texts[1].
        label(texts[i - 1].first, page, 840, 120, 3255);
        // Entry 0 was added with the progress view, so appending in loop order makes lblLogOn[i]
        // the name label of page i.
        lblLogOn.append(label(QString(), page, 840, 345, 3255));
        // The note is long for the small window: a smaller type, the whole width beside the picture.
        QLabel* note = label(texts[i - 1].note, page, 840, 585, 3180, 690);
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont small = note->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        note->setFont(small);
        // The button fits under the picture and left of the note: the picture ends at 120 + 480 =
        // 600, above 780, and the button ends at 120 + 660 = 780, short of the note at 840.
        QPushButton* ok = button("&OK", page, 120, 780, 660);
        // i is captured by value, because the loop variable is gone by the time of a click.
        connect(ok, &QPushButton::clicked, this, [this, i] { OKBtn_Click(i); });
        page->hide();
        framePage.append(page);
        OKBtn.append(ok);
    }
    for (QLabel* l : std::as_const(lblLogOn)) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }

    tmrRotate.setInterval(500);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(200);
    connect(&tmrRotate, &platform::Timer::timeout, this, &frmLoggingOtherNet::tmrRotate_Timer);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmLoggingOtherNet::tmrOnTop_Timer);
    connect(CancelBtn, &QPushButton::clicked, this, &frmLoggingOtherNet::CancelBtn_Click);
}

void frmLoggingOtherNet::Form_Load() {
    SetMyColor();
    for (int i = 0; i <= 2; ++i) lblLogOn[i]->clear();
    seconds_ = 0;
    // With halfTick_ true the first tick counts: the label shows 1 after 500 ms, still 1 after
    // 1000 ms and 2 after 1500 ms.
    halfTick_ = true;
    lblCount->setText("0");
    setFixedFormSize(LoggingOtherNetFormWidth, LoggingOtherNetFormHeight);
    centreOnScreen();
    tmrRotate.start();
    tmrOnTop.start();
}

void frmLoggingOtherNet::SetMyColor() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    for (int i = 1; i < framePage.size(); ++i) {
        QPalette p = framePage[i]->palette();
        p.setColor(QPalette::Window, back);
        framePage[i]->setPalette(p);
    }
    for (QLabel* l : findChildren<QLabel*>()) setForeColor(l, fore);
}

void frmLoggingOtherNet::ShowFamiliarName(const QString& name) {
    // The outcome pages get the name along with the progress view, so whichever page comes later
    // already carries it.
    for (QLabel* l : std::as_const(lblLogOn)) l->setText(name);
}

void frmLoggingOtherNet::tmrRotate_Timer() {
    // The counter goes up every other tick, once a second.
    if (halfTick_) {
        seconds_ += 1;
        lblCount->setText(QString::number(seconds_));
    }
    halfTick_ = !halfTick_;
    firstPicture_ = !firstPicture_;
    imgLogging->setPixmap(firstPicture_ ? imgL1 : imgL2);
}

void frmLoggingOtherNet::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmLoggingOtherNet::showPage(Page page, const QString& caption) {
    for (int i = 1; i < framePage.size(); ++i) {
        framePage[i]->setVisible(i == page);
        if (i != page) framePage[i]->move(framePage[i]->x(), platform::twips(LoggingOtherNetOutOfView));
    }
    QFrame* f = framePage[page];
    f->setFrameShape(QFrame::NoFrame);
    f->move(0, platform::twips(-60));
    // Raised above its siblings, the page lies over the progress view, whose controls are not
    // hidden themselves.
    f->raise();
    shown_ = page;
    // The counter freezes at its last value, which Seconds still returns.
    tmrRotate.stop();
    setWindowTitle(caption);
    OKBtn[page]->setDefault(true);
}

void frmLoggingOtherNet::ShowOutcome(bool success) {
    showPage(success ? Success : Failure, success ? "Logged In" : "Logged Out");
}

void frmLoggingOtherNet::ShowLoggedOut() { showPage(LoggedOut, "Logged Out"); }

void frmLoggingOtherNet::ShowPassProblem() { showPage(PassProblem, "Password Problem"); }

void frmLoggingOtherNet::CancelBtn_Click() { close(); }

void frmLoggingOtherNet::OKBtn_Click(int /*index*/) { close(); }

void frmLoggingOtherNet::keyPressEvent(QKeyEvent* event) {
    // Every button of the window closes it: Enter and Escape do the same.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
