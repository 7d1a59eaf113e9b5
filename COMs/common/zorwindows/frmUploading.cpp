/*
 * Shows a fixed message and a four-picture animation, with BusyForm keeping the loaded state and
 * the animation. The constructor draws the pictures and hands them over with tmrRotate; Form_Load
 * applies any carrier colours, centres the window and then calls load().
 */
#include "frmUploading.h"

namespace {

// A sheet of paper with an arrow rising from it, at one of four heights.
QPixmap uploadPicture(int step) {
    return frmUploading::Picture([&](QPainter& p) {
        p.setPen(QPen(QColor(110, 110, 110), 1));
        p.setBrush(QColor(245, 245, 245));
        p.drawRect(6, 18, 20, 12);
        p.setPen(QPen(QColor(0, 110, 200), 3, Qt::SolidLine, Qt::RoundCap));
        // Steps 0 to 3 put the tip at y 14, 10, 6 and 2. The shaft is 12 long, so it starts inside
        // the sheet at step 0 and is clear above it at step 3.
        const int top = 14 - step * 4;
        p.drawLine(16, top + 12, 16, top);
        p.drawLine(16, top, 11, top + 5);
        p.drawLine(16, top, 21, top + 5);
    });
}

}  // namespace

frmUploading::frmUploading(bool& shownFlag, QWidget* parent)
    : BusyForm(shownFlag, OnTop::OnceAfterLoad, parent,
               Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel("Uploading File to ZorX-Server     One Moment Please ...", this)),
      imgSrch(new QLabel(this)) {
    setWindowTitle("Uploading");
    setFixedFormSize(4065, 1110);
    // Has to be filled before setAnimation below takes the pictures.
    for (int i = 0; i < 4; ++i) img[i] = uploadPicture(i);
    place(Label1, 1140, 360, 2655, 495);
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    Label1->setFont(arial);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(imgSrch, 360, 300, 480, 480);
    imgSrch->setAlignment(Qt::AlignCenter);
    fitTexts({Label1});

    tmrRotate.setInterval(100);
    connect(&tmrRotate, &platform::Timer::timeout, this, &frmUploading::tmrRotate_Timer);
    setAnimation(imgSrch, {img[0], img[1], img[2], img[3]}, tmrRotate);
}

// Only stores the colours: a call while the window is loaded shows at the next load.
void frmUploading::setCarrierColors(const QColor& back, const QColor& fore) { colors_ = {back, fore}; }

void frmUploading::Form_Load() {
    if (loaded()) return;   // shown again while shown: the same window goes on as it is
    if (colors_) {
        setBackColor(colors_->first);
        setForeColor(Label1, colors_->second);
    }
    centreOnScreen();
    load();
}

void frmUploading::tmrRotate_Timer() { showNextPicture(); }
