/*
 * Opens the link's message boxes and discovery windows, or writes the boxes' text to standard
 * error when there is no QApplication. The windows delete themselves on closing and the QPointer
 * members then turn null, so later calls test the pointer and no one frees a window by hand. The
 * themed windows are loaded with Form_Load before they are shown.
 */
#include "ZorSockWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "frmLookForServer.h"
#include "frmLooking.h"
#include "frmMsgBox.h"
#include "modZorSock.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"

// The default goes through the same conversion as a stored value, so it too must be written as a
// colour number.
QColor AppearanceColor(const QString& key, const QString& defaultValue) {
    return platform::oleColor(
        platform::colorNumber(platform::settings().get("ZorXKLD", "Appearance", key, defaultValue)));
}

namespace {
// False as well when there is no application object at all, since the cast of null gives null.
bool haveScreen() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

void DesktopZorSockWindows::ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                                       MsgBoxAnswered answered) {
    if (!haveScreen()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        // Answered as soon as the caller has returned, as a click would be.
        if (answered) QTimer::singleShot(0, qApp, [answered] { answered(MsgBoxAnswer::OK); });
        return;
    }
    // A closed box is freed a little later, so the pointer can still be set; isVisible() keeps a
    // new question from joining a box that has already closed.
    if (msgBox_ && msgBox_->isVisible()) {
        msgBox_->whenAnswered(std::move(answered));
        msgBox_->raise();
        return;
    }
    msgBox_ = new frmMsgBox;
    msgBox_->setAttribute(Qt::WA_DeleteOnClose);
    msgBox_->setMessage(mode, caption, text);
    msgBox_->whenAnswered(std::move(answered));
    msgBox_->Form_Load();
    msgBox_->show();
}

void DesktopZorSockWindows::ShowSystemMessage(const QString& text) {
    if (!haveScreen()) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void DesktopZorSockWindows::ShowLooking() {
    if (!haveScreen() || frmLooking::Shown) return;
    looking_ = new frmLooking;
    looking_->setAttribute(Qt::WA_DeleteOnClose);
    looking_->Form_Load();
    looking_->show();
}

void DesktopZorSockWindows::CloseLooking() {
    if (looking_) looking_->close();
}

void DesktopZorSockWindows::ShowLookForServer() {
    if (!haveScreen() || frmLookForServer::Shown) return;
    lookForServer_ = new frmLookForServer;
    lookForServer_->setAttribute(Qt::WA_DeleteOnClose);
    lookForServer_->Form_Load();
    lookForServer_->show();
}

void DesktopZorSockWindows::CloseLookForServer() {
    if (lookForServer_) lookForServer_->close();
}
