// The notification-area icon: the picture and tool tip the engine puts there, kept here as well so that they can
// be read without a tray; its flashing while the engine logs on; and the tray notice made ready at the start.
#include "ZorEngine.h"
#include "ZorXQENWindows.h"
#include "platform/Timer.h"

void ZorEngine::WireTray() {
    connect(&tmrFlashTray, &platform::Timer::timeout, this, &ZorEngine::tmrFlashTray_Timer);
}

void ZorEngine::SetTrayImage(const QPixmap& picture) {
    tray_.shown = true;
    tray_.picture = picture;
    windows().SetTrayImage(picture);
}

void ZorEngine::SetTrayToolTip(const QString& text) {
    tray_.shown = true;   // a tip alone adds the icon
    tray_.toolTip = text;
    windows().SetTrayToolTip(text);
}

void ZorEngine::RemoveTrayIcon() {
    tray_ = TrayState{};
    windows().DeleteTrayImage();
}

void ZorEngine::tmrFlashTray_Timer() {
    if (!UseTrayIcon()) return;
    // The picture shown is the phase: from anything but the first frame the flashing starts with the first.
    SetTrayImage(tray_.picture.cacheKey() == I1Image.cacheKey() ? I2Image : I1Image);
}

void ZorEngine::LoadTrayMsgForm() { windows().LoadTrayMsgForm(); }
