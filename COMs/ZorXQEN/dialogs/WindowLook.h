#pragma once
#include <QColor>
#include <QPixmap>
#include <QString>

class QLabel;

namespace ZorXQEN {

// How every engine window looks and where its side strip leads: the running engine's colours and side
// picture, the strip colour from the settings, and addresses opened through the engine.
class WindowLook {
public:
    // The engine's BackColor and CaptionForeColor; the system's defaults while no engine runs.
    static QColor BackColor();
    static QColor CaptionForeColor();
    // The engine's side picture (picSideLogoBar); empty while no engine runs.
    static QPixmap SideLogoBar();
    // The engine's contact pictures, by presence word: "AVAIL", "AWAY", "DND", "OFFLINE" or "AUTH".
    static QPixmap StatusPicture(const QString& presence);
    // Settings\StartColor (default "&H800000") as a colour number, kept in the module too.
    static quint32 ReadStartColor();

    // Paints a side strip in one colour with the picture at its top.
    static void PaintStrip(QLabel* strip, quint32 oleColor, const QPixmap& picture = QPixmap());
    // Opens an address through the engine's ZorToURL (web and mail addresses only).
    static void ToURL(const QString& address);
    static void OpenSideLogoURL();

    // The grey of the windows' plain buttons (&HC0C0C0).
    static constexpr quint32 ButtonGrey = 0xC0C0C0;
};

}  // namespace ZorXQEN
