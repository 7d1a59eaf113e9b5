#include "Module1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cstdio>

#include "ZorEngine.h"
#include "ZorXQENWindows.h"
#include "platform/Form.h"

namespace Module1 {

QPointer<ZorEngine> TheEngine;

namespace {

State& theState() {
    static State s;
    return s;
}

// Without a window system a box cannot be answered: it is written out and answers as if closed.
class HeadlessWindows : public ZorXQENWindows {
public:
    void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                    MsgBoxAnswered answered) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        if (answered) answered(mode == QLatin1String("Y/N") ? MsgBoxAnswer::No : MsgBoxAnswer::OK);
    }
};

ZorXQENWindows* chosenWindows = nullptr;
ZorXQENWindows* desktopWindows = nullptr;

FieldArray split(const QString& text, QChar separator) {
    return FieldArray::split(text, separator, FieldArray::Tail::Dropped);
}

}  // namespace

State& state() { return theState(); }

void reset() {
    theState() = State{};
    TheEngine.clear();
}

ZorXQENWindows& windows() {
    static HeadlessWindows headless;
    if (chosenWindows) return *chosenWindows;
    if (desktopWindows) return *desktopWindows;
    return headless;
}

void setWindows(ZorXQENWindows* w) { chosenWindows = w; }
void setDesktopWindows(ZorXQENWindows* w) { desktopWindows = w; }

// ---- Records. Every split is fresh: a field the text does not carry reads as empty.

FieldArray SplitQueue(const QString& text) { return split(text, QChar(127)); }
FieldArray SplitList(const QString& text) { return split(text, QLatin1Char(',')); }

// ---- Message box

void ShowMsgBox(const QString& mode, const QString& title, const QString& text, MsgBoxAnswered answered) {
    windows().ShowMsgBox(mode, title, text, std::move(answered));
}

// ---- Placement beside the host window, in twips

void PlaceForm(QWidget* form, const QString& where) {
    if (!form) return;
    if (TheEngine) TheEngine->RecordParentPosition();
    const State& s = state();
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const double screenW = screen->geometry().width() * platform::TwipsPerPixel;
    const double screenH = screen->geometry().height() * platform::TwipsPerPixel;
    const double w = form->frameGeometry().width() * platform::TwipsPerPixel;
    const double h = form->frameGeometry().height() * platform::TwipsPerPixel;
    double left = form->x() * platform::TwipsPerPixel;
    double top = form->y() * platform::TwipsPerPixel;
    auto moveTo = [&](double l, double t) { form->move(platform::twips(int(l)), platform::twips(int(t))); };
    auto centre = [&] { moveTo((screenW - w) / 2, (screenH - h) / 2); };
    auto lowerRight = [&] { moveTo(screenW - 1200 - w, screenH - 1300 - h); };

    if (s.ParentMaximized) {
        centre();
        return;
    }
    if (s.ParentVisible) {
        if (s.ParentLeft - w < 0 && s.ParentLeft + s.ParentWidth + w > screenW) {
            centre();
            return;
        }
        if (where == QLatin1String("TOP")) {
            top = s.ParentTop;
        } else if (where == QLatin1String("MID")) {
            top = s.ParentTop + s.ParentHeight / 2 - h / 2;
            if (top <= 0) top = 0;
        } else if (where == QLatin1String("BOT")) {
            top = s.ParentTop + s.ParentHeight - h;
        } else if (where == QLatin1String("CEN")) {
            centre();
            return;
        }
        if (screenW > s.ParentLeft + s.ParentWidth + 50 + w)
            left = s.ParentLeft + s.ParentWidth + 50;
        else
            left = s.ParentLeft - 50 - w;
        moveTo(left, top);
        if (s.ParentMinimized) lowerRight();
        return;
    }
    lowerRight();
}

// ---- E-mail addresses

bool IsEmailChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '@' || u == '.' || u == '-' || u == '_';
}

bool IsValidEmail(const QString& address) {
    if (address.isEmpty() || !address.contains(QLatin1Char('@'))) return false;
    if (address == state().EmailAddress) return false;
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

bool HasNetTag(const QString& text) {
    const QString code = text.mid(1, 3);
    for (const NetName& n : state().NetNames)
        if (n.code == code) return true;
    return false;
}

QString NetDisplayName(const QString& code) {
    for (const NetName& n : state().NetNames)
        if (n.code == code) return n.name;
    return code;
}

bool IsNetLoggedIn(const QString& code) { return state().LoggedNets.contains(code); }

QString Tag(const QObject* control) {
    return control ? control->property("Tag").toString() : QString();
}

void SetTag(QObject* control, const QString& text) {
    if (control) control->setProperty("Tag", text);
}

}  // namespace Module1
