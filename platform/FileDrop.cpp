/*
 * Turns a widget into a file drop target from outside, by filtering its events instead of
 * subclassing it. A constructor stores one kind of handler and hooks the target; from then on
 * eventFilter judges each drag and delivers the drop. The filter is the target's child, so it is
 * destroyed with the target.
 */
#include "platform/FileDrop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace platform {

FileDrop::FileDrop(QWidget* target, Handler handler) : QObject(target), handler_(std::move(handler)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

FileDrop::FileDrop(QWidget* target, ListHandler handler) : QObject(target), listHandler_(std::move(handler)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

FileDrop::FileDrop(QWidget* target, HandlerAt handlerAt) : QObject(target), handlerAt_(std::move(handlerAt)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

QStringList FileDrop::LocalFiles(const QList<QUrl>& urls) {
    QStringList paths;
    for (const QUrl& url : urls)
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) paths << url.toLocalFile();
    return paths;
}

QString FileDrop::FirstLocalFile(const QList<QUrl>& urls) {
    for (const QUrl& url : urls)
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) return url.toLocalFile();
    return {};
}

// Returning true keeps drag and drop events from the target's own handlers; other events pass
// through.
bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        const QMimeData* data = drag->mimeData();
        // Asked again on each move, so acceptance can change as the pointer crosses from one part
        // to another.
        const bool here = !handlerAt_ || handlerAt_(drag->position().toPoint());
        if (here && data && !FirstLocalFile(data->urls()).isEmpty()) drag->acceptProposedAction();
        else drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = drop->mimeData() ? FirstLocalFile(drop->mimeData()->urls()) : QString();
        // The part is looked up afresh at the drop point. With "a.txt" and a web link dropped, a
        // list handler gets only the path of "a.txt".
        const ListHandler listHandler = handlerAt_ ? handlerAt_(drop->position().toPoint()) : listHandler_;
        if (path.isEmpty() || (handlerAt_ && !listHandler)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (handler_) handler_(path);
        if (listHandler) listHandler(LocalFiles(drop->mimeData()->urls()));
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace platform
