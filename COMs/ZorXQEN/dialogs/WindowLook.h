#pragma once
#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QLabel;
class QMenu;
class QWidget;
class ZorEngine;

namespace ZorXQEN {

// How an engine window looks and where its side strip leads: its engine's colours and side picture, the
// strip colour from the settings, and addresses opened through the engine. A window without an engine (or
// whose engine is gone) has the system's defaults.
class WindowLook {
public:
    explicit WindowLook(ZorEngine* engine = nullptr);

    // The engine's BackColor and CaptionForeColor.
    QColor BackColor() const;
    QColor CaptionForeColor() const;
    // The engine's side picture (picSideLogoBar); empty without an engine.
    QPixmap SideLogoBar() const;
    // The engine's contact pictures, by presence word: "AVAIL", "AWAY", "DND", "OFFLINE" or "AUTH".
    QPixmap StatusPicture(const QString& presence) const;
    // Settings\StartColor (default "&H800000") as a colour number, kept in the engine's settings too.
    quint32 ReadStartColor() const;

    // Paints a side strip in one colour with the picture at its top.
    static void PaintStrip(QLabel* strip, quint32 oleColor, const QPixmap& picture = QPixmap());
    // Opens an address through the engine's ZorToURL (web and mail addresses only).
    void ToURL(const QString& address) const;
    void OpenSideLogoURL() const;
    QString SideLogoURL() const;
    // Places the window beside the engine's host window: "TOP", "MID", "BOT" or "CEN".
    void Place(QWidget* form, const QString& where) const;

    // The one-entry menu of the password windows' picture: the password in use as one "*" per character.
    static QMenu* CurrentPasswordMenu(QWidget* parent, qsizetype passwordLength);

    // The grey of the windows' plain buttons (&HC0C0C0).
    static constexpr quint32 ButtonGrey = 0xC0C0C0;

private:
    QPointer<ZorEngine> engine_;
};

}  // namespace ZorXQEN
