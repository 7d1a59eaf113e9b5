/*
 * Shows the progress of sending files, from the offer to the end, as a view of the send state kept
 * by the engine. Each changed signal from that state runs Refresh, which sets the texts, the
 * buttons and the two timers from it. The buttons do not alter the state here: Send is passed to
 * the engine, and Cancel closes the window, with the engine told in Form_Unload.
 */
#include "frmSendFTP.h"

#include <QKeyEvent>

#include "ZorEngine.h"

namespace ZorXQEN {

namespace {

constexpr int SendFTPFormWidth = 6285;
constexpr int SendFTPFormHeight = 5100;

// A sheet of paper on its way: leaning one way, then the other.
QPixmap sheetPicture(bool leftward) {
    return BusyForm::Picture([&](QPainter& p) {
        // Moves the origin to the sheet's centre, so the 18 by 24 rectangle leans about its middle
        // and not about a corner.
        p.translate(16, 16);
        p.rotate(leftward ? -12 : 12);
        p.setPen(QPen(QColor(110, 110, 110), 1));
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(-9, -12, 18, 24);
        p.setPen(QPen(QColor(0, 110, 200), 2, Qt::SolidLine, Qt::RoundCap));
        // Draws three lines of writing, at y -7, -2 and 3; the next, 8, is past the limit.
        for (int y = -7; y <= 7; y += 5) p.drawLine(-5, y, 5, y);
    });
}

}  // namespace

frmSendFTP::frmSendFTP(ZorEngine* engine, QWidget* parent)
    : TransferForm(engine, " File Transfer To : ", Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                        Qt::WindowCloseButtonHint,
                   parent) {
    setWindowTitle("Send Files");
    auto* sendLabel = new QLabel("Send the following files to :", this);
    lblName = new QLabel(this);
    // A name containing markup characters is shown as it is and not read as rich text.
    lblName->setTextFormat(Qt::PlainText);
    lblTotalBytes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgThe = new QLabel(this);
    I1 = sheetPicture(true);
    I2 = sheetPicture(false);
    imgThe->setPixmap(I1);
    imgThe->hide();
    lblTimeCount = new QLabel(this);
    lblTimeCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btnCancel = new QPushButton("&Cancel", this);
    btnSend = new QPushButton("&Send", this);

    place(sendLabel, 480, 1020, 2640, 255);
    place(lblName, 3180, 1020, 2940, 255);
    place(lblTotalBytes, 3480, 1290, 2640, 255);
    place(lstFiles, 480, 1560, 5640, 1455);
    place(ZorBar1, 480, 3120, 5640, 255);
    place(imgThe, 480, 3480, 480, 480);
    place(lblProgress, 1080, 3480, 4080, 600);
    place(lblTimeCount, 5160, 3480, 960, 255);
    place(btnCancel, 480, 4200, 1200, 375);
    place(btnSend, 4920, 4200, 1200, 375);
    setTabOrder(lstFiles, btnSend);
    setTabOrder(btnSend, btnCancel);
    btnSend->setDefault(true);

    tmrAni.setInterval(500);
    connect(&tmrAni, &platform::Timer::timeout, this, &frmSendFTP::tmrAni_Timer);
    tmrCountUp.setInterval(1000);
    connect(&tmrCountUp, &platform::Timer::timeout, this, &frmSendFTP::tmrCountUp_Timer);
    connect(btnSend, &QPushButton::clicked, this, &frmSendFTP::btnSend_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSendFTP::btnCancel_Click);
    if (engine_) connect(&engine_->fileTransfer(), &FileTransferState::changed, this, &frmSendFTP::Refresh);
}

void frmSendFTP::Form_Load() {
    ZorBar1->setMin(0);
    ZorBar1->setMax(100);
    ZorBar1->setValue(0);
    count_ = 0;
    loadLook(SendFTPFormWidth, SendFTPFormHeight);
    // Comes last, so a window loaded while a transfer is under way shows its present state without
    // waiting for the next change.
    Refresh();
}

void frmSendFTP::Refresh() {
    if (!engine_) return;
    const FileTransferState::Send& s = engine_->fileTransfer().send;
    showView(s, "Send Files");
    lblName->setText(s.name);
    btnSend->setVisible(s.sendVisible);
    imgThe->setVisible(s.animating);
    // Refresh runs at each change of state, so a timer is started only when idle; starting it anew
    // each time would begin its interval again and could hold back the tick.
    if (s.animating && !tmrAni.isActive()) tmrAni.start();
    if (!s.animating) tmrAni.stop();
    if (s.counting && !tmrCountUp.isActive()) tmrCountUp.start();
    if (!s.counting) {
        tmrCountUp.stop();
        // Once the stage has reached Accepted the count is wiped; at an earlier stage the last
        // number stays in view.
        if (s.stage >= FileTransferState::Send::Accepted) lblTimeCount->clear();
    }
}

void frmSendFTP::btnSend_Click() {
    if (engine_) engine_->frmSendFTP_btnSend_Click();
}

void frmSendFTP::btnCancel_Click() { close(); }

void frmSendFTP::Form_Unload() {
    tmrAni.stop();
    tmrCountUp.stop();
    // Read before the base class unloads, as that may change the answer. The engine is told only
    // about a window that had been loaded.
    const bool wasLoaded = loaded();
    BusyForm::Form_Unload();
    if (wasLoaded && engine_) engine_->frmSendFTP_Unload();
}

void frmSendFTP::tmrAni_Timer() {
    // Pixmaps have no equality test, but copies share a cache key, so the key tells which sheet
    // the label shows. The other one follows.
    imgThe->setPixmap(imgThe->pixmap().cacheKey() == I1.cacheKey() ? I2 : I1);
}

void frmSendFTP::tmrCountUp_Timer() {
    ++count_;
    lblTimeCount->setText(QString::number(count_));
}

void frmSendFTP::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        btnCancel_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the focused button, so on Cancel it cancels. With the focus elsewhere, or
        // on a hidden button, it sends, provided Send is on view.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isVisible()) b->click();
        else if (btnSend->isVisible()) btnSend_Click();
        return;
    }
    BusyForm::keyPressEvent(event);
}

}  // namespace ZorXQEN
