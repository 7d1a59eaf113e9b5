/*
 * Builds the broadcast filter window in code and, once the administrator confirms, starts the send
 * through the settings window. The constructor lays out the controls, connects the buttons and
 * ends with Form_Load, which raises FilterOpen in the settings window. The Exit button, Escape and
 * the close box all reach closeEvent, where Form_Unload lowers that flag again. The window does
 * not read its two text boxes itself; it calls SendIt without arguments.
 */
#include "frmFilter.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include "PageControls.h"
#include "ZorCfxAppWindows.h"
#include "frmMain.h"

namespace {
const QColor FilterStripColor(0, 0, 128);
}

frmFilter::frmFilter(frmMain& main, ZorCfxAppWindows& boxes, QWidget* parent)
    : platform::Form(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), main_(main), boxes_(boxes) {
    // Closing also deletes the object, so anything that may run later has to hold it through a
    // QPointer, as the question in btnSendIt_Click does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Broadcast Filtering "));

    auto* trailerFrame = new QGroupBox(QStringLiteral("Filter by eMail Trailer Address "), this);
    place(trailerFrame, 120, 60, 4275, 1740);
    PageControls::caption(QStringLiteral("eMail Trailer :"), trailerFrame, 120, 330, 1440);
    txtEmail = PageControls::textBox(trailerFrame, 1560, 300, 2550);
    PageControls::noteBox(QStringLiteral("The broadcast goes only to end users whose registered eMail address ends "
                                         "in this trailer (a domain such as acme.com)."),
                          trailerFrame, 120, 720, 4035, 900);

    auto* keywordFrame = new QGroupBox(QStringLiteral(" Filter by Keyword "), this);
    place(keywordFrame, 120, 1905, 4275, 3510);
    PageControls::caption(QStringLiteral("Keywords :"), keywordFrame, 120, 330, 1440);
    txtKeyword = PageControls::textBox(keywordFrame, 1560, 300, 2550);
    PageControls::caption(QStringLiteral("Seperate Keywords with a comma."), keywordFrame, 120, 660, 4035);
    PageControls::noteBox(
        QStringLiteral("Send Broadcast to only those users with the following Keywords in their Comments section of "
                       "their personal profile. Seperate keywords with a comma. If you want to create a keyword "
                       "broadcast group, inform all those people in  this group to perform a personal profile update "
                       "and in the Comments section put in a Keyword that you designate."),
        keywordFrame, 120, 975, 4035, 2400);

    picStrip = new QFrame(this);
    // A plain child widget does not paint its Window colour by itself; without this the palette
    // set below would not show.
    picStrip->setAutoFillBackground(true);
    QPalette pal = picStrip->palette();
    pal.setColor(QPalette::Window, FilterStripColor);
    picStrip->setPalette(pal);
    place(picStrip, 0, 5520, 4515, 780);
    // The buttons sit on the strip; at this width the window shows only the trailer and keyword frames.
    btnViewIt = new QPushButton(QStringLiteral("Exit"), picStrip);
    btnViewIt->setToolTip(QStringLiteral("View broadcast before sending"));
    place(btnViewIt, 120, 120, 540, 420);
    btnSendIt = new QPushButton(QStringLiteral("Send"), picStrip);
    btnSendIt->setToolTip(QStringLiteral("Send broadcast"));
    // The right edge lies at 3960 + 540 = 4500, just inside the strip's width of 4515.
    place(btnSendIt, 3960, 120, 540, 420);
    setFixedFormSize(4650, 6750);

    btnSendIt->setDefault(true);
    setTabOrder(txtEmail, txtKeyword);
    setTabOrder(txtKeyword, btnSendIt);
    setTabOrder(btnSendIt, btnViewIt);
    connect(btnViewIt, &QPushButton::clicked, this, &frmFilter::btnViewIt_Click);
    // Escape closes the window, as its close box does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, [this] { close(); });
    connect(btnSendIt, &QPushButton::clicked, this, &frmFilter::btnSendIt_Click);
    centreOnScreen();
    // Comes last, so FilterOpen is true only when both text boxes exist and can be read.
    Form_Load();
}

// Closing clears the flag; a window destroyed with the settings window leaves it alone.
frmFilter::~frmFilter() = default;

void frmFilter::Form_Load() {
    loaded_ = true;
    main_.FilterOpen = true;
}

void frmFilter::Form_Unload() {
    // The flag belongs to the settings window and is cleared once for each load. A repeated close
    // event therefore cannot clear it after another filter window has set it.
    if (!loaded_) return;
    loaded_ = false;
    main_.FilterOpen = false;
}

void frmFilter::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmFilter::btnViewIt_Click() { close(); }

void frmFilter::btnSendIt_Click() {
    // No subject test here: the administrator has chosen the audience and confirms the send itself.
    boxes_.Ask(QStringLiteral("You are about to send a filtered broadcast.\n\nSend it now ?"),
               QStringLiteral("Send Filtered Broadcast"), [self = QPointer<frmFilter>(this)](bool yes) {
                   // The answer may come after this window has gone. The pointer is then null and
                   // a yes sends nothing, because a send without the open window would no longer
                   // be filtered.
                   if (yes && self) self->main_.SendIt();
               });
}
