#include "ZorSockLink.h"

#include <QCoreApplication>
#include <memory>

#include "ZorSockCallBack.h"
#include "ZorSockWindows.h"
#include "frmZorSock.h"
#include "platform/Clock.h"

namespace {
DesktopZorSockWindows& desktopWindows() {
    static DesktopZorSockWindows desktop;
    return desktop;
}
std::unique_ptr<ZorSockLink>& current() {
    // What a link runs on is made before the first link, so it is still there when a link left to the end of
    // the program goes (a host that never destroyed its application object).
    static std::unique_ptr<ZorSockLink> link = [] {
        platform::clock();
        desktopWindows();
        return std::unique_ptr<ZorSockLink>();
    }();
    return link;
}
// The link stops while the sockets, the event loop and the clock are all still there, and its window goes
// with it: no event loop runs again to free it later.
void releaseAtExit() {
    std::unique_ptr<ZorSockLink>& link = current();
    if (!link) return;
    const QPointer<frmZorSock> window = link->window();
    link->unloadWindow();
    delete window.data();
    link.reset();
}
}  // namespace

ZorSockLink& ZorSockLink::instance() {
    std::unique_ptr<ZorSockLink>& link = current();
    if (!link) {
        link = std::make_unique<ZorSockLink>();
        // A host that ends without StopZor: the link goes with its application object.
        qAddPostRoutine(releaseAtExit);
    }
    return *link;
}

void ZorSockLink::reset() {
    ZorSockWindows* windows = instance().windows();
    instance().unloadWindow();
    current() = std::make_unique<ZorSockLink>();
    instance().setWindows(windows);
    instance().classCreated = true;   // the new link is already that of a first instance
}

ZorSockLink::ZorSockLink() : windows_(&desktopWindows()) {}

ZorSockLink::~ZorSockLink() { unloadWindow(); }

frmZorSock* ZorSockLink::window() const { return frm_.data(); }

frmZorSock& ZorSockLink::loadWindow() {
    if (!frm_) {
        frm_ = new frmZorSock(*this);
        frm_->Form_Load();
    }
    return *frm_;
}

void ZorSockLink::unloadWindow() {
    if (frmZorSock* f = frm_.data()) {
        frm_ = nullptr;
        f->Unload();
    }
}

bool ZorSockLink::CheckNetwork() {
    if (frmZorSock* f = window()) return f->CheckNetwork();
    session.myIP = platform::Winsock().LocalIP();
    return !session.myIP.isEmpty() && session.myIP != "127.0.0.1";
}

void ZorSockLink::ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                             std::function<void(MsgBoxAnswer)> answered) {
    if (windows_) windows_->ShowMsgBox(mode, caption, text, std::move(answered));
}

ZorSockCallBack& ZorSockLink::callBack() const {
    if (callBack_ && (callBackObject_ || !callBackIsObject_)) return *callBack_;
    return NoCallBack();
}

void ZorSockLink::setCallBack(ZorSockCallBack* callBack) {
    callBack_ = callBack;
    callBackObject_ = dynamic_cast<QObject*>(callBack);
    callBackIsObject_ = callBackObject_ != nullptr;
}
