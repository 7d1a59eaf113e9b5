/*
 * Builds a small fixed dialog whose two buttons each hand the decision to the main window and then
 * close the dialog. A one-shot timer started in the constructor makes the window topmost shortly
 * afterwards.
 */
#include "frmViewBeforeSending.h"

#include <QFont>
#include <QPushButton>
#include <QShortcut>

#include "frmMain.h"

frmViewBeforeSending::frmViewBeforeSending(frmMain& main, QWidget* parent)
    : platform::Form(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), main_(main) {
    // Closing deletes the window, so it must be created with new, and no pointer to it may be used
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("View First before Sending ?"));
    setFixedFormSize(4590, 1890);
    QFont big = font();
    big.setPointSize(12);
    big.setBold(true);
    btnViewIt = new QPushButton(QStringLiteral("View"), this);
    btnViewIt->setToolTip(QStringLiteral("View broadcast before sending"));
    btnSendIt = new QPushButton(QStringLiteral("Send Now"), this);
    btnSendIt->setToolTip(QStringLiteral("Send broadcast"));
    for (QPushButton* b : {btnViewIt, btnSendIt}) b->setFont(big);
    place(btnViewIt, 240, 240, 1935, 975);
    place(btnSendIt, 2280, 240, 1935, 975);
    // Enter previews: the harmless choice.
    btnViewIt->setDefault(true);
    setTabOrder(btnViewIt, btnSendIt);
    // Escape closes the window, as its close box does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, [this] { close(); });
    // A shortcut is matched before the focused button sees the key, so Return previews even when
    // Send Now has the focus.
    new QShortcut(QKeySequence(Qt::Key_Return), this, this, [this] { btnViewIt_Click(); });
    connect(btnViewIt, &QPushButton::clicked, this, &frmViewBeforeSending::btnViewIt_Click);
    connect(btnSendIt, &QPushButton::clicked, this, &frmViewBeforeSending::btnSendIt_Click);

    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmViewBeforeSending::tmrOnTop_Timer);
    tmrOnTop.start();
    centreOnScreen();
}

void frmViewBeforeSending::btnViewIt_Click() {
    main_.ViewIt();
    close();
}

void frmViewBeforeSending::btnSendIt_Click() {
    main_.SendIt();
    // close() only schedules the deletion, so the object is still alive while this handler
    // returns.
    close();
}

void frmViewBeforeSending::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}
