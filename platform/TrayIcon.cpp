/*
 * Keeps the icon's picture, tool tip and shown state, and passes them on to a QSystemTrayIcon when
 * there is one. Show creates that icon and gives it a tool tip set earlier; Activated turns its
 * mouse reports into DblClick and RightButtonUp.
 */
#include "platform/TrayIcon.h"

#include <QApplication>
#include <QIcon>

#include "platform/Clock.h"

namespace platform {

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {}

TrayIcon::~TrayIcon() { delete icon_; }

QSystemTrayIcon* TrayIcon::icon() {
    // QSystemTrayIcon needs the widgets application; under a plain QCoreApplication this stays
    // null and Show changes the stored state alone.
    if (!icon_ && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        icon_ = new QSystemTrayIcon();
        connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
    }
    return icon_;
}

void TrayIcon::Show(const QPixmap& picture) {
    picture_ = picture;
    shown_ = true;
    if (QSystemTrayIcon* i = icon()) {
        i->setIcon(QIcon(picture));
        i->setToolTip(toolTip_);
        // A notification area that appears later gets the icon with its next picture.
        if (!picture.isNull() && QSystemTrayIcon::isSystemTrayAvailable()) i->show();
    }
}

void TrayIcon::SetToolTip(const QString& text) {
    toolTip_ = text;
    if (icon_) icon_->setToolTip(text);
}

void TrayIcon::Remove() {
    shown_ = false;
    if (icon_) icon_->hide();
}

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick: {
        const qint64 now = clock().elapsedMs();
        // With an interval of 400, a trigger at 1000 holds the gesture until 1400: a double click
        // at 1200 is swallowed, one at 1400 counts anew.
        if (gestureEndsMs_ >= 0 && now < gestureEndsMs_) return;
        gestureEndsMs_ = now + QApplication::doubleClickInterval();
        emit DblClick();
        break;
    }
    case QSystemTrayIcon::Context: emit RightButtonUp(); break;
    default: break;
    }
}

}  // namespace platform
