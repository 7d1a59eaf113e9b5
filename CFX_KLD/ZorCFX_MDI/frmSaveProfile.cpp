/*
 * Asks for a name and, for a broadcast profile, hands it to main_.SaveBCastProfile. Both
 * lblCaption and lblType start empty, so whoever opens the window fills them after construction;
 * Command1_Click reads lblType to decide whether to save. Both buttons, Enter and Escape end in
 * close(), which also deletes the window.
 */
#include "frmSaveProfile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "PageControls.h"
#include "frmMain.h"

frmSaveProfile::frmSaveProfile(frmMain& main, QWidget* parent)
    : platform::Form(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), main_(main) {
    // The window deletes itself once closed, so it has to be made with new and no pointer to it
    // may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFixedFormSize(4800, 1935);
    lblCaption = PageControls::caption(QString(), this, 120, 120, 4440);
    txtProfile = PageControls::textBox(this, 120, 420, 4440);
    txtProfile->setMaxLength(NameLimit);
    Command1 = new QPushButton(QStringLiteral("&Save"), this);
    place(Command1, 1800, 900, 1275, 375);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    place(Command2, 3285, 900, 1275, 375);
    lblType = PageControls::caption(QString(), this, 120, 900, 600);
    lblType->hide();
    Command1->setDefault(true);
    setTabOrder(txtProfile, Command1);
    setTabOrder(Command1, Command2);
    connect(Command1, &QPushButton::clicked, this, &frmSaveProfile::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSaveProfile::Command2_Click);
    connect(txtProfile, &QLineEdit::returnPressed, this, &frmSaveProfile::Command1_Click);
    // Escape closes the window, as its close box does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, [this] { close(); });

    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmSaveProfile::tmrOnTop_Timer);
    tmrOnTop.start();
    centreOnScreen();
}

void frmSaveProfile::Command1_Click() {
    // With any other text in lblType, the empty one included, nothing is stored and the window
    // just closes. The name goes on as typed, even when empty.
    if (lblType->text() == u"BCP") main_.SaveBCastProfile(txtProfile->text());
    close();
}

void frmSaveProfile::Command2_Click() { close(); }

void frmSaveProfile::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}
