/*
 * Builds and runs a broadcast window: a coloured strip on the left, and a frame with sender,
 * subject, message and link on the right. The constructor creates the widgets, SetLook applies
 * colours and logo, and SetDisplay sets priority, link and layout for one broadcast. SetDisplay
 * takes the issuer picture from the look stored by SetLook, so SetLook has to come first.
 * Form_Load starts a short blinking of the window icon and a single raise to the top. Clicks on
 * labels reach their handlers through eventFilter and end in ZorToURL.
 */
#include "frmBCast.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "platform/Shell.h"

namespace ZorXQEN {


// CustomizeWindowHint drops the default title bar buttons, so the window has just a title and a
// close button. The widgets are created with a Qt parent, which deletes them; the raw pointers
// kept here own nothing.
frmBCast::frmBCast(QWidget* parent)
    : Form(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Incoming Broadcast");
    setFixedFormSize(7515, 5955);
    setFont(QFont("Arial", 8));

    picLogo = NavyStrip(this);
    // The strip gets what the frame leaves of the form's width, 7515 - 6975 = 540 twips.
    // setGeometry works in pixels, hence the conversion, while place takes twips.
    picLogo->setGeometry(0, 0, width() - platform::twips(6975), height());

    Frame1 = new QFrame(this);
    Frame1->setGeometry(picLogo->width(), 0, platform::twips(6975), height());

    Frame4 = new QGroupBox(" FROM : ", Frame1);
    place(Frame4, 120, 60, 6735, 1140);
    const FromBand band = BuildFromBand(Frame4, 3540);
    NameBox = band.NameBox;
    EmailBox = band.EmailBox;
    lblPriority = band.lblPriority;
    picPriority = band.picPriority;
    ZorTimeCountUp1 = band.ZorTimeCountUp1;
    Image1 = band.Image;

    lblSubject = SubjectLabel(Frame1, 240, 1380, 5700);

    txtBCastMessage = new QTextEdit(Frame1);
    place(txtBCastMessage, 0, 1800, 6975, 2505);
    txtBCastMessage->setReadOnly(true);
    txtBCastMessage->setAcceptRichText(false);
    txtBCastMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont arial("Arial");
    // The fractional size needs setPointSizeF, as QFont's constructor takes whole points; 9.75
    // points are 13 pixels at 96 dpi.
    arial.setPointSizeF(9.75);
    txtBCastMessage->setFont(arial);
    QPalette paper = txtBCastMessage->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, platform::oleColor(0x800000));
    txtBCastMessage->setPalette(paper);

    frameMoreWebInfo = new QFrame(Frame1);
    // Fits between the message, which ends at 1800 + 2505 = 4305, and the buttons at 4800: this
    // row runs from 4365 to 4680.
    place(frameMoreWebInfo, 0, 4365, 6975, 315);
    Caption("More Information :", frameMoreWebInfo, 90, 30, 1590);
    lblBCastHLink = Caption(QString(), frameMoreWebInfo, 1680, 30, 5160);
    lblBCastHLink->setFont(EmailBox->font());
    setForeColor(lblBCastHLink, Qt::blue);
    lblBCastHLink->setTextFormat(Qt::PlainText);

    btnViewPrevious = new QPushButton("Previous", Frame1);
    place(btnViewPrevious, 240, 4800, 1215, 405);
    btnViewPrevious->setEnabled(false);
    btnClose = new QPushButton("Close", Frame1);
    place(btnClose, 5640, 4800, 1215, 405);
    connect(btnClose, &QPushButton::clicked, this, &frmBCast::btnClose_Click);

    imgNB = new QLabel("NB", picLogo);
    imgNB->hide();
    picIssuer = new QLabel(Frame1);
    place(picIssuer, 1560, 4740, 1200, 525);
    picIssuer->setCursor(Qt::PointingHandCursor);
    picNimbara = new QLabel("NIMBARA WEATHER", Frame1);
    place(picNimbara, 1560, 4800, 2400, 405);
    picNimbara->hide();
    // A QLabel has no clicked signal, so these three are watched through eventFilter instead.
    for (QWidget* w : {static_cast<QWidget*>(EmailBox), static_cast<QWidget*>(picIssuer),
                       static_cast<QWidget*>(lblBCastHLink)})
        w->installEventFilter(this);
    // Has to run before setIcon below, which reads the pixmap of I1, and before SetDisplay, which
    // copies the bells.
    HiddenPictures(this, pic1Bell, pic2Bell, pic3Bell, I1, I2);

    Timer1.setInterval(500);
    connect(&Timer1, &platform::Timer::timeout, this, &frmBCast::Timer1_Timer);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmBCast::tmrOnTop_Timer);
    setIcon(true);
}

