/*
 * Each setter stores its number and reruns apply(), which pushes the clamped state to the Qt bar.
 */
#include "ZorBar.h"

#include <algorithm>

namespace platform {

ZorBar::ZorBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    apply();
}

void ZorBar::setMin(int v) {
    min_ = v;
    apply();
}

void ZorBar::setMax(int v) {
    max_ = v;
    apply();
}

void ZorBar::setValue(int v) {
    value_ = v;
    apply();
}

void ZorBar::apply() {
    // The inner max gives std::clamp ordered bounds. The result is kept: 150 set under Max 100
    // stays 100.
    value_ = std::clamp(value_, min_, std::max(min_, max_));
    if (max_ > min_) {
        QProgressBar::setRange(min_, max_);
        QProgressBar::setValue(value_);
    } else {
        QProgressBar::setRange(0, 1);
        QProgressBar::setValue(0);
    }
}

}  // namespace platform
