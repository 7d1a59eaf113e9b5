// The administrator's broadcasts: the priority filter, repeats dropped, the history of the last 40, the
// sound, shown at once or queued, and the host told.
#include <QDateTime>
#include <algorithm>
#include <array>

#include "EngineSettings.h"
#include "PendingItem.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Sound.h"
#include "platform/ZorTimeCountUp.h"

namespace {

// Takes a broadcast line through a fixed path: the priority filter, a check against the last id
// taken, the history, the sound, then either a window at once or a place in a queue. Broadcasts
// opened directly or later all end in ShowBCast, which turns the fields into a window fill. Lists
// here count from 0 while fields count from 1, so bc[6] is field 7. Field 15 is the arrival stamp
// added on receipt; without it a broadcast opened later could not count the time it waited.
constexpr int ReceiptAgeMissing = -1;

QString bcastSetting(const QString& key, const QString& def = QString()) {
    return platform::settings().get(EngineStoreApp, EngineSettingsSection, key, def);
}

bool isWeather(const QString& fromName) { return fromName.toUpper().contains(u"NIMBARA WEATHER"); }

// The four parts of a "dd:hh:mm:ss" text, each as a number; parts that are missing count as 0.
std::array<int, 4> ageParts(const QString& text) {
    std::array<int, 4> out{};
    // Each part is two characters, at offsets 0, 3, 6 and 9: "01:02:30:05" gives 1, 2, 30 and 5.
    for (int i = 0; i < 4; ++i) out[i] = std::max(0, ZorWire::WholeNumber(QStringView(text).mid(i * 3, 2)));
    return out;
}

}  // namespace

QString ZorEngine::FormatTimeSinceIssue(qint64 Secs) { return platform::ZorTimeCountUp::Format(std::max<qint64>(0, Secs)); }

void ZorEngine::ZorReceiver_RcvdBCast(const QString& strBCast) {
    const FieldArray in = ZorWire::SplitToArray(strBCast);
    QStringList bc;   // fields 1..14 as received
    for (int i = 1; i <= 14; ++i) bc << in(i);
    const QString priority = bc[2];
    // Set ahead of the filter, so even a broadcast dropped below changes the last sender's name.
    setLastIncomingSenderName(bc[6]);
    const QString wanted = settings_.BroadCastPriority;
    // A setting of "0" lets everything through, "1" drops only LOW, and any other value drops
    // MEDIUM and LOW. A return here leaves the stored id and the history untouched.
    if ((priority == u"MEDIUM" && wanted != u"0" && wanted != u"1") ||
        (priority == u"LOW" && wanted != u"0"))
        return;
    bc << platform::clock().now().toString("MM/dd/yy HH:mm:ss");
    const QString record = ZorWire::Line(bc);

    // Ids must rise: once 120 is stored, 120 and 119 are dropped and 121 passes.
    const qint64 id = ZorWire::WholeNumber64(bc[1]);
    if (ZorWire::WholeNumber64(platform::settings().get(EngineStoreApp, "BCasts", "BCastLastID", "0")) >= id) return;
    platform::settings().save(EngineStoreApp, "BCasts", "BCastLastID", bc[1]);
    static const platform::SettingsStore::RecordLog log{EngineStoreApp, "BCasts", "BCastCount", "BCAST_", 40};
    platform::settings().insertRecord(log, record);

    const bool weather = isWeather(bc[6]);
    const QString appPath = bcastSetting("AppPath");
    if (!weather) platform::PlayAppSound(appPath, "NewsAlert.wav");
    else if (settings_.PlaySiren) platform::PlayAppSound(appPath, "WxSiren.wav");

    bool show = true;
    if (priority != u"HIGH") {
        // Below HIGH, any setting but "0" queues the broadcast. With "0" it shows at once only
        // when the log-on count is above 60 and the host is not hidden; exactly 60 still queues.
        if (settings_.BroadCastacceptance != u"0") {
            show = false;
        } else {
            const int since = SecondsSinceLogOn(0);
            show = since > 60 && !HostHidden();
        }
    }
    // This holds back HIGH broadcasts too: they wait while another broadcast window is open or the
    // member is away or busy.
    if (show && (windows().IsOpen(ZorXQENWindows::Kind::frmBCast) || ZorSocketSend().MyStatus() == AWAY ||
                 ZorSocketSend().MyStatus() == DND))
        show = false;
    if (show) {
        ShowBCast(bc, false);
    } else {
        createListControls();
        const QString item = PendingItem::Make(bc);
        if (weather) {
            QueueSysItem(item);
            PlaceTwips(frameBroadcast, ParkedTop, Twips(frameBroadcast).Top, Twips(frameBroadcast).Width,
                       Twips(frameBroadcast).Height);
            frameBroadcast->hide();
        } else {
            QueueBCastItem(item);
            PlaceTwips(frameBroadcast, 80, Twips(frameBroadcast).Top, Twips(frameBroadcast).Width,
                       Twips(frameBroadcast).Height);
            frameBroadcast->show();
        }
        PendMsgTimer.start();
    }
    // Reached by shown and queued broadcasts alike, but not by filtered or repeated ones. Field
    // 12, bc[11], is not passed on.
    emit RcvdBroadCast(bc[1], bc[2], bc[3], bc[4], bc[5], bc[6], bc[7], bc[8], bc[9], bc[10], bc[12], bc[13], weather ? QStringLiteral("True") : QStringLiteral("False"));
}

