/*
 * Shows one colour as the fill of a framed widget and turns mouse and focus events into the Click
 * and GotFocus signals. GotFocus comes either from focusInEvent or from GiveFocus itself;
 * GiveFocus works out which before it moves the focus, so that it is raised once.
 */
#include "ColorBox.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "platform/Form.h"

ColorBox::ColorBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFocusPolicy(Qt::TabFocus);
    // Without this Qt would not fill the widget with the Window colour that setColor puts in the
    // palette.
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setColor(0);
}

void ColorBox::setColor(quint32 color) {
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::oleColor(color));
    setPalette(p);
}

void ColorBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Click();
    QFrame::mousePressEvent(event);
}

void ColorBox::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) emit GotFocus();
}

void ColorBox::GiveFocus() {
    window()->activateWindow();
    // A focus event tells it only when the focus moves here within the active window; otherwise it is told here.
    const bool focusEventComes = !hasFocus() && window()->isActiveWindow() && isVisible() && isEnabled();
    setFocus(Qt::OtherFocusReason);
    if (!focusEventComes) emit GotFocus();
}
