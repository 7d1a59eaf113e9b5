#include "ColorBox.h"

#include <QMouseEvent>

#include "platform/Form.h"

ColorBox::ColorBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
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
    emit GotFocus();
}
