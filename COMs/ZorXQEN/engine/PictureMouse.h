/*
 * An event filter that runs a handler on one kind of mouse event; it acts once installed on the
 * watched object.
 */
#pragma once
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <functional>

// Passes a left button's click or double-click on a picture to a handler.
class PictureMouse : public QObject {
public:
    PictureMouse(QObject* parent, QEvent::Type type, std::function<void()> handler)
        : QObject(parent), type_(type), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast relies on type_ being a mouse event type.
        if (event->type() == type_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            handler_();
            // Returning true keeps the event from the watched object.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};
