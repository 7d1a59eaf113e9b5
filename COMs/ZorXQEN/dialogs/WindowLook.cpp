/*
 * Gives the windows their colours, pictures, logo address and position, taken from the engine when
 * there is one and from plain defaults otherwise. The start colour is the exception: it is read
 * from the settings store, and the strip is then painted from it.
 */
#include "WindowLook.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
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

WindowLook::WindowLook(ZorEngine* engine) : engine_(engine) {}

QColor WindowLook::BackColor() const {
    return platform::oleColor(engine_ ? engine_->BackColor() : DefaultBackColor);
}

QColor WindowLook::CaptionForeColor() const {
    return platform::oleColor(engine_ ? engine_->CaptionForeColor() : DefaultCaptionForeColor);
}

// Without an engine the pixmap is null, which PaintStrip takes as no picture and leaves the strip
// in its plain colour.
QPixmap WindowLook::SideLogoBar() const { return engine_ ? engine_->picSideBar1->pixmap() : QPixmap(); }

// Any presence not named here, an empty one included, gets the offline picture.
QPixmap WindowLook::StatusPicture(const QString& presence) const {
    const ZorEngine* e = engine_;
    if (!e) return {};
    // A picture that did not load leaves its place empty.
    return presence == "AVAIL"  ? e->BuddyOnlineImage
           : presence == "AWAY" ? e->AwayImage
           : presence == "DND"  ? e->DNDImage
           : presence == "AUTH" ? e->AuthImage
                                : e->BuddyOffLineImage;
}

// Besides returning the colour, this copies the stored text into the engine's settings, so the two
// agree after each call. Read as an OLE colour, whose highest byte is blue, the default is 128 of
// blue with no green or red.
quint32 WindowLook::ReadStartColor() const {
    const QString text = platform::settings().get("ZorXKLD", "Settings", "StartColor", "&H800000");
    if (engine_) engine_->settings().StartColor = text;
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
        // Scaling to the width keeps the proportions: a picture of 46 by 200 on a strip of 23 by
        // 281 becomes 23 by 100 and leaves 181 rows of colour below. A picture that comes out
        // taller than the strip is cut at the bottom.
        p.drawPixmap(0, 0, picture.scaledToWidth(strip->width(), Qt::SmoothTransformation));
    }
    strip->setPixmap(QPixmap::fromImage(image));
}

void WindowLook::ToURL(const QString& address) const {
    // Errors of the desktop are ignored; only web and mail addresses are opened.
    if (engine_) engine_->ZorToURL(address);
    else platform::OpenURL(address);
}

QString WindowLook::SideLogoURL() const { return engine_ ? engine_->settings().SideLogoURL : QString(); }

void WindowLook::OpenSideLogoURL() const { ToURL(SideLogoURL()); }

// Without an engine the placing gets an empty ParentPosition, so it has no parent window's
// position to go by.
void WindowLook::Place(QWidget* form, const QString& where) const {
    if (engine_) engine_->PlaceForm(form, where);
    else Module1::PlaceForm(form, where, ParentPosition{});
}

// Takes only the password's length, so the password itself never reaches the menu: 5 gives five
// asterisks, 0 gives none. The menu deletes itself on closing, so a caller must not use the
// pointer after that.
QMenu* WindowLook::CurrentPasswordMenu(QWidget* parent, qsizetype passwordLength) {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("Current Password: " + QString(passwordLength, u'*'));
    return menu;
}

}  // namespace ZorXQEN
