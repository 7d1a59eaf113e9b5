/*
 * Raises Click for a left button released inside the enabled label and for Enter or Space.
 */
#include "LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press that ends outside the label is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && isEnabled()) emit Click();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit Click();
        // Without the base call the event stays accepted, so the key does not go on to the parent
        // window as well.
        return;
    }
    QLabel::keyPressEvent(event);
}
