/*
 * Builds the window for a web-page broadcast and runs its small animations. The constructor makes
 * the controls, partly with frmBCast's shared builders, and connects four timers but starts none;
 * Form_Load starts them, and their handlers flash the icon, move the arrow and call makeTopmost.
 * The page's address waits in lblWebPageHOLD until btnGoToPage_Click hands it to ZorToURL and
 * closes the window.
 */
#include "frmBCastWebPage.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include "frmBCast.h"

namespace ZorXQEN {

namespace {

constexpr int FormWidth = 6600;
constexpr int FormHeight = 3060;
constexpr int ArrowTop = 2340;

// Seven points, which drawPolygon closes: a shaft from x 2 to 18 and a head with its tip at x 30,
// so the arrow points right, towards the button.
QPixmap arrow() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x00, 0x80));
    p.drawPolygon(QPolygon({{2, 12}, {18, 12}, {18, 4}, {30, 16}, {18, 28}, {18, 20}, {2, 20}}));
    return pm;
}

}  // namespace

frmBCastWebPage::frmBCastWebPage(QWidget* parent)
    : Form(parent, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle("Incoming BroadCast ( Web Page )");
    setFixedSize(platform::twips(FormWidth), platform::twips(FormHeight));
    setFont(QFont("Arial", 8));

    picTitlebar = frmBCast::NavyStrip(this);
    place(picTitlebar, 0, 0, FormWidth, 360);
    Image1 = new QLabel(picTitlebar);
    place(Image1, 60, 60, 240, 240);
    lblTitle = new QLabel("Incoming BroadCast ( Web Page )", picTitlebar);
    place(lblTitle, 420, 60, 5000, 255);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    setForeColor(lblTitle, Qt::white);

    picLogo = frmBCast::NavyStrip(this);
    place(picLogo, 0, 360, 450, FormHeight - 360);
    imgNB = new QLabel("NB", picLogo);
    imgNB->hide();

    Frame1 = new QGroupBox(" FROM : ", this);
    place(Frame1, 600, 480, 5880, 1140);
    const frmBCast::FromBand band = frmBCast::BuildFromBand(Frame1, 3120);
    NameBox = band.NameBox;
    EmailBox = band.EmailBox;
    lblPriority = band.lblPriority;
    picPriority = band.picPriority;
    ZorTimeCountUp1 = band.ZorTimeCountUp1;
    Image2 = band.Image;

    lblSubject = frmBCast::SubjectLabel(this, 720, 1800, 4800);

    Image4 = new QLabel(this);
    // Timer3 moves the arrow as far as 4440; at 480 wide it then ends at 4920, 30 twips short of
    // the button at 4950.
    place(Image4, 4200, ArrowTop, 480, 480);
    Image4->setPixmap(arrow());
    btnGoToPage = new QPushButton("Go To Web Page", this);
    place(btnGoToPage, 4950, ArrowTop + 15, 1530, 450);
    btnGoToPage->setDefault(true);
    connect(btnGoToPage, &QPushButton::clicked, this, &frmBCastWebPage::btnGoToPage_Click);
    lblWebPageHOLD = new QLabel(this);
    lblWebPageHOLD->hide();

    // Assigns I1 and I2 through its reference parameters, so it has to run before setIcon and
    // Image1 read their pixmaps.
    frmBCast::HiddenPictures(this, pic1Bell, pic2Bell, pic3Bell, I1, I2);

    for (platform::Timer* t : {&Timer1, &Timer2, &Timer3}) t->setInterval(500);
    connect(&Timer1, &platform::Timer::timeout, this, &frmBCastWebPage::Timer1_Timer);
    connect(&Timer2, &platform::Timer::timeout, this, &frmBCastWebPage::Timer2_Timer);
    connect(&Timer3, &platform::Timer::timeout, this, &frmBCastWebPage::Timer3_Timer);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmBCastWebPage::tmrOnTop_Timer);
    setIcon(true);
    Image1->setPixmap(I1->pixmap());
}

void frmBCastWebPage::Form_Load() {
    // Counting from zero gives each load a full run of flashing; Timer1 is started again below
    // because Timer2_Timer stops it.
    counter_ = 0;
    lblWebPageHOLD->hide();
    imgNB->hide();   // the weather mark belongs to alerts the engine shows, never to a preview
    centreOnScreen();
    Timer1.start();
    Timer2.start();
    Timer3.start();
    tmrOnTop.start();
}

void frmBCastWebPage::setIcon(bool i1) {
    iconIsI1_ = i1;
    setWindowIcon(QIcon((i1 ? I1 : I2)->pixmap()));
}

void frmBCastWebPage::Timer1_Timer() {
    titleIsI1_ = !titleIsI1_;
    Image1->setPixmap((titleIsI1_ ? I1 : I2)->pixmap());
    setIcon(titleIsI1_);
}

// Ticks 1 to 6 swap the icon; from the seventh, about 3.5 seconds after loading, Timer1 is stopped
// and the icon stays on I2. The title picture keeps the frame it last showed.
void frmBCastWebPage::Timer2_Timer() {
    ++counter_;
    if (counter_ < 7) {
        setIcon(!iconIsI1_);
    } else {
        Timer1.stop();
        setIcon(false);
    }
}

void frmBCastWebPage::Timer3_Timer() {
    const int left = Image4Left();
    const int next = left == 4200 ? 4320 : left == 4320 ? 4440 : 4200;
    Image4->move(platform::twips(next), Image4->y());
}

int frmBCastWebPage::Image4Left() const {
    // Back from pixels to the twips it was placed at.
    for (int t : {4200, 4320, 4440})
        if (platform::twips(t) == Image4->x()) return t;
    // Reached only at a position none of the three steps gives; Timer3_Timer then sends the arrow
    // back to 4200.
    return Image4->x() * platform::TwipsPerPixel;
}

void frmBCastWebPage::tmrOnTop_Timer() {
    // Stopping first makes this one call for each Form_Load.
    tmrOnTop.stop();
    makeTopmost();
}

void frmBCastWebPage::btnGoToPage_Click() {
    ZorToURL(lblWebPageHOLD->text());
    close();
}

void frmBCastWebPage::ZorToURL(const QString& address) { frmBCast::ZorToURL(address); }

// Enter does the same as the button; Escape leaves without opening the page.
void frmBCastWebPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) btnGoToPage_Click();
    else if (event->key() == Qt::Key_Escape) close();
    else Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
