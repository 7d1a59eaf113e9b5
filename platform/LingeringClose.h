#pragma once
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <utility>

namespace platform {

// Our handlers wait by running the event loop, and a deleteLater posted by a handler that runs
// during such a wait is carried out inside it, freeing an object whose signal is still being
// emitted further up the stack. So each of our handlers of an object's signals counts itself in
// for as long as it runs, and an object let go meanwhile is only marked: the outermost handler
// frees it on its way out, when just the (short, non-waiting) rest of Qt's emission is left.
namespace handler_depth {
inline constexpr char kDepth[] = "_platform_handlerDepth";
inline constexpr char kFree[] = "_platform_freeWhenIdle";
}  // namespace handler_depth

class HandlerScope {
public:
    explicit HandlerScope(QObject* o) : o_(o) {
        if (o) o->setProperty(handler_depth::kDepth, o->property(handler_depth::kDepth).toInt() + 1);
    }
    ~HandlerScope() {
        if (!o_) return;   // deleted outright under its own handler: the deleter's fault
        const int depth = o_->property(handler_depth::kDepth).toInt() - 1;
        o_->setProperty(handler_depth::kDepth, depth);
        if (depth == 0 && o_->property(handler_depth::kFree).toBool()) o_->deleteLater();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    QPointer<QObject> o_;
};

// Frees o once none of our handlers of its signals is running. Disconnect and close it first, so
// nothing more comes from it while it waits.
inline void freeWhenIdle(QObject* o) {
    if (o->property(handler_depth::kDepth).toInt() > 0)
        o->setProperty(handler_depth::kFree, true);
    else
        o->deleteLater();
}

namespace lingering {

// The parent of this thread's lingering connections, made on first use.
inline QObject*& holder() {
    thread_local QObject* h = nullptr;
    return h;
}

// Frees the connections still lingering when their thread (or the program) ends. What they hold
// goes to the system first, which sends it after the socket is closed.
inline void freeAll() {
    QObject* h = std::exchange(holder(), nullptr);
    if (!h) return;
    const auto sockets = h->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly);
    for (QTcpSocket* s : sockets) {
        QObject::disconnect(s, nullptr, nullptr, nullptr);
        s->flush();
    }
    delete h;
}

inline QObject* sockets() {
    QObject*& h = holder();
    if (h) return h;
    h = new QObject;
    QThread* thread = QThread::currentThread();
    if (QCoreApplication::instance() && thread == QCoreApplication::instance()->thread())
        qAddPostRoutine(freeAll);   // runs while the application still has its event loop
    else
        QObject::connect(thread, &QThread::finished, thread, freeAll, Qt::DirectConnection);
    return h;
}

}  // namespace lingering

// Closes a connection we are done with: it still sends what it holds (for a few seconds at most),
// then frees itself; one still lingering when its thread or the program ends is freed then. Its
// signals no longer reach `owner`. Safe while one of the socket's own signals is being emitted.
inline void closeLingering(QTcpSocket* s, QObject* owner) {
    constexpr int kLingerMs = 5000;
    if (owner) QObject::disconnect(s, nullptr, owner, nullptr);
    s->setParent(lingering::sockets());
    QObject::connect(s, &QAbstractSocket::disconnected, s, [s] { freeWhenIdle(s); });
    QTimer::singleShot(kLingerMs, s, [s] {
        s->abort();
        freeWhenIdle(s);
    });
    if (s->state() != QAbstractSocket::UnconnectedState) s->disconnectFromHost();
    if (s->state() == QAbstractSocket::UnconnectedState) freeWhenIdle(s);
}

}  // namespace platform
