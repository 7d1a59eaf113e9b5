// Wireless delivery: the pager icons beside contacts with a wireless address, the message window in its
// wireless mode, the remind-me picture, and the paging providers the server lists.
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "BuddyRecord.h"
#include "PictureMouse.h"
#include "ZorEngine.h"
#include "platform/SettingsStore.h"

namespace {

QString wirelessEmail() {
    return platform::settings().get(QStringLiteral("ZorXKLD"), QStringLiteral("Settings"), QStringLiteral("WirelessEmail"));
}

}  // namespace

void ZorEngine::WireWireless() {
    for (int i = 0; i < imgPhone.size(); ++i)
        imgPhone[i]->setMouseHandler([this, i](const QMouseEvent& e, const QPointF&) {
            if (e.type() != QEvent::MouseButtonDblClick || e.button() != Qt::LeftButton) return false;
            imgPhone_DblClick(i);
            return true;
        });
    imgRemindMe->installEventFilter(
        new PictureMouse(imgRemindMe, QEvent::MouseButtonRelease, [this] { imgRemindMe_Click(); }));
}

void ZorEngine::ZorReceiver_RcvdWirelessEnabled(bool IsWlsEnabled) {
    setHasWirelessDelivery(IsWlsEnabled && profile().wirelessOffered);   // the pictures still follow the flag
    if (!IsWlsEnabled) {
        for (ContactRow::Part* phone : imgPhone) phone->hide();
        imgRemindMe->hide();
        return;
    }
    imgRemindMe->setVisible(settings_.ShowWirelessIcons && !wirelessEmail().isEmpty());
    // The pager pictures follow the member's wish to see them, as everywhere else in the list.
    for (int i = 0; i < contacts_.count() && i < imgPhone.size(); ++i) {
        if (contacts_.at(i).record.view(BuddyRecord::WirelessEmail).isEmpty()) continue;
        imgPhone[i]->setPixmap(imgPager);
        imgPhone[i]->setVisible(settings_.ShowWirelessIcons);
    }
}

// The same icon shows the voice-call pictures: only the pager picture opens the wireless message window.
void ZorEngine::imgPhone_DblClick(int Index) {
    if (!profile().phoneIconsOnRows) return;
    if (Index < 0 || Index >= contacts_.count() || Index >= imgPhone.size()) return;
    if (imgPager.isNull() || imgPhone[Index]->pixmap().cacheKey() != imgPager.cacheKey()) return;
    const QString address = contacts_.at(Index).record(BuddyRecord::WirelessEmail);
    if (address.isEmpty()) return;

    ZorXQENWindows::MsgFormFill fill;
    fill.slot = 0;
    fill.wireless = true;
    fill.wirelessAddress = address;
    fill.wirelessDelivery = HasWirelessDelivery();
    fill.name = fill.nameHold = Buddy[Index]->text();
    fill.email = fill.emailHold = contacts_.at(Index).key;
    fill.caption = "Send Wireless Message to " + fill.name;
    fill.otherEnabled = contacts_.OnlineCount() + contacts_.OfflineCount() > 1;
    if (fill.otherEnabled) {
        for (int i = 0; i < contacts_.count(); ++i) {
            const BuddyRecord& r = contacts_.at(i).record;
            if (r.view(BuddyRecord::State).startsWith(u"AUTH")) continue;
            const QString wireless = r(BuddyRecord::WirelessEmail);
            if (!wireless.contains(u'@')) continue;
            const QString entry = Buddy[i]->text() + " <" + wireless + ">";
            fill.others << entry;
            if (i == Index) fill.ownEntry = entry;
        }
    }
    windows().ShowMsgForm(fill);
}

void ZorEngine::imgRemindMe_Click() {
    if (profile().reminders) windows().ShowRemindMe();
}

void ZorEngine::ZorReceiver_RcvdPageProviders(const QList<QStringList>& PageProviders) {
    pageProviders_.clear();
    for (const QStringList& row : PageProviders) {
        if (pageProviders_.size() >= 100 || row.value(0).isEmpty()) break;
        pageProviders_.append(row.mid(0, 3));
    }
}
