#pragma once
#include <QMessageBox>
#include <QString>

#include "ZorSockWindows.h"

// What a request window shows.
struct IncomingRequest {
    QString FromName;
    QString ForCompany;
    QString ForGroup;
    QString Key;   // the visitor key
};

// The windows the customer-service control opens, behind one seam so that its line table runs and is
// tested without a screen. Nothing waits for a window: a box opens and returns at once, and its answer runs
// the function given with it. The windows set the control's shown flags (modZorCS) while they are loaded.
class ZorCSWindows {
public:
    virtual ~ZorCSWindows() = default;
    // The request window of a slot: opened (its count at 60) when it is not open, refreshed when it is;
    // either way it rings and its count-down runs on.
    virtual void ShowIncoming(int entry, const IncomingRequest& request) = 0;
    // Closes the slot's request window, which frees the slot.
    virtual void CloseIncoming(int entry) = 0;
    virtual void ShowWaitingForReply() = 0;
    virtual void CloseWaitingForReply() = 0;
    // The "Disconnected" notice for the given name, with the date and time of now.
    virtual void ShowDisconn(const QString& name) = 0;
    virtual void ShowUploadPic() = 0;
    virtual void CloseUploadPic() = 0;
    virtual void ShowUploading() = 0;
    virtual void CloseUploading() = 0;
    // An upload that did not take place: the upload window closes, the picture window's buttons work again.
    virtual void UploadFailed() = 0;
    // The control's themed message box in the control's colours, modeless; `answered` may be empty.
    virtual void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                            MsgBoxAnswered answered) = 0;
    // A system message box; nothing waits for it.
    virtual void ShowSystemMessage(QMessageBox::Icon icon, const QString& title, const QString& text) = 0;
};
