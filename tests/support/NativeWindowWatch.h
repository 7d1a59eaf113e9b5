#pragma once
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace zortest {

// What the window system sees of a widget's window from now on: each new native window it is given, and each
// time it goes from the screen. A window that is made anew while shown vanishes and opens again in its place.
class NativeWindowWatch : public QObject {
public:
    explicit NativeWindowWatch(QWidget* w) { w->installEventFilter(this); }

    int winIdChanges = 0;
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WinIdChange) ++winIdChanges;
        if (e->type() == QEvent::Hide) ++hides;
        return false;
    }
};

// The native windows on the screen now.
inline int visibleNativeWindows() {
    int n = 0;
    for (const QWindow* w : QGuiApplication::allWindows())
        if (w->isVisible()) ++n;
    return n;
}

}  // namespace zortest
