#include "ZorCfxWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QVBoxLayout>

#include "frmMsgBox.h"
#include "modZorCfxCtl.h"
#include "platform/Form.h"

namespace {

bool haveScreen() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// A small stand-in for the waiting window until the customer-service control's own is linked here: the same
// caption, texts and size, without the animation.
class WaitingForReplyStandIn : public platform::Form {
public:
    WaitingForReplyStandIn()
        : Form(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
        setWindowTitle("Waiting for Reply from Server");
        setFixedSize(platform::twips(4680), platform::twips(1020));
        auto* waiting = new QLabel("Waiting for Reply from Server ...", this);
        auto* moment = new QLabel("One Moment Please", this);
        place(waiting, 1200, 180, 3075, 315);
        place(moment, 1200, 480, 3075, 315);
        moment->setAlignment(Qt::AlignCenter);
        setAttribute(Qt::WA_DeleteOnClose);
        modZorCfxCtl::State().WaitingShown = true;
    }
    ~WaitingForReplyStandIn() override { modZorCfxCtl::State().WaitingShown = false; }
};

}  // namespace

void DesktopZorCfxWindows::ShowWaiting() {
    if (!haveScreen()) return;
    if (!waiting_) {
        auto* w = new WaitingForReplyStandIn;
        w->centreOnScreen();
        waiting_ = w;
    }
    waiting_->show();   // without taking the focus from the page the member types in
}

void DesktopZorCfxWindows::CloseWaiting() {
    if (waiting_) waiting_->close();
}

void DesktopZorCfxWindows::ShowUnableToConnect() {
    if (!haveScreen()) return;
    auto* box = new QMessageBox(QMessageBox::Information, "Unable to Connect",
                                "Unable to connect to ZorX-Server.\nPlease check that IP Address of Server is correct.",
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void DesktopZorCfxWindows::ShowServerMessage(const QString& text) {
    if (!haveScreen()) return;
    if (!msgBox_) {
        msgBox_ = new ZorCfxCtl::frmMsgBox;
        msgBox_->setAttribute(Qt::WA_DeleteOnClose);
        msgBox_->Form_Load();
    }
    msgBox_->lblCaption->setText(text);
    msgBox_->show();
}

ZorCfxCtl::frmMsgBox* DesktopZorCfxWindows::messageBox() const { return msgBox_; }
