#include "frmDeleteProfile.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include "PageControls.h"
#include "ZorCfxAppWindows.h"
#include "frmMain.h"

frmDeleteProfile::frmDeleteProfile(frmMain& main, ZorCfxAppWindows& boxes, QWidget* parent)
    : platform::Form(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), main_(main), boxes_(boxes) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Delete a Broadcast Profile"));
    setFixedFormSize(4320, 3900);
    Label1 = PageControls::caption(QStringLiteral("Double click on Profile to delete"), this, 120, 120, 3960);
    List1 = new QListWidget(this);
    place(List1, 120, 420, 3960, 2505);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    place(Command2, 2805, 3030, 1275, 375);
    setTabOrder(List1, Command2);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmDeleteProfile::List1_DblClick);
    connect(Command2, &QPushButton::clicked, this, &frmDeleteProfile::Command2_Click);
    // Enter on the chosen entry asks as a double-click does.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), List1, List1, [this] { List1_DblClick(); });
    enter->setContext(Qt::WidgetShortcut);
    // Escape closes the window, as its close box does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, [this] { close(); });
    centreOnScreen();
}

void frmDeleteProfile::List1_DblClick() {
    const int index = List1->currentRow();
    if (index < 0 || asking_) return;
    const QString name = List1->item(index)->text();
    // The entry chosen is held by its place in the list: names may repeat. The question does not block the
    // window, so a second double-click while it is open is ignored: two deletes would each move the later
    // profiles down, and the second would take the wrong one.
    asking_ = true;
    boxes_.AskDefaultNo(QStringLiteral("Are you sure you want to delete this profile:\n") + name + QStringLiteral(" ?"),
               QStringLiteral("Delete Profile ?"), [self = QPointer<frmDeleteProfile>(this), index](bool yes) {
                   if (!self) return;
                   self->asking_ = false;
                   if (!yes) return;
                   self->main_.DeleteBCastProfile(index + 1);
                   self->close();
               });
}

void frmDeleteProfile::Command2_Click() { close(); }
