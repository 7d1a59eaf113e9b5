#pragma once
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace ZorXQEN {

// Escape closes the window; Enter presses the button that has the focus, else the one given (none: nothing).
// True when the key was one of them.
inline bool DialogKey(QWidget* window, QKeyEvent* event, QPushButton* enterButton) {
    if (event->key() == Qt::Key_Escape) {
        window->close();
        return true;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    if (auto* b = qobject_cast<QPushButton*>(window->focusWidget())) b->click();
    else if (enterButton) enterButton->click();
    return true;
}

}  // namespace ZorXQEN
