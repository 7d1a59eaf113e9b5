#pragma once
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace ZorXQEN {

// The keys of a small window as a Linux user expects them: Escape closes it, Enter presses the button that
// has the focus, or elsewhere runs `enter` when one is given. True when the key was one of them.
inline bool DialogKeys(QWidget* window, QKeyEvent* event, const std::function<void()>& enter = {}) {
    switch (event->key()) {
    case Qt::Key_Escape:
        window->close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* b = qobject_cast<QPushButton*>(window->focusWidget())) b->click();
        else if (enter) enter();
        return true;
    default:
        return false;
    }
}

}  // namespace ZorXQEN
