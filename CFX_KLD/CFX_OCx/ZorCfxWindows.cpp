#include "ZorCfxWindows.h"

#include <QApplication>
#include <QMessageBox>

#include "frmMsgBox.h"
#include "frmWaitingForReply.h"
#include "modZorCfxCtl.h"
#include "platform/Form.h"

namespace {

bool haveScreen() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void DesktopZorCfxWindows::ShowWaiting() {
    if (!haveScreen()) return;
    // A window closed in this same turn of events is on its way out: a new one takes its place.
    if (!waiting_ || !waiting_->isVisible()) {
        // The link's own flag: up while the window is loaded, down however it goes (the member may close it).
        waiting_ = new frmWaitingForReply(modZorCfxCtl::state().WaitingShown);
        waiting_->setAttribute(Qt::WA_DeleteOnClose);
    }
    waiting_->Form_Load();
    waiting_->show();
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
    if (!msgBox_ || !msgBox_->isVisible()) {
        msgBox_ = new ZorCfxCtl::frmMsgBox;
        msgBox_->setAttribute(Qt::WA_DeleteOnClose);
        msgBox_->Form_Load();
    }
    msgBox_->lblCaption->setText(text);
    msgBox_->show();
}

ZorCfxCtl::frmMsgBox* DesktopZorCfxWindows::messageBox() const { return msgBox_; }
frmWaitingForReply* DesktopZorCfxWindows::waitingWindow() const { return waiting_; }
