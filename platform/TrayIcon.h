#pragma once
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QSystemTrayIcon>

namespace platform {

// The notification-area icon: its picture, its tool tip and whether it is shown, kept here as asked so that they
// can be read where no tray is (a test, a desktop without a notification area). The icon's mouse gestures come
// out as the two the programs act on.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    bool Shown() const { return shown_; }
    QPixmap Picture() const { return picture_; }
    QString ToolTip() const { return toolTip_; }

    void Show(const QPixmap& picture);   // adds the icon, or changes its picture
    void SetToolTip(const QString& text);
    void Remove();

    // The tray reports a mouse action. Trays that know no double click report a click as a trigger, those that
    // do report its first press too: either way, the first of a gesture counts and the rest of it (until the
    // double-click interval has passed on the platform clock) is the same gesture.
    void Activated(QSystemTrayIcon::ActivationReason reason);

signals:
    void DblClick();        // the left button's gesture that opens
    void RightButtonUp();   // the gesture that asks for the icon's menu

private:
    QSystemTrayIcon* icon();
    QSystemTrayIcon* icon_ = nullptr;   // made on first use: a program without a tray never makes one
    bool shown_ = false;
    QPixmap picture_;
    QString toolTip_;
    qint64 gestureEndsMs_ = -1;
};

}  // namespace platform
