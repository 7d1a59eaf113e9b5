#include "Drag.h"

#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {
std::function<void(QWidget*, const QString&, const QString&)>& dragHook() {
    static std::function<void(QWidget*, const QString&, const QString&)> hook;
    return hook;
}
}  // namespace

void setStartDragHook(std::function<void(QWidget*, const QString&, const QString&)> hook) {
    dragHook() = std::move(hook);
}

void StartDrag(QWidget* source, const QPixmap& picture, const QString& format, const QString& text) {
    if (!source) return;
    if (dragHook()) {
        dragHook()(source, format, text);
        return;
    }
    auto* mime = new QMimeData;
    mime->setData(format, text.toUtf8());
    auto* drag = new QDrag(source);
    drag->setMimeData(mime);
    if (!picture.isNull()) drag->setPixmap(picture);
    // The platform's own loop follows the mouse until the drop (Qt offers no drag that returns at once).
    drag->exec(Qt::MoveAction);
}

}  // namespace platform
