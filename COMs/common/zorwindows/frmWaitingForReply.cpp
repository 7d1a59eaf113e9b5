/*
 * Shows two lines of text and an hourglass that changes between two pictures every half second,
 * with BusyForm keeping the loaded state and the animation. setCarrierColors stores a pair that
 * Form_Load applies before it centres the window and calls load(); without a pair the navy text on
 * filled labels stays.
 */
#include "frmWaitingForReply.h"

namespace {

// An hourglass with its sand above or below.
QPixmap hourglass(bool sandBelow) {
    return frmWaitingForReply::Picture([&](QPainter& p) {
        p.setPen(QPen(QColor(90, 60, 20), 2));
        p.drawLine(8, 3, 24, 3);
        p.drawLine(8, 29, 24, 29);
        const QPolygonF glass({{10, 4}, {22, 4}, {17, 16}, {22, 28}, {10, 28}, {15, 16}});
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(QColor(230, 240, 255));
        p.drawPolygon(glass);
        // The sand goes on after the glass, whose filled shape would otherwise cover it; both
        // triangles lie between the glass's ends at y 4 and 28.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 170, 40));
        if (sandBelow) p.drawPolygon(QPolygonF({{12, 27}, {20, 27}, {16, 20}}));
        else p.drawPolygon(QPolygonF({{11, 5}, {21, 5}, {16, 14}}));
    });
}

}  // namespace

frmWaitingForReply::frmWaitingForReply(bool& shownFlag, QWidget* parent)
    : BusyForm(shownFlag, OnTop::OnceAfterLoad, parent,
               Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel("Waiting for Reply from Server ...", this)),
      Label2(new QLabel("One Moment Please", this)),
      img(new QLabel(this)),
      I1(hourglass(false)),
      I2(hourglass(true)) {
    setWindowTitle("Waiting for Reply from Server");
    setFixedFormSize(4680, 1020);
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    place(Label1, 1200, 180, 3075, 315);
    place(Label2, 1200, 480, 3075, 315);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QLabel* l : {Label1, Label2}) {
        l->setFont(arial);
        setForeColor(l, platform::oleColor(0x800000));
        // Drawn on their own background until a carrier's colours make them transparent.
        l->setAutoFillBackground(true);
    }
    fitTexts({Label1, Label2});
    place(img, 240, 240, 480, 480);
    img->setAlignment(Qt::AlignCenter);

    Timer1.setInterval(500);
    connect(&Timer1, &platform::Timer::timeout, this, &frmWaitingForReply::Timer1_Timer);
    // The order counts: showsI2() takes picture 1 to be I2, the one with the sand below.
    setAnimation(img, {I1, I2}, Timer1);
}

void frmWaitingForReply::setCarrierColors(const QColor& back, const QColor& fore) { colors_ = {back, fore}; }

void frmWaitingForReply::Form_Load() {
    if (loaded()) return;   // a second request while it is shown reuses the window as it is
    if (colors_) {
        setBackColor(colors_->first);
        for (QLabel* l : {Label1, Label2}) {
            // With its own fill off, a label lets the window's new background show through;
            // nothing here turns the fill on again.
            l->setAutoFillBackground(false);
            setForeColor(l, colors_->second);
        }
    }
    centreOnScreen();
    load();
}

void frmWaitingForReply::Timer1_Timer() { showNextPicture(); }
