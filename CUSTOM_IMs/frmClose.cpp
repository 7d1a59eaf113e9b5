/*
 * Builds the question shown before the messenger closes and carries out the answer. Both buttons
 * end in close(), which also deletes the window; the closing button first runs the callback given
 * to the constructor. The check box works apart from the buttons and writes its setting at once.
 * Escape and Enter are turned into button actions in keyPressEvent.
 */
#include "frmClose.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

#include "platform/SettingsStore.h"

frmClose::frmClose(const QColor& backColor, const QColor& foreColor, std::function<void()> closeProgram,
                   QWidget* parent)
    : platform::Form(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      closeProgram_(std::move(closeProgram)) {
    // Each close() deletes the window, so a holder needs a pointer that turns null with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Close Messenger ?"));
    // Tall enough for the check box below the line: the window's outer height leaves it no room.
    setFixedFormSize(4350, 2415 + 390);

    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    place(Image1, 120, 120, 480, 480);
    Label1 = new QLabel(QStringLiteral("You are about to close your Messenger. You will not be able to send and "
                                       "receive instant messages. "),
                        this);
    Label1->setFont(QFont(QStringLiteral("Arial"), 9));
    Label1->setWordWrap(true);
    place(Label1, 720, 180, 3480, 900);
    btnDoNotClose = new QPushButton(QStringLiteral("&Do Not Close"), this);
    place(btnDoNotClose, 240, 1260, 1575, 435);
    btnCloseProgram = new QPushButton(QStringLiteral("&Close Program"), this);
    place(btnCloseProgram, 2460, 1260, 1575, 435);
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    place(Line1, 120, 1890, 4020, 30);
    chkDontShow = new QCheckBox(QStringLiteral("Don't Show Me This Again"), this);
    place(chkDontShow, 120, 2040, 3000, 255);
    // Enter keeps the messenger running: closing it is the step that needs the member's deliberate choice.
    btnDoNotClose->setDefault(true);
    setTabOrder(btnDoNotClose, btnCloseProgram);
    setTabOrder(btnCloseProgram, chkDontShow);

    setBackColor(backColor);
    // A check box does not fill its own background by default; with the fill on, the palette's
    // Window colour below is what shows behind its text.
    chkDontShow->setAutoFillBackground(true);
    QPalette p = chkDontShow->palette();
    p.setColor(QPalette::Window, backColor);
    chkDontShow->setPalette(p);
    setForeColor(Label1, foreColor);
    setForeColor(chkDontShow, foreColor);

    connect(btnDoNotClose, &QPushButton::clicked, this, &frmClose::btnDoNotClose_Click);
    connect(btnCloseProgram, &QPushButton::clicked, this, &frmClose::btnCloseProgram_Click);
    connect(chkDontShow, &QCheckBox::clicked, this, &frmClose::chkDontShow_Click);
    centreOnScreen();
}

void frmClose::btnDoNotClose_Click() { close(); }

void frmClose::btnCloseProgram_Click() {
    // Hidden first, so that the question is gone while the callback runs. The callback may close
    // this window itself, as frmMain::TerminateMe does; Qt deletes a window closed this way later,
    // from the event loop, so the close() below still has a living object.
    hide();
    if (closeProgram_) closeProgram_();
    close();
}

// Takes effect whichever button follows, even "Do Not Close": frmMain::btnClose_Click reads the
// setting at its next press and skips the question on "False".
void frmClose::chkDontShow_Click() {
    // Ticked: no more questions; unticked again: the question comes back.
    platform::settings().save("Zorvan", "Settings", "ShowCloseWindow", chkDontShow->isChecked() ? "False" : "True");
}

void frmClose::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        btnDoNotClose_Click();
        return;
    }
    // With the focus on the check box the cast gives null, so Enter then presses btnDoNotClose.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The button with the focus, else the default one.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused ? focused : btnDoNotClose)->click();
        return;
    }
    platform::Form::keyPressEvent(event);
}
