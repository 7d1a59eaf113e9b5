/*
 * Keeps at most one window of each kind, and one per request slot, behind QPointers, which turn
 * null by themselves when a window is deleted elsewhere. Each Show method creates its window if
 * the pointer is null, runs Form_Load, then fills or shows it; the matching Close methods only
 * close it. Message boxes are not tracked here and free themselves when closed. CloseAll is the
 * one place here that deletes the tracked windows.
 */
#include "DesktopZorCSWindows.h"

#include <QApplication>

#include "ZorSockDLL/frmMsgBox.h"
#include "frmDisconn.h"
#include "frmIncoming.h"
#include "frmUploadPic.h"
#include "frmUploading.h"
#include "frmWaitingForReply.h"

namespace {

// The pointer is read again after close(), so a window that went away while closing leaves a
// harmless delete of null. Afterwards the QPointer is null, and the next Show builds a new window.
template <typename W>
void closeAndFree(QPointer<W>& w) {
    if (!w) return;
    w->close();
    delete w.data();
}

}  // namespace

DesktopZorCSWindows::~DesktopZorCSWindows() {
    // The library is going away with the application; windows still left are Qt's to free.
}

// Entry 0 is a valid slot. An entry out of range gives null just like a slot without a window, so
// callers need a single test.
frmIncoming* DesktopZorCSWindows::Incoming(int entry) const {
    return entry >= 0 && entry < modZorCS::RequestSlots ? incoming_[entry].data() : nullptr;
}

frmWaitingForReply* DesktopZorCSWindows::WaitingForReply() const { return waiting_; }
frmUploading* DesktopZorCSWindows::Uploading() const { return uploading_; }
frmUploadPic* DesktopZorCSWindows::UploadPic() const { return uploadPic_; }
frmDisconn* DesktopZorCSWindows::Disconn() const { return disconn_; }

// Form_Load runs at each showing, not only at creation, and before the request is filled in.
void DesktopZorCSWindows::ShowIncoming(int entry, const IncomingRequest& request) {
    if (entry < 0 || entry >= modZorCS::RequestSlots) return;
    if (!incoming_[entry]) incoming_[entry] = new frmIncoming;
    frmIncoming* w = incoming_[entry];
    w->Form_Load();
    w->ShowRequest(request);
}

void DesktopZorCSWindows::CloseIncoming(int entry) {
    if (frmIncoming* w = Incoming(entry)) w->close();
}

void DesktopZorCSWindows::ShowWaitingForReply() {
    if (!waiting_) waiting_ = new frmWaitingForReply(modZorCS::state().WaitingForReplyShown);
    // Set at each showing, so a window kept from earlier takes the control's present colours.
    waiting_->setCarrierColors(modZorCS::ControlBackColor(), modZorCS::ControlForeColor());
    waiting_->Form_Load();
    waiting_->show();
}

void DesktopZorCSWindows::CloseWaitingForReply() {
    if (waiting_) waiting_->close();
}

void DesktopZorCSWindows::ShowDisconn(const QString& name) {
    if (!disconn_) disconn_ = new frmDisconn;
    disconn_->Form_Load();
    disconn_->ShowName(name);
}

void DesktopZorCSWindows::ShowUploadPic() {
    if (!uploadPic_) uploadPic_ = new frmUploadPic;
    uploadPic_->Form_Load();
    uploadPic_->show();
}

void DesktopZorCSWindows::CloseUploadPic() {
    if (uploadPic_) uploadPic_->close();
}

void DesktopZorCSWindows::ShowUploading() {
    if (!uploading_) uploading_ = new frmUploading(modZorCS::state().UploadingShown);
    uploading_->setCarrierColors(modZorCS::ControlBackColor(), modZorCS::ControlForeColor());
    uploading_->Form_Load();
    uploading_->show();
}

void DesktopZorCSWindows::CloseUploading() {
    if (uploading_) uploading_->close();
}

// The picture window stays open with its buttons enabled, so the member can try again.
void DesktopZorCSWindows::UploadFailed() {
    CloseUploading();
    if (uploadPic_) uploadPic_->EnableButtons();
}

// show() returns at once, so the answer reaches the caller through the callback, which is set
// before the box appears.
void DesktopZorCSWindows::ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                                     MsgBoxAnswered answered) {
    auto* box = new frmMsgBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The control's box carries its icon a little higher than the server link's.
    platform::Form::place(box->Image2, 420, 60, 480, 480);
    box->setCarrierColors(modZorCS::ControlBackColor(), modZorCS::ControlForeColor());
    box->setMessage(mode, caption, text);
    box->whenAnswered(std::move(answered));
    box->Form_Load();
    box->show();
}

// Shown without waiting for OK: the caller carries on while the box is open.
void DesktopZorCSWindows::ShowSystemMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void DesktopZorCSWindows::CloseAll() {
    for (QPointer<frmIncoming>& w : incoming_) closeAndFree(w);
    closeAndFree(waiting_);
    closeAndFree(uploading_);
    closeAndFree(uploadPic_);
    closeAndFree(disconn_);
}
