#include "ZorSockLink.h"

#include <memory>

#include "ZorSockCallBack.h"
#include "ZorSockWindows.h"
#include "frmZorSock.h"

namespace {
DesktopZorSockWindows& desktopWindows() {
    static DesktopZorSockWindows desktop;
    return desktop;
}
std::unique_ptr<ZorSockLink>& current() {
    static std::unique_ptr<ZorSockLink> link = std::make_unique<ZorSockLink>();
    return link;
}
}  // namespace

ZorSockLink& ZorSockLink::instance() { return *current(); }

void ZorSockLink::Reset() {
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