// Draws the bells from the left on a canvas that is always three cells of 16 pixels wide, so the
// pictures for 1, 2 and 3 bells line up. With 2 bells, x is 0 and 16 and the third cell stays
// clear.
QPixmap frmBCast::BellPicture(int bells) {
    QPixmap pm(16 * 3, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < bells; ++i) {
        const qreal x = i * 16;
        QPainterPath bell;
        bell.moveTo(x + 3, 12);
        bell.cubicTo(x + 4, 10, x + 4, 2, x + 8, 2);
        bell.cubicTo(x + 12, 2, x + 12, 10, x + 13, 12);
        bell.closeSubpath();
        p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
        p.setBrush(QColor(0xF0, 0xC0, 0x20));
        p.drawPath(bell);
        p.drawEllipse(QPointF(x + 8, 13.5), 1.5, 1.5);
    }
    return pm;
}

// Frame 1 is a red disc with a white exclamation mark; any other number gives the yellow disc with
// a black one.
QPixmap frmBCast::AlertIconFrame(int frame) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(frame == 1 ? QColor(0xC0, 0x00, 0x00) : QColor(0xFF, 0xD0, 0x00));
    p.drawEllipse(1, 1, 14, 14);
    p.setPen(QPen(frame == 1 ? Qt::white : Qt::black, 2));
    p.drawLine(8, 4, 8, 9);
    p.drawPoint(8, 12);
    return pm;
}

QLabel* frmBCast::Caption(const QString& text, QWidget* parent, int left, int top, int width) {
    auto* l = new QLabel(text, parent);
    place(l, left, top, width, 255);
    return l;
}

// Puts the value 900 twips right of the fixed caption, which is 840 wide, so 60 stay between them.
// With left 240 and width 5700 the value runs from 1140 to 6840. Plain text format makes the label
// show any markup in a subject literally.
QLabel* frmBCast::SubjectLabel(QWidget* parent, int left, int top, int width) {
    Caption("Subject :", parent, left, top, 840);
    QLabel* subject = Caption(QString(), parent, left + 900, top, width);
    QFont bold = subject->font();
    bold.setBold(true);
    subject->setFont(bold);
    subject->setTextFormat(Qt::PlainText);
    return subject;
}

QLabel* frmBCast::NavyStrip(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    // OLE colours hold blue in the high byte and red in the low one, so 0x800000 is dark blue, not
    // dark red.
    p.setColor(QPalette::Window, platform::oleColor(0x800000));
    l->setPalette(p);
    return l;
}

// Lays out two columns from rightColumn alone. For 3540 the name and email boxes are 2160 wide and
// end at 3180, the icon sits at 3240 to 3480, and the right column starts at 3540. The returned
// widgets belong to band.
frmBCast::FromBand frmBCast::BuildFromBand(QGroupBox* band, int rightColumn) {
    const int boxWidth = rightColumn - 1380;
    const int bandWidth = band->width() * platform::TwipsPerPixel;
    FromBand b{};
    Caption("Name :", band, 240, 300, 735);
    b.NameBox = Caption(QString(), band, 1020, 300, boxWidth);
    Caption("Email :", band, 240, 600, 735);
    b.EmailBox = Caption(QString(), band, 1020, 600, boxWidth);
    QFont link = b.EmailBox->font();
    link.setUnderline(true);
    b.EmailBox->setFont(link);
    setForeColor(b.EmailBox, Qt::blue);
    b.EmailBox->setTextFormat(Qt::PlainText);
    b.NameBox->setTextFormat(Qt::PlainText);
    Caption("Priority :", band, rightColumn, 300, 900);
    b.lblPriority = Caption(QString(), band, rightColumn + 900, 300, 960);
    b.picPriority = new QLabel(band);
    place(b.picPriority, rightColumn + 1920, 285, 720, 240);
    Caption("Time since issued", band, rightColumn, 600, 1620);
    b.ZorTimeCountUp1 = new platform::ZorTimeCountUp(band);
    // The width is whatever the band has left, less 120 twips at its right edge: in a band of
    // 6735, 6735 - 3540 - 1740 = 1455, from 5160 to 6615. The band therefore needs its final size
    // before this method is called.
    place(b.ZorTimeCountUp1, rightColumn + 1620, 600, bandWidth - rightColumn - 1740, 255);
    b.Image = new QLabel(band);
    place(b.Image, rightColumn - 300, 585, 240, 240);
    b.Image->setPixmap(band->style()->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16));
    return b;
}

// The labels are never shown; they only hold pixmaps for the window to copy from. In this window
// their parent is the form and not Frame1, so SetLook's search for labels doesn't reach them.
void frmBCast::HiddenPictures(QWidget* parent, QLabel*& one, QLabel*& two, QLabel*& three, QLabel*& i1,
                              QLabel*& i2) {
    const auto hidden = [parent](const QPixmap& pm) {
        auto* l = new QLabel(parent);
        l->setPixmap(pm);
        l->hide();
        return l;
    };
    one = hidden(BellPicture(1));
    two = hidden(BellPicture(2));
    three = hidden(BellPicture(3));
    i1 = hidden(AlertIconFrame(1));
    i2 = hidden(AlertIconFrame(2));
}

// Restarts the blink count, so a window loaded again blinks in full. Because it hides imgNB, a
// SetLook that is to show the mark must come after it.
void frmBCast::Form_Load() {
    counter_ = 0;
    imgNB->hide();   // the weather mark belongs to alerts the engine shows, never to a preview
    centreOnScreen();
    Timer1.start();
    tmrOnTop.start();
}

