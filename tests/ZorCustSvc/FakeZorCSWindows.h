/*
 * Turns window calls into lines of text, so a test can compare the whole sequence with what a
 * received line should cause. Calls that open or close a request or the waiting window also update
 * modZorCS::state(), because the handling of later lines depends on it.
 */
#pragma once
#include <QList>
#include <QStringList>

#include "ZorCSWindows.h"
#include "modZorCS.h"

// Records what the control would show, and keeps the shown flags and slots as the real windows do.
class FakeZorCSWindows : public ZorCSWindows {
public:
    QStringList shown;
    QList<MsgBoxAnswered> questions;   // answered by the test

    void ShowIncoming(int entry, const IncomingRequest& r) override {
        // The four texts go in together in one pass, so a percent mark inside a visitor's name is
        // not taken for a placeholder.
        shown << QString("Incoming(%1,%2,%3,%4,%5)").arg(entry).arg(r.FromName, r.ForCompany, r.ForGroup, r.Key);
    }
    void CloseIncoming(int entry) override {
        shown << QString("CloseIncoming(%1)").arg(entry);
        // Without this the entry would stay taken and the next request would get a higher one.
        modZorCS::FreeRequestSlot(modZorCS::state().RequestSlot[entry]);
    }
    void ShowWaitingForReply() override {
        shown << "WaitingForReply";
        modZorCS::state().WaitingForReplyShown = true;
    }
    void CloseWaitingForReply() override {
        shown << "CloseWaitingForReply";
        modZorCS::state().WaitingForReplyShown = false;
    }
    void ShowDisconn(const QString& name) override { shown << "Disconn(" + name + ")"; }
    void ShowUploadPic() override { shown << "UploadPic"; }
    void CloseUploadPic() override { shown << "CloseUploadPic"; }
    void ShowUploading() override { shown << "Uploading"; }
    void CloseUploading() override { shown << "CloseUploading"; }
    void UploadFailed() override { shown << "UploadFailed"; }
    void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                    MsgBoxAnswered answered) override {
        shown << "MsgBox(" + mode + "," + caption + ")";
        // Kept, not called: the test decides when the answer comes, and which.
        questions << answered;
    }
    void ShowSystemMessage(QMessageBox::Icon, const QString& title, const QString& text) override {
        shown << "System(" + title + "," + text + ")";
    }
};
