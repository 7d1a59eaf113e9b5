/*
 * Shows an incoming file transfer and passes the member's choices to the engine, keeping no
 * transfer state of its own. The engine's fileTransfer() signals a change, and Refresh copies its
 * rcv part into the labels and buttons. The usual path is Save As, a folder choice, then Begin
 * Transfer, each reported to the engine, which decides what the window shows next. Rejecting is
 * simply closing: the engine learns of it from Form_Unload.
 */
#include "frmRcvFTP.h"

#include <QDir>
#include <QKeyEvent>

#include "ZorEngine.h"
#include "platform/FileOpenDialog.h"

namespace ZorXQEN {

namespace {
constexpr int RcvFTPFormWidth = 6285;
constexpr int RcvFTPFormHeight = 4695;
}  // namespace

frmRcvFTP::frmRcvFTP(ZorEngine* engine, QWidget* parent)
    : TransferForm(engine, " Incoming File Transfer From : ",
                   Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint, parent) {
    setWindowTitle("Incoming File Transfer");
    auto* sizeLabel = new QLabel("Total Size :", this);
    auto* countLabel = new QLabel("Number of Files :", this);
    lblNFiles = new QLabel(this);
    lblProgress->setText("Accept or Reject this Transfer");
    lblIPAddressHOLD = new QLabel(this);
    lblIPAddressHOLD->hide();
    btnReject = new QPushButton("&Reject", this);
    btnAccept = new QPushButton("&Begin Transfer", this);
    btnSaveAs = new QPushButton("&Save As", this);
    for (QLabel* l : {lblNFiles, lblIPAddressHOLD}) l->setTextFormat(Qt::PlainText);

    place(sizeLabel, 480, 1020, 1320, 255);
    place(lblTotalBytes, 1800, 1020, 1560, 255);
    place(countLabel, 3480, 1020, 1800, 255);
    place(lblNFiles, 5280, 1020, 840, 255);
    place(lstFiles, 480, 1320, 5640, 1335);
    place(ZorBar1, 480, 2760, 5640, 255);
    place(lblProgress, 480, 3120, 5640, 600);
    place(btnReject, 480, 3840, 1320, 375);
    place(btnAccept, 4800, 3840, 1320, 375);
    place(btnSaveAs, 4800, 3840, 1320, 375);
    // Both buttons occupy the same place, so only one may show at a time; Refresh swaps them.
    btnAccept->hide();
    setTabOrder(lstFiles, btnSaveAs);
    setTabOrder(btnSaveAs, btnAccept);
    setTabOrder(btnAccept, btnReject);

    connect(btnSaveAs, &QPushButton::clicked, this, &frmRcvFTP::btnSaveAs_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmRcvFTP::btnAccept_Click);
    connect(btnReject, &QPushButton::clicked, this, &frmRcvFTP::btnReject_Click);
    // Changes in the transfer reach the window by this signal alone; Form_Load calls Refresh once
    // for the state that already exists.
    if (engine_) connect(&engine_->fileTransfer(), &FileTransferState::changed, this, &frmRcvFTP::Refresh);
}

void frmRcvFTP::Form_Load() {
    loadLook(RcvFTPFormWidth, RcvFTPFormHeight);
    Refresh();
}

void frmRcvFTP::Refresh() {
    if (!engine_) return;
    const FileTransferState::Rcv& r = engine_->fileTransfer().rcv;
    if (r.stage == FileTransferState::Rcv::Closed) return;   // what it showed stays until it goes
    showView(r, "Incoming File Transfer");
    lblIPAddressHOLD->setText(r.ipHold);
    lblNFiles->setText(r.nFiles);
    const bool offered = r.stage == FileTransferState::Rcv::Offered;
    // beginOffered picks which of the two buttons shows, and the stage whether it can be pressed.
    // Once the offer has been taken up, the visible one stays in place but is disabled.
    btnSaveAs->setVisible(!r.beginOffered);
    btnSaveAs->setEnabled(offered);
    btnAccept->setVisible(r.beginOffered);
    btnAccept->setEnabled(offered);
}

void frmRcvFTP::btnSaveAs_Click() {
    // The folder dialog may report after this window has been destroyed, so both callbacks check
    // the guarded pointer first.
    QPointer<frmRcvFTP> self(this);
    platform::FolderDialog(
        this, "Save Files To", QDir::homePath(),
        [self](const QString& path, bool allowOk) {
            if (self) self->c_SelectionChanged(path, allowOk);
        },
        [self](const QString& path) {
            if (self) self->c_Chosen(path);
        });
}

void frmRcvFTP::c_SelectionChanged(const QString& sPath, bool bAllowOk) {
    if (engine_) engine_->frmRcvFTP_SelectionChanged(sPath, bAllowOk);
}

void frmRcvFTP::c_Chosen(const QString& sPath) {
    if (engine_) engine_->frmRcvFTP_FolderChosen(sPath);
    // If the engine's answer to the folder has brought up Begin Transfer, the focus moves there
    // and Enter can start it.
    if (btnAccept->isVisible()) btnAccept->setFocus();
}

void frmRcvFTP::btnAccept_Click() {
    if (engine_) engine_->frmRcvFTP_btnAccept_Click();
}

void frmRcvFTP::btnReject_Click() { close(); }

void frmRcvFTP::Form_Unload() {
    // Read before the base class unloads the form, so that the engine is told only about a window
    // that was loaded at this moment.
    const bool wasLoaded = loaded();
    BusyForm::Form_Unload();
    if (wasLoaded && engine_) engine_->frmRcvFTP_Unload();
}

void frmRcvFTP::keyPressEvent(QKeyEvent* event) {
    const bool offered = engine_ && engine_->fileTransfer().rcv.stage == FileTransferState::Rcv::Offered;
    if (event->key() == Qt::Key_Escape) {
        // Escape turns an offer down; a transfer under way is ended only by the button.
        if (offered) btnReject_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the button that has the focus and nothing else. With the focus in the file
        // list, the key is swallowed, so a transfer is not started by accident.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isVisible() && b->isEnabled()) b->click();
        return;
    }
    BusyForm::keyPressEvent(event);
}

}  // namespace ZorXQEN
