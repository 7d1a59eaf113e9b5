#include "TrayForm.h"

#include <QScopedValueRollback>

#include "ZorEngine.h"

namespace ZorXQEN {

TrayForm::TrayForm(ZorEngine* engine, QObject* parent) : QObject(parent), engine_(engine) {
    connect(&Tray, &platform::TrayIcon::DblClick, this, &TrayForm::Tray_DblClick);
    connect(&Tray, &platform::TrayIcon::RightButtonUp, this, &TrayForm::Tray_RightButtonUp);
}

void TrayForm::SetTrayImage(const QPixmap& TrayImage) { Tray.Show(TrayImage); }

void TrayForm::SetTrayToolTip(const QString& ToolTip) {
    Tray.SetToolTip(ToolTip.left(MaxToolTip));
    // A tip set before any picture adds the icon, as the picture would.
    if (!Tray.Shown()) Tray.Show(Tray.Picture());
}

void TrayForm::DeleteTrayImage() { Tray.Remove(); }

void TrayForm::Tray_DblClick() {
    if (busy_ || !engine_) return;
    const QScopedValueRollback<bool> busy(busy_, true);   // cleared however the call ends
    engine_->TrayDblClick();
}

void TrayForm::Tray_RightButtonUp() {
    if (busy_ || !engine_) return;
    const QScopedValueRollback<bool> busy(busy_, true);   // cleared however the call ends
    if (engine_->Registered()) engine_->POPUpTrayMenu();
}

}  // namespace ZorXQEN