void ZorEngine::showQueuedBCast(const QStringList& fields) { ShowBCast(fields, true); }

void ZorEngine::ShowStoredBCast(const QString& record) {
    const FieldArray in = ZorWire::SplitToArray(record);
    QStringList fields;   // fields 1..15 of the stored record
    for (int i = 1; i <= 15; ++i) fields << in(i);
    ShowBCast(fields, true);
}

void ZorEngine::ShowBCast(const QStringList& bc, bool fromQueue) {
    const auto field = [&bc](int n) { return bc.value(n - 1); };
    ZorXQENWindows::BCastFill fill;
    std::array<int, 4> start = ageParts(field(5));
    if (fromQueue) {
        // Since it was sent, plus since it came: the parts summed as they are, the counter carries.
        QDateTime came = QDateTime::fromString(field(15), "MM/dd/yy HH:mm:ss");
        // Qt reads a two-digit year as 19xx, so "26" arrives as 1926 and is moved to 2026.
        if (came.isValid() && came.date().year() < 2000) came = came.addYears(100);
        if (came.isValid()) {
            // A broadcast aged 00:00:50:30 on arrival and opened 20 minutes 45 seconds later
            // starts at 0, 0, 70, 75.
            const std::array<int, 4> since = ageParts(FormatTimeSinceIssue(came.secsTo(platform::clock().now())));
            for (int i = 0; i < 4; ++i) start[i] += since[i];
        }
    }
    fill.days = start[0];
    fill.hours = start[1];
    fill.minutes = start[2];
    fill.seconds = start[3];
    fill.priority = field(3);
    fill.subject = field(6);
    fill.fromName = field(7);
    fill.email = field(8);
    // A web page broadcast is shown by its link alone, so it leaves before text, banner and
    // justification are filled.
    if (field(4) == u"SENDWEB") {
        fill.webPage = true;
        fill.pageLink = field(11);
        windows().ShowBCast(fill);
        return;
    }
    fill.text = field(9).replace(QChar(6), QStringLiteral("\r\n"));
    fill.justify = field(10).toUpper();
    const bool weather = isWeather(field(7));
    if (field(4) == u"ALLTEXT") {
        fill.setDisplay = true;
        fill.banner = field(14);
        fill.weather = weather;
        fill.hasMoreInfo = !field(11).isEmpty();
        if (fill.hasMoreInfo) {
            fill.moreInfoLink = field(11);
            if (weather && field(12) == u"1") fill.moreInfoLink += "?Aff=" + AppName();
        }
    } else if (field(4) == u"ALLHTML") {
        fill.setDisplay = true;
        // Unlike ALLTEXT, an HTML broadcast opened from the queue or the history goes without its
        // banner.
        fill.banner = fromQueue ? QString() : field(14);
        fill.allHTML = true;
        fill.moreInfoLink = field(11);
    }
    windows().ShowBCast(fill);
}
