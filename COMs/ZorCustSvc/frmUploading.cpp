/*
 * Keeps a small animated window on the screen while a file is sent, without itself knowing
 * anything of the transfer. Form_Load applies the carrier's colours, if it gave some, sets the
 * carrier's shown flag and starts the timers; Form_Unload undoes the flag and stops them.
 */
#include "frmUploading.h"

#include <QCloseEvent>
#include <QPainter>

namespace {

// A sheet of paper with an arrow rising from it, at one of four heights.
QPixmap uploadPicture(int step) {
    QPixmap pic(32, 32);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(6, 18, 20, 12);
    p.setPen(QPen(QColor(0, 110, 200), 3, Qt::SolidLine, Qt::RoundCap));
    // Steps 0 to 3 put the tip at 14, 10, 6 and 2, so the arrow climbs from over the sheet to just
    // below the picture's top edge.
    const int top = 14 - step * 4;
    p.drawLine(16, top + 12, 16, top);
    p.drawLine(16, top, 11, top + 5);
    p.drawLine(16, top, 21, top + 5);
    return pic;
}

}  // namespace

// The flag is kept by reference and may be written as late as the destructor, so it must outlive
// the window.
frmUploading::frmUploading(bool& shownFlag, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel("Uploading File to ZorX-Server     One Moment Please ...", this)),
      imgSrch(new QLabel(this)),
      shown_(shownFlag) {
    setWindowTitle("Uploading");
    setFixedFormSize(4065, 1110);
    for (int i = 0; i < 4; ++i) img[i] = uploadPicture(i);
    place(Label1, 1140, 360, 2655, 495);
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    Label1->setFont(arial);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(imgSrch, 360, 300, 480, 480);
    imgSrch->setAlignment(Qt::AlignCenter);
    imgSrch->setPixmap(img[0]);

    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmUploading::tmrOnTop_Timer);
    tmrRotate.setInterval(100);
    connect(&tmrRotate, &platform::Timer::timeout, this, &frmUploading::tmrRotate_Timer);
}

frmUploading::~frmUploading() { Form_Unload(); }

// Only stores the colours; a window already loaded takes them on at its next load.
void frmUploading::setCarrierColors(const QColor& back, const QColor& fore) { colors_ = {back, fore}; }

void frmUploading::Form_Load() {
    if (loaded_) return;   // shown again while shown: the same window goes on as it is
    if (colors_) {
        setBackColor(colors_->first);
        setForeColor(Label1, colors_->second);
    }
    centreOnScreen();
    loaded_ = true;
    shown_ = true;
    tmrRotate.start();
    tmrOnTop.start();
}

void frmUploading::Form_Unload() {
    tmrRotate.stop();
    tmrOnTop.stop();
    if (loaded_) shown_ = false;
    loaded_ = false;
}

void frmUploading::tmrRotate_Timer() {
    // Runs 0, 1, 2, 3 and back to 0, a round of 400 ms. The index is not reset on loading, so a
    // reopened window goes on from the picture it stopped at.
    picture_ = picture_ < 3 ? picture_ + 1 : 0;
    imgSrch->setPixmap(img[picture_]);
}

void frmUploading::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmUploading::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
