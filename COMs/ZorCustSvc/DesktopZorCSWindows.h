#pragma once
#include <QPointer>
#include <array>

#include "ZorCSWindows.h"
#include "modZorCS.h"

class frmDisconn;
class frmIncoming;
class frmUploadPic;
class frmUploading;
class frmWaitingForReply;

// The control's windows on a desktop: one request window per slot, created on first use and kept for
// reuse; one each of the others. Every message box is a box of its own, answering only its caller.
class DesktopZorCSWindows : public ZorCSWindows {
public:
    ~DesktopZorCSWindows() override;

    void ShowIncoming(int entry, const IncomingRequest& request) override;
    void CloseIncoming(int entry) override;
    void ShowWaitingForReply() override;
    void CloseWaitingForReply() override;
    void ShowDisconn(const QString& name) override;
    void ShowUploadPic() override;
    void CloseUploadPic() override;
    void ShowUploading() override;
    void CloseUploading() override;
    void UploadFailed() override;
    void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                    MsgBoxAnswered answered) override;
    void ShowSystemMessage(QMessageBox::Icon icon, const QString& title, const QString& text) override;

    // The windows as they are now, for tests and images; null when not created.
    frmIncoming* Incoming(int entry) const;
    frmWaitingForReply* WaitingForReply() const;
    frmUploading* Uploading() const;
    frmUploadPic* UploadPic() const;
    frmDisconn* Disconn() const;

    // Closes and frees every window.
    void CloseAll();

private:
    std::array<QPointer<frmIncoming>, modZorCS::RequestSlots> incoming_;
    QPointer<frmWaitingForReply> waiting_;
    QPointer<frmUploading> uploading_;
    QPointer<frmUploadPic> uploadPic_;
    QPointer<frmDisconn> disconn_;
};
