#include "ClickLabel.h"

#include <QMouseEvent>

namespace ZorXQEN {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that ends outside the control is no click.
    if (rect().contains(event->position().toPoint())) {
        if (event->button() == Qt::LeftButton) emit clicked();
        if (event->button() == Qt::RightButton) emit rightClicked(event->globalPosition().toPoint());
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace ZorXQEN
