#pragma once
#include <QPixmap>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// Drags a text of the caller's own format from a widget, showing a picture. Returns once the drag has ended:
// the platform's drag follows the mouse in an event loop of its own until the button is let go, so the
// caller re-reads any state it holds afterwards.
void StartDrag(QWidget* source, const QPixmap& picture, const QString& format, const QString& text);

// Tests see every drag here instead of starting one: while a hook is set, it gets the source, the format and
// the text, and no drag starts. An empty function restores dragging.
void setStartDragHook(std::function<void(QWidget* source, const QString& format, const QString& text)> hook);

}  // namespace platform
