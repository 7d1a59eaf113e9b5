/*
 * Stateless helpers: splitting lists, placing a window beside the host window, testing and finding
 * e-mail addresses, and cleaning text. Each result depends on the arguments, and for placement
 * also on the screen the window is on. The address functions share IsEmailChar as their one
 * definition of an allowed character. Placement computes in twips throughout and turns to pixels
 * only when it moves the window.
 */
#include "Module1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ParentPosition.h"
#include "platform/Form.h"

namespace Module1 {

namespace {

FieldArray split(const QString& text, QChar separator) {
    return FieldArray::split(text, separator, FieldArray::Tail::Dropped);
}

}  // namespace

// ---- Records. Every split is fresh: a field the text does not carry reads as empty.

FieldArray SplitQueue(const QString& text) { return split(text, QChar(127)); }
FieldArray SplitList(const QString& text) { return split(text, QLatin1Char(',')); }

// ---- Placement beside the host window, in twips

void PlaceForm(QWidget* form, const QString& where, const ParentPosition& parent) {
    if (!form) return;
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const double screenW = screen->geometry().width() * platform::TwipsPerPixel;
    const double screenH = screen->geometry().height() * platform::TwipsPerPixel;
    const double w = form->frameGeometry().width() * platform::TwipsPerPixel;
    const double h = form->frameGeometry().height() * platform::TwipsPerPixel;
    double left = form->x() * platform::TwipsPerPixel;
    double top = form->y() * platform::TwipsPerPixel;
    // Fractions of a twip are cut off before the conversion to pixels.
    auto moveTo = [&](double l, double t) { form->move(platform::twips(int(l)), platform::twips(int(t))); };
    auto centre = [&] { moveTo((screenW - w) / 2, (screenH - h) / 2); };
    auto lowerRight = [&] { moveTo(screenW - 1200 - w, screenH - 1300 - h); };

    // A maximized host leaves no room beside it, so this is tested before visibility and before
    // the wanted position.
    if (parent.Maximized) {
        centre();
        return;
    }
    if (parent.Visible) {
        // Centres when the window fits on neither side. With a screen of 15360, a window of 6000
        // and a host at 3000 that is 10000 wide, the left would start at -3000 and the right would
        // end at 19000.
        if (parent.Left - w < 0 && parent.Left + parent.Width + w > screenW) {
            centre();
            return;
        }
        // Text other than the four words changes nothing here, so the window keeps its present top
        // and only its left is worked out.
        if (where == QLatin1String("TOP")) {
            top = parent.Top;
        } else if (where == QLatin1String("MID")) {
            top = parent.Top + parent.Height / 2 - h / 2;
            if (top <= 0) top = 0;
        } else if (where == QLatin1String("BOT")) {
            top = parent.Top + parent.Height - h;
        } else if (where == QLatin1String("CEN")) {
            centre();
            return;
        }
        // The right side is preferred, with a gap of 50. On a screen of 15360, a host at 3000 that
        // is 4000 wide puts a window of 6000 at 7050, as 13050 is still inside.
        if (screenW > parent.Left + parent.Width + 50 + w)
            left = parent.Left + parent.Width + 50;
        else
            left = parent.Left - 50 - w;
        moveTo(left, top);
        // Overrides the move just made, since a minimized host has no useful place. The centred
        // cases have returned before this and stay centred.
        if (parent.Minimized) lowerRight();
        return;
    }
    lowerRight();
}

// ---- E-mail addresses

bool IsEmailChar(QChar c) {
    const char16_t u = c.unicode();
    // Capitals are not accepted, so text must be in lower case first, as ExtractEmail makes it.
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '@' || u == '.' || u == '-' || u == '_';
}

bool IsValidEmail(const QString& address, const QString& ownAddress) {
    if (address.isEmpty() || !address.contains(QLatin1Char('@'))) return false;
    if (address == ownAddress) return false;
    for (QChar c : address)
        if (!IsEmailChar(c)) return false;
    return true;
}

QString ExtractEmail(const QString& text) {
    const QString lower = text.toLower();
    const qsizetype at = lower.indexOf(QLatin1Char('@'));
    if (at < 0) return QString();
    qsizetype from = at;
    while (from > 0 && IsEmailChar(lower[from - 1])) --from;
    qsizetype to = at + 1;
    while (to < lower.size() && IsEmailChar(lower[to])) ++to;
    return lower.mid(from, to - from).trimmed();
}

// ---- Numbers and other networks (letter case counts)

bool IsAllDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

bool IsICQNumber(const QString& text) {
    return text.startsWith(QLatin1String("[ICQ]")) && IsAllDigits(text.mid(6));
}

QString StripNetTag(const QString& text) { return text.mid(6); }

QString CrLfToSpaces(QString text) {
    // The pair goes first; otherwise "a\r\nb" would end with two blanks, not one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace Module1
