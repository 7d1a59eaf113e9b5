/*
 * Carries a small window from load to unload: it raises and lowers a flag owned by the caller,
 * runs the derived window's picture timer and can bring the window to the top once. load and
 * Form_Unload are the two ends, and loaded_ keeps either from acting on the flag twice. A derived
 * window calls setAnimation before load, because load starts only the picture timer it knows by
 * then.
 */
#include "BusyForm.h"

#include <QCloseEvent>
#include <algorithm>

BusyForm::BusyForm(bool& shownFlag, OnTop onTop, QWidget* parent, Qt::WindowFlags flags)
    : Form(parent, flags), shown_(shownFlag), onTop_(onTop) {
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &BusyForm::tmrOnTop_Timer);
}

BusyForm::~BusyForm() {
    // The window's own timers are gone by now, and stopped with it.
    tmrOnTop.stop();
    // After Form_Unload loaded_ is false, so destroying a closed window can't lower a flag that
    // has been raised again since.
    if (loaded_) shown_ = false;
}

QPixmap BusyForm::Picture(const std::function<void(QPainter&)>& draw) {
    QPixmap pic(32, 32);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pic;
}

void BusyForm::setAnimation(QLabel* image, const QList<QPixmap>& pictures, platform::Timer& turner) {
    image_ = image;
    pictures_ = pictures;
    turner_ = &turner;
    showPicture(0);
}

bool BusyForm::load() {
    if (loaded_) return false;
    loaded_ = true;
    shown_ = true;
    if (turner_) turner_->start();
    if (onTop_ == OnTop::OnceAfterLoad) tmrOnTop.start();
    return true;
}

void BusyForm::Form_Unload() {
    if (turner_) turner_->stop();
    tmrOnTop.stop();
    if (loaded_) shown_ = false;
    loaded_ = false;
}

// Wraps round: with 3 pictures, index 2 is followed by 0. With none, showPicture(0) returns before
// it touches image_, which may still be null.
void BusyForm::showNextPicture() { showPicture(picture_ + 1 < pictures_.size() ? picture_ + 1 : 0); }

void BusyForm::showPicture(int index) {
    if (index < 0 || index >= pictures_.size()) return;
    picture_ = index;
    image_->setPixmap(pictures_[index]);
}

void BusyForm::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void BusyForm::fitTexts(std::initializer_list<QLabel*> labels) {
    // As much room below and beside the texts as the window's design leaves above its first one.
    int margin = height();
    for (QLabel* label : labels) margin = std::min(margin, label->y());
    int bottom = 0;
    for (QLabel* label : labels) {
        if (!label->wordWrap() && label->sizeHint().width() > label->width()) {
            // Wider where the window has room, else on more lines.
            const int room = width() - margin - label->x();
            if (label->sizeHint().width() <= room) label->resize(label->sizeHint().width(), label->height());
            else label->setWordWrap(true);
        }
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (needed > label->height()) label->resize(label->width(), needed);
        // QRect's bottom() is the last row inside, hence the 1: a label at y 10 and 20 high ends
        // at 30, and with a margin of 10 the window must be 40 high.
        bottom = std::max(bottom, label->geometry().bottom() + 1);
    }
    if (bottom + margin > height()) setFixedHeight(bottom + margin);
}

void BusyForm::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
