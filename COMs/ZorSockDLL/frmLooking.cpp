/*
 * Shows a waiting window with a moving magnifying glass and a counter. One timer, tmrAnimate,
 * drives both: each tick raises the count and changes the picture. BusyForm is given the Shown
 * flag, the two pictures and that timer, and Form_Load and Form_Unload work through it.
 */
#include "frmLooking.h"

#include "ZorSockWindows.h"

bool frmLooking::Shown = false;

namespace {

// A server with a magnifying glass passing over it, at one of two places.
QPixmap searchPicture(int frame) {
    return frmLooking::Picture([&](QPainter& p) {
        p.setPen(QPen(QColor(160, 160, 160), 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(9, 4, 14, 24);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        for (int y : {9, 15, 21}) p.drawLine(12, y, 20, y);
        const QPointF centre = frame == 0 ? QPointF(10, 10) : QPointF(21, 18);
        p.setPen(QPen(QColor(255, 210, 0), 2.5));
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawEllipse(centre, 6.5, 6.5);
        p.setPen(QPen(QColor(255, 210, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
        // The handle starts 4.6 right and 4.6 down from the centre, a distance of about 6.5, which
        // is the radius of the glass; it therefore begins on the rim. A new radius needs a new
        // offset.
        p.drawLine(centre + QPointF(4.6, 4.6), centre + QPointF(9.5, 9.5));
    });
}

}  // namespace

frmLooking::frmLooking(QWidget* parent)
    : BusyForm(Shown, OnTop::Never, parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      imgAnimate(new QLabel(this)),
      Label1(new QLabel("Locating Server.           One Moment Please ...", this)),
      lblCount(new QLabel("0", this)),
      picFrame1(searchPicture(0)),
      picFrame2(searchPicture(1)) {
    setWindowTitle("Looking for Server");
    setFixedFormSize(4320, 1440);
    place(imgAnimate, 240, 240, 480, 480);
    place(Label1, 960, 240, 2280, 480);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(lblCount, 3360, 480, 600, 255);
    lblCount->setAlignment(Qt::AlignRight | Qt::AlignTop);
    fitTexts({Label1, lblCount});

    // At two ticks a second, the counter reads 10 after about five seconds.
    tmrAnimate.setInterval(500);
    connect(&tmrAnimate, &platform::Timer::timeout, this, &frmLooking::tmrAnimate_Timer);
    Timer1.setInterval(100);
    connect(&Timer1, &platform::Timer::timeout, this, &frmLooking::Timer1_Timer);
    setAnimation(imgAnimate, {picFrame1, picFrame2}, tmrAnimate);
}

void frmLooking::Form_Load() {
    setBackColor(AppearanceColor("BackColor", "0"));
    const QColor fore = AppearanceColor("CaptionForeColor", "255");
    setForeColor(Label1, fore);
    setForeColor(lblCount, fore);
    // Count and picture are reset here and not in the constructor, so a window loaded again starts
    // afresh.
    counter_ = 0;
    lblCount->setText("0");
    showPicture(0);
    centreOnScreen();
    load();
    Timer1.start();
}

void frmLooking::Form_Unload() {
    // BusyForm was not handed Timer1, so it is stopped here before the base unloads.
    Timer1.stop();
    BusyForm::Form_Unload();
}

void frmLooking::tmrAnimate_Timer() {
    lblCount->setText(QString::number(++counter_));
    showNextPicture();
}

void frmLooking::Timer1_Timer() { Timer1.stop(); }
