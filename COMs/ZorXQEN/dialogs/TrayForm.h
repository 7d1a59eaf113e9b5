#pragma once
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include "platform/TrayIcon.h"

class ZorEngine;

namespace ZorXQEN {

// The hidden owner of the engine's notification-area icon: it adds, changes and removes the icon, sets its tool
// tip and turns the icon's mouse gestures into the engine's calls.
class TrayForm : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxToolTip = 63;   // the tip's room; a longer one shows its start

    explicit TrayForm(ZorEngine* engine, QObject* parent = nullptr);

    platform::TrayIcon Tray;

    void SetTrayImage(const QPixmap& TrayImage);
    void SetTrayToolTip(const QString& ToolTip);
    void DeleteTrayImage();

    // The icon's gestures: the left button's double click shows what waits; the right button's release the
    // tray menu, for a registered member only.
    void Tray_DblClick();
    void Tray_RightButtonUp();

private:
    QPointer<ZorEngine> engine_;
    // The engine's answer to a gesture may open windows; a gesture that arrives meanwhile does nothing.
    bool busy_ = false;
};

}  // namespace ZorXQEN