void frmBCast::Form_Unload() { Timer1.stop(); }

void frmBCast::SetLook(const Look& look) {
    look_ = look;
    setBackColor(look.back);
    // findChildren goes through all levels, so captions inside Frame4 and frameMoreWebInfo are
    // recoloured too. The two link labels are skipped to keep their blue.
    for (QLabel* l : Frame1->findChildren<QLabel*>())
        if (l != EmailBox && l != lblBCastHLink) setForeColor(l, look.fore);
    ZorTimeCountUp1->SetColors(look.back, look.fore);
    QPalette strip = picLogo->palette();
    strip.setColor(QPalette::Window, platform::oleColor(look.startColor));
    picLogo->setPalette(strip);
    // A null logo leaves the strip's present picture in place.
    if (!look.sideLogo.isNull()) picLogo->setPixmap(look.sideLogo);
    picLogo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    imgNB->setVisible(look.weatherMark);
}

void frmBCast::SetDisplay(const QString& banner, const QString& priority, bool /*allHTML*/, bool hasMoreInfo,
                          bool isWeather, const QString& moreInfoLink) {
    place(lblBCastHLink, 1680, 30, 5160, 255);
    lblPriority->setText(priority);
    // The match is exact, capitals included; any other text leaves the bells as they are.
    if (priority == u"HIGH") picPriority->setPixmap(pic3Bell->pixmap());
    else if (priority == u"MEDIUM") picPriority->setPixmap(pic2Bell->pixmap());
    else if (priority == u"LOW") picPriority->setPixmap(pic1Bell->pixmap());
    place(txtBCastMessage, 0, 1800, 6975, 2505);
    txtBCastMessage->show();
    // A banner takes a band above the frame.
    const int top = banner.isEmpty() ? 0 : 1020;
    // With a banner the form grows by the same 1020 twips that the frame moves down, 5955 + 1020 =
    // 6975, so the frame keeps its full height. The strip is resized afterwards because it reads
    // the form's new height.
    setFixedFormSize(7515, banner.isEmpty() ? 5955 : 6975);
    Frame1->setGeometry(Frame1->x(), platform::twips(top), Frame1->width(), platform::twips(5955));
    picLogo->resize(picLogo->width(), height());
    frameMoreWebInfo->setVisible(hasMoreInfo);
    // The two labels overlap at the same left edge, so exactly one of them is made visible.
    picIssuer->setVisible(!isWeather);
    picNimbara->setVisible(isWeather);
    if (!isWeather) {
        const QPixmap issuer(look_.issuerFile);
        picIssuer->setPixmap(issuer);
    }
    // The label shows fixed words, so the address is kept here for lblBCastHLink_Click.
    moreInfoLink_ = moreInfoLink;
    lblBCastHLink->setText("Click Here");
}

void frmBCast::EmailBox_Click() { ZorToURL("mailto:" + EmailBox->text().trimmed()); }
void frmBCast::picIssuer_Click() { ZorToURL(look_.sideLogoURL); }
void frmBCast::lblBCastHLink_Click() { ZorToURL(moreInfoLink_.trimmed()); }

bool frmBCast::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == EmailBox) EmailBox_Click();
        else if (watched == picIssuer) picIssuer_Click();
        else if (watched == lblBCastHLink) lblBCastHLink_Click();
    }
    // The event is still handed on, so the label gets its own mouse handling after the click
    // handler has run.
    return Form::eventFilter(watched, event);
}

void frmBCast::setIcon(bool i1) {
    // Remembered so that Timer1_Timer can switch to the other icon.
    iconIsI1_ = i1;
    setWindowIcon(QIcon((i1 ? I1 : I2)->pixmap()));
}

// Ticks 1 to 6 swap the icon and tick 7 ends the blinking, 3.5 seconds after the start at 500 ms a
// tick. The last step sets I1 outright, so the window rests on it whichever icon was showing.
void frmBCast::Timer1_Timer() {
    ++counter_;
    if (counter_ < 7) {
        setIcon(!iconIsI1_);
    } else {
        Timer1.stop();
        setIcon(true);
    }
}

void frmBCast::tmrOnTop_Timer() {
    // Stopped first, so the window is raised once per load and doesn't keep jumping in front of
    // others.
    tmrOnTop.stop();
    makeTopmost();
}

void frmBCast::btnClose_Click() { close(); }

// Trims for every caller; picIssuer_Click passes its address as it stands.
void frmBCast::ZorToURL(const QString& address) { platform::OpenURL(address.trimmed()); }

// The close button, Escape and Enter all call close(), which leads here, so the blinking is
// stopped in one place.
void frmBCast::closeEvent(QCloseEvent* event) {
    Form_Unload();
    Form::closeEvent(event);
}

// Close is the window's one working button, so Enter presses it as Escape does.
void frmBCast::keyPressEvent(QKeyEvent* event) {
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tested.
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) btnClose_Click();
    else Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
