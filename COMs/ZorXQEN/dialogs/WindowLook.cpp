#include "WindowLook.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include "Module1.h"
#include "ZorEngine.h"
#include "clsFormLogo.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

namespace ZorXQEN {

namespace {

// The engine's colour defaults: the button face behind, black captions.
constexpr quint32 DefaultBackColor = 0x8000000F;
constexpr quint32 DefaultCaptionForeColor = 0;

}  // namespace

QColor WindowLook::BackColor() {
    return platform::oleColor(Module1::TheEngine ? Module1::TheEngine->BackColor() : DefaultBackColor);
}

QColor WindowLook::CaptionForeColor() {
    return platform::oleColor(Module1::TheEngine ? Module1::TheEngine->CaptionForeColor()
                                                 : DefaultCaptionForeColor);
}

QPixmap WindowLook::SideLogoBar() {
    return Module1::TheEngine ? Module1::TheEngine->picSideBar1->pixmap() : QPixmap();
}

QPixmap WindowLook::StatusPicture(const QString& presence) {
    ZorEngine* e = Module1::TheEngine;
    if (!e) return {};
    // A picture that did not load leaves its place empty.
    return presence == "AVAIL"  ? e->BuddyOnlineImage
           : presence == "AWAY" ? e->AwayImage
           : presence == "DND"  ? e->DNDImage
           : presence == "AUTH" ? e->AuthImage
                                : e->BuddyOffLineImage;
}

quint32 WindowLook::ReadStartColor() {
    const QString text = platform::settings().get("ZorXKLD", "Settings", "StartColor", "&H800000");
    Module1::state().StartColor = text;
    return platform::colorNumber(text);
}

void WindowLook::PaintStrip(QLabel* strip, quint32 oleColor, const QPixmap& picture) {
    if (strip->width() <= 0 || strip->height() <= 0) return;
    // One colour from bottom to top: the gradient painter with both ends alike.
    clsFormLogo logo;
    logo.setStartColor(oleColor);
    logo.setEndColor(oleColor);
    QImage image(strip->size(), QImage::Format_RGB32);
    logo.Paint(image, strip->font(), Qt::white);
    if (!picture.isNull()) {
        QPainter p(&image);
        p.drawPixmap(0, 0, picture.scaledToWidth(strip->width(), Qt::SmoothTransformation));
    }
    strip->setPixmap(QPixmap::fromImage(image));
}

void WindowLook::ToURL(const QString& address) {
    // Errors of the desktop are ignored; only web and mail addresses are opened.
    if (ZorEngine* e = Module1::TheEngine) e->ZorToURL(address);
    else platform::OpenURL(address);
}

void WindowLook::OpenSideLogoURL() { ToURL(Module1::state().SideLogoURL); }

}  // namespace ZorXQEN
