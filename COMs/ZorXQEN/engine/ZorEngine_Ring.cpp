// Phone rings: a call rings in the ring window one at a time, the next waiting for the one before to end, and
// an unanswered call leaves a note on the desktop in one of 100 slots.
#include <QDateTime>

#include "PendingItem.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsZorSocketSend.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Sound.h"

namespace {
// Calls that wait while one rings; one more is dropped (its caller hears nothing back, as from a busy line).
constexpr int MaxWaitingRings = 100;
}  // namespace

void ZorEngine::RingArrived(const QString& email, const QString& nick, const QString& text) {
    const QString ring = PendingItem::Make({"RING", email, nick, text});
    QStringList& rings = contacts_.RingQueue;
    if (!rings.isEmpty() && windows().IsOpen(ZorXQENWindows::Kind::frmRing)) {
        if (rings.size() <= MaxWaitingRings) rings << ring;
        return;
    }
    rings = {ring};
    showRing(ring);
}

void ZorEngine::RingEnded() {
    QStringList& rings = contacts_.RingQueue;
    if (!rings.isEmpty()) rings.removeFirst();
    if (!rings.isEmpty()) showRing(rings.first());
}

void ZorEngine::showRing(const QString& ring) {
    const QStringList it = PendingItem::Split(ring);
    windows().ShowRing(true, PendingItem::Field(it, 2), PendingItem::Field(it, 3), PendingItem::Field(it, 4));
    platform::PlayAppSound(platform::settings().get("ZorXKLD", "Settings", "AppPath"), "Phone.wav");
}

QString ZorEngine::PhoneRingRecord(const QString& text, const QString& kind, const QString& to) const {
    using ZorWire::FieldText;
    const QDateTime now = platform::clock().now();
    return QStringList{"BUDDYMSG",
                       FieldText(text),
                       FieldText(settings_.EmailAddress),
                       FieldText(settings_.FirstName),
                       FieldText(settings_.LastName),
                       MyIPAddress(),
                       QString::number(clsZorSocketSend::ListenerPort()),
                       now.toString("MM/dd/yy"),
                       now.toString("HH:mm:ss"),
                       kind,
                       FieldText(to),
                       FieldText(settings_.NickName)}
               .join(u'|') +
           "|||\n";
}

int ZorEngine::FirstAvailPhoneMSG() const {
    const QStringList& notes = messageSlots_.PhoneMsgs;
    for (int i = 0; i < notes.size(); ++i)
        if (notes[i].isEmpty()) return i + 1;
    return 0;
}

int ZorEngine::LeavePhoneMsg(const QString& from, const QString& text) {
    const int slot = FirstAvailPhoneMSG();
    if (slot == 0) return 0;   // a hundred notes on the desktop: no note is written over another
    messageSlots_.PhoneMsgs[slot - 1] = "IN_USE";
    windows().ShowPhoneMsg(slot, platform::clock().now().toString("MM/dd/yy HH:mm:ss"), from, text);
    return slot;
}
