// The contact rows: the records on the control's rows, their load and save, look-ups, adding, options and
// removal; the arrangement of the rows in their three groups, the sort and the move to the top.
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "BuddyRecord.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "clsZorSocketSend.h"
#include "platform/Form.h"
#include "platform/ParseVal.h"
#include "platform/SettingsStore.h"

using Module1::SetTag;
using Module1::Tag;

namespace {

const QString App = QStringLiteral("ZorXKLD");
const QString Section = QStringLiteral("Settings");

constexpr int RowPitch = 255;
constexpr int RowLeft = 120;
constexpr int RowHeight = 240;

// The platform's rounding to a whole number: to nearest, halves to even.
int roundEven(double v) { return int(std::nearbyint(v)); }

bool isIgnored(const BuddyRecord& r) { return r(BuddyRecord::Ignore).toUpper() == u"TRUE"; }

}  // namespace

int ZorEngine::nBuddys() const { return std::clamp(Module1::state().NBuddys, 0, MaxBuddys); }

// ---------------------------------------------------------------- look-ups

int ZorEngine::FindBuddy(const QString& email) const {
    for (int i = 0; i < nBuddys(); ++i)
        if (BuddyRecord(Tag(Buddy[i])).view(BuddyRecord::Email).compare(email, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int ZorEngine::buddyRowOfKey(const QString& email, Qt::CaseSensitivity cs) const {
    for (int i = 0; i < nBuddys(); ++i)
        if (Tag(BuddyFrame[i]).compare(email, cs) == 0) return i;
    return -1;
}

// ---------------------------------------------------------------- load and save

void ZorEngine::GetBuddysFromRegistry() {
    Module1::State& m = Module1::state();
    m.BuddyEmailList.clear();
    platform::SettingsStore& store = platform::settings();
    const QString storedCount = store.get(App, Section, QStringLiteral("NBuddys"), QStringLiteral("0"));
    // A count from an imported file may be anything; the list never holds more than its limit.
    const double wanted = platform::ParseVal(storedCount).value_or(0);
    const int count = int(std::clamp<double>(std::nearbyint(wanted), 0, MaxBuddys));
    m.NBuddys = count;
    savedBuddys_ = {{QStringLiteral("NBuddys"), storedCount}};
    if (count == 0) return;

    m.BuddyEmailList = QStringList(count + 1);   // 1-based
    for (int i = 0; i < count; ++i) {
        const QString key = QStringLiteral("Buddy") + QString::number(i);
        const QString stored = store.get(App, Section, key);
        savedBuddys_.append({key, stored});
        const QString record = BuddyRecord::Loaded(stored);
        const BuddyRecord r(record);
        SetTag(Buddy[i], record);
        SetTag(BuddyFrame[i], r(BuddyRecord::Email));
        SetTag(imgPhone[i], r(BuddyRecord::WirelessEmail));
        SetTag(BuddyStat[i], QString());   // nothing pending survives a load
        if (r.view(BuddyRecord::State) != u"AUTH") m.BuddyEmailList[i + 1] = r(BuddyRecord::Email);
    }
    ArrangeBuddys();
    SortBuddyGroups();
}

void ZorEngine::SaveBuddys() {
    const int n = nBuddys();
    QList<QPair<QString, QString>> values;
    values.reserve(n + 1);
    values.append({QStringLiteral("NBuddys"), QString::number(n)});
    for (int i = 0; i < n; ++i) values.append({QStringLiteral("Buddy") + QString::number(i), Tag(Buddy[i])});
    if (values == savedBuddys_) return;   // the store holds this very list
    if (platform::settings().saveAll(App, Section, values)) savedBuddys_ = std::move(values);
}

// ---------------------------------------------------------------- adding, options, removal

void ZorEngine::AddBuddy(const QString& BudState, const QString& BudEmailAddress, const QString& BudNick,
                         const QString& BudFirstName, const QString& BudLastName, bool /*NoArrange*/,
                         const QString& WhichNet) {
    if (BudState.isEmpty() || BudEmailAddress.isEmpty()) return;
    const QString state = BuddyRecord::StateWord(BudState, true);
    if (state.isEmpty()) return;   // a record takes only the five state words
    const QString email = ZorWire::FieldText(BudEmailAddress);
    const QString first = ZorWire::FieldText(BudFirstName);
    QString last = ZorWire::FieldText(BudLastName);
    QString nick = ZorWire::FieldText(BudNick);
    if (first.isEmpty() && last.isEmpty()) last = email;
    if (nick == u"NickNameBox") nick = email;   // a dialog's hidden name label, never a name

    if (buddyRowOfKey(email, Qt::CaseInsensitive) >= 0) {
        hideAnonLineFor(email);
        updateBuddyRow(state, email, first, last, WhichNet);
        return;
    }
    if (nBuddys() >= MaxBuddys) {
        // The rows may change while the box is open: its answer finds the contact again by address, and one
        // that has come onto the list meanwhile still gets its update. A new contact stays refused.
        QPointer<ZorEngine> self(this);
        Module1::ShowMsgBox(QStringLiteral("OK"), QStringLiteral("Cannot Add to Contact List"),
                            QStringLiteral("Cannot Add Contact To List\rYou've reached 100 Limit\r\r"
                                           "Please Remove Some Contacts First"),
                            [self, state, email, first, last, WhichNet](MsgBoxAnswer) {
                                if (self && self->buddyRowOfKey(email, Qt::CaseInsensitive) >= 0)
                                    self->updateBuddyRow(state, email, first, last, WhichNet);
                            });
        return;
    }
    hideAnonLineFor(email);

    Module1::State& m = Module1::state();
    m.NBuddys = nBuddys() + 1;
    const int i = m.NBuddys - 1;
    SetTag(Buddy[i], BuddyRecord::New(state, email, first, last, nick, DefaultPopUpMessageSoundFile(),
                                      DefaultLogonSoundFile()));
    SetTag(BuddyFrame[i], email);
    BuddyStat[i]->setPixmap(state == u"AUTH" ? AuthImage : BuddyOffLineImage);
    SetTag(BuddyStat[i], QString());
    if (WhichNet.isEmpty()) askBuddyInfo(email);
    ArrangeBuddys();
    SaveBuddys();
}

void ZorEngine::updateBuddyRow(const QString& state, const QString& email, const QString& first,
                               const QString& last, const QString& WhichNet) {
    const int i = buddyRowOfKey(email, Qt::CaseInsensitive);
    if (i < 0) return;
    const BuddyRecord old(Tag(Buddy[i]));
    // A request for authorisation never takes a contact on the list back to waiting.
    if (state == u"AUTH" && old.view(BuddyRecord::State) != u"AUTH") return;
    // The caption the member or the server gave wins over the nick given here.
    SetTag(Buddy[i], old.Updated(state, email, first, last, Buddy[i]->text()));
    SaveBuddys();
    if (WhichNet.isEmpty() && state != u"AUTH") askBuddyInfo(email);
}

void ZorEngine::askBuddyInfo(const QString& email) {
    clsZorSocketSend link;   // a facade onto the process's one link
    link.GetBuddyInfo(email);
}

void ZorEngine::hideAnonLineFor(const QString& email) {
    if (frameAnon && lblAnon->text() == email && Tag(ImgAnon).isEmpty()) frameAnon->hide();
}

void ZorEngine::SetBuddyProperties(const QString& BuddyEmailAddress, const QString& Ignore,
                                   const QString& IgnoreMsg, const QString& POPUp, const QString& PlayMsgSound,
                                   const QString& MsgSoundFile, const QString& PlayLogOnSound,
                                   const QString& LogOnSound, const QString& PagingProviderNameHOLD,
                                   const QString& PagingProviderURLHOLD, const QString& PagerIDHOLD,
                                   const QString& TheAppName, const QString& TheDeveloperName) {
    const int i = buddyRowOfKey(BuddyEmailAddress, Qt::CaseSensitive);
    if (i < 0) return;
    QStringList fields = BuddyRecord(Tag(Buddy[i])).range(1, BuddyRecord::MaxFields);
    // A value given replaces its field, an empty one leaves it; no value may bring "|" or a line break.
    auto put = [&fields](int field, const QString& value) {
        if (!value.isEmpty()) fields[field - 1] = ZorWire::FieldText(value);
    };
    put(BuddyRecord::Ignore, Ignore);
    put(BuddyRecord::IgnoreMsg, IgnoreMsg);
    put(BuddyRecord::POPUp, POPUp);
    put(BuddyRecord::PlayMsgSound, PlayMsgSound);
    put(BuddyRecord::MsgSoundFile, MsgSoundFile);
    put(BuddyRecord::PlayLogOnSound, PlayLogOnSound);
    put(BuddyRecord::LogOnSound, LogOnSound);
    put(BuddyRecord::AppName, TheAppName);
    put(BuddyRecord::DeveloperName, TheDeveloperName);
    if (!PagingProviderNameHOLD.isEmpty()) {   // the three paging values travel together
        fields[BuddyRecord::PagingProviderName - 1] = ZorWire::FieldText(PagingProviderNameHOLD);
        fields[BuddyRecord::PagingProviderURL - 1] = ZorWire::FieldText(PagingProviderURLHOLD);
        fields[BuddyRecord::PagerID - 1] = ZorWire::FieldText(PagerIDHOLD);
    }
    SetTag(Buddy[i], BuddyRecord::Join(fields, 3));
    showIgnored(i);
}

void ZorEngine::RemoveBuddyRow(const QString& email) {
    Module1::State& m = Module1::state();
    const int removed = FindBuddy(email);
    m.MenuBuddyIndex = removed;
    if (removed < 0) return;
    const int n = nBuddys();
    SetTag(Buddy[removed], QString());
    SetTag(BuddyStat[removed], QString());   // the removed contact's pending items go with it
    // Each key and queue moves up with its contact, so that the arrangement, which looks only at the rows
    // of the shorter list, finds the last contact's queue too.
    for (int j = removed + 1; j <= n && j < MaxRows; ++j) {
        Buddy[j - 1]->setText(Buddy[j]->text());
        SetTag(Buddy[j - 1], Tag(Buddy[j]));
        Buddy[j - 1]->setPalette(Buddy[j]->palette());
        BuddyStat[j - 1]->setPixmap(BuddyStat[j]->pixmap());
        SetTag(BuddyFrame[j - 1], Tag(BuddyFrame[j]));
        SetTag(BuddyStat[j - 1], Tag(BuddyStat[j]));
        BuddyStat[j - 1]->setToolTip(BuddyStat[j]->toolTip());
        lblAppInd[j - 1]->setToolTip(lblAppInd[j]->toolTip());
    }
    if (n < MaxRows) {
        SetTag(Buddy[n], QString());
        SetTag(BuddyFrame[n], QString());
        SetTag(BuddyStat[n], QString());
    }
    m.NBuddys = n - 1;
    ArrangeBuddys();
    SaveBuddys();
}

// ---------------------------------------------------------------- arrangement

ZorEngine::BuddyPositions ZorEngine::BuddyListPositions(int online, int offline, int waiting) {
    BuddyPositions p;
    int y = 150;
    auto rowsOf = [&](int count) {
        for (int k = 0; k < count; ++k) {
            y += RowPitch;
            p.rows.append(y);
        }
    };
    if (online > 0) {
        p.FrameOnline = 195;
        y -= 60;
        rowsOf(online);
        y += (offline > 0 || waiting > 0) ? 350 : 100;
    } else {
        y = 200;
    }
    if (offline > 0) {
        p.FrameOffline = y;
        y -= 120;
        rowsOf(offline);
        y += waiting > 0 ? 350 : 100;
    }
    if (waiting > 0) {
        p.FrameWaiting = y;
        y -= 120;
        rowsOf(waiting);
    }
    return p;
}

int ZorEngine::BigFrameHeight(int online, int offline, int waiting) {
    const int groups = (online > 0) + (offline > 0) + (waiting > 0);
    const int height = 350 * groups + 252 * (online + offline + waiting);
    // Rows stand 255 apart, so a long group would push its last rows past a frame of 252 a row and out of
    // sight: the frame always holds the whole of the last row.
    const QVector<int> rows = BuddyListPositions(online, offline, waiting).rows;
    return rows.isEmpty() ? height : std::max(height, rows.last() + RowHeight);
}

ZorEngine::ScrollRange ZorEngine::BuddyScrollRange(double bigFrameHeight, double enclosureHeight) {
    ScrollRange r;
    if (bigFrameHeight < enclosureHeight + 400) return r;
    r.visible = true;
    // The whole list can be scrolled into view, however long it is.
    r.Max = roundEven(bigFrameHeight - enclosureHeight);
    r.SmallChange = std::min(roundEven(std::abs(r.Max) / 6.0), 260);
    r.LargeChange = roundEven(6.0 * std::abs(r.Max) / 4.0);
    return r;
}

void ZorEngine::applyScrollRange(double bigFrameHeight) {
    const ScrollRange r = BuddyScrollRange(bigFrameHeight, EnclosureHeight_);
    const TwipRect bar = Twips(VScroll1);
    if (r.visible) {
        PlaceTwips(VScroll1, bar.Left, bar.Top, bar.Width, EnclosureHeight_ - 90);
        const QSignalBlocker quiet(VScroll1);
        VScroll1->setRange(0, r.Max);
        VScroll1->setSingleStep(r.SmallChange);
        VScroll1->setPageStep(r.LargeChange);
        VScroll1->setValue(0);
        VScroll1->show();
        VScroll1_Change();   // back at the top
    } else {
        VScroll1->hide();
        const TwipRect big = Twips(BigFrame);
        PlaceTwips(BigFrame, big.Left, -100, big.Width, big.Height);
    }
}

void ZorEngine::VScroll1_Change() {
    const TwipRect big = Twips(BigFrame);
    PlaceTwips(BigFrame, big.Left, -VScroll1->value(), big.Width, big.Height);
}

void ZorEngine::ArrangeBuddys() {
    createListControls();
    Module1::State& m = Module1::state();
    const int n = nBuddys();

    // Queues go with their contacts, not with the rows.
    const QVector<KeptQueue> kept = takeQueues();

    // The groups, each in the order its rows had.
    QStringList online, offline, waiting;
    m.BuddyEmails = QStringList(n + 1);   // 1-based
    for (int i = 0; i < n; ++i) {
        const QString record = Tag(Buddy[i]);
        const BuddyRecord r(record);
        m.BuddyEmails[i + 1] = r(BuddyRecord::Email);
        // A state word the list does not know counts as offline, so every row of the list is refilled.
        const QString group = r.Group();
        if (group == u"AUTH") waiting << record;
        else if (group == u"OFFLINE") offline << record;
        else online << record;
    }
    m.OnlineCount = int(online.size());
    m.OfflineCount = int(offline.size());
    m.WaitingCount = int(waiting.size());

    // Refill the rows, group by group.
    int i = 0;
    auto refill = [&](const QStringList& records, quint32 colour, bool isOnline) {
        const QColor c = platform::oleColor(colour);
        for (const QString& record : records) {
            const BuddyRecord r(record);
            Buddy[i]->setText(r(BuddyRecord::NickName).isEmpty() ? r(BuddyRecord::Email) : r(BuddyRecord::NickName));
            SetTag(Buddy[i], record);
            BuddyStat[i]->setPixmap(groupPicture(record));
            for (QLabel* label : {Buddy[i], lblAppInd[i]})
                if (label->palette().color(QPalette::WindowText) != c) platform::Form::setForeColor(label, c);
            lblAppInd[i]->hide();
            showIgnored(i);
            if (isOnline && HasZorVoiceIncluded())
                imgPhone[i]->setPixmap(r.view(BuddyRecord::State) == u"AVAIL" ? imgPhoneAvail : imgPhoneDND);
            ++i;
        }
    };
    refill(online, BuddyOnlineForeColor(), true);
    refill(offline, BuddyOffLineForeColor(), false);
    refill(waiting, BuddyWaitingForeColor(), false);

    // Heights, then the scroll bar and the positions; an empty list keeps its dividers and bar as they were.
    EnclosureHeight_ = ScaleHeight_ + 300 - ((ShowControlButtons() ? 3850 : 3435) - 2220) - AddlClearance();
    const TwipRect window = Twips(EnclosureFrame);
    PlaceTwips(EnclosureFrame, window.Left, window.Top, window.Width, EnclosureHeight_);
    const int bigHeight = BigFrameHeight(m.OnlineCount, m.OfflineCount, m.WaitingCount);
    const TwipRect big = Twips(BigFrame);
    PlaceTwips(BigFrame, big.Left, big.Top, big.Width, bigHeight);
    if (n != 0) {
        applyScrollRange(bigHeight);
        const BuddyPositions p = BuddyListPositions(m.OnlineCount, m.OfflineCount, m.WaitingCount);
        const std::pair<QFrame*, int> dividers[] = {
            {FrameOnline, p.FrameOnline}, {FrameOffline, p.FrameOffline}, {FrameWaiting, p.FrameWaiting}};
        for (const auto& [divider, top] : dividers) {
            const TwipRect d = Twips(divider);
            PlaceTwips(divider, d.Left, top, d.Width, d.Height);
            divider->setVisible(top != ParkedTop);
        }
        for (int k = 0; k < n; ++k) {
            const TwipRect r = Twips(BuddyFrame[k]);
            PlaceTwips(BuddyFrame[k], RowLeft, p.rows[k], r.Width, r.Height);
            BuddyFrame[k]->setVisible(p.rows[k] <= bigHeight);
        }
    }
    // Rows past the list are out of sight.
    for (int k = n; k < MaxRows; ++k) BuddyFrame[k]->hide();

    // Tips, phone pictures and keys from the records.
    m.BuddyRecords = QStringList(n);
    for (int k = 0; k < n; ++k) {
        m.BuddyRecords[k] = Tag(Buddy[k]);
        showRowDetails(k, true);
    }

    // The queues back on their contacts' rows; a contact gone from the list takes its queue with it.
    restoreQueues(kept);

    if (HasWirelessDelivery()) {
        showWirelessPictures();
        SortBuddyGroups();
    }
    SaveBuddys();
}

const QPixmap& ZorEngine::groupPicture(const QString& record) const {
    const BuddyRecord r(record);
    const QString group = r.Group();
    if (group == u"AUTH") return AuthImage;
    if (group == u"OFFLINE") return BuddyOffLineImage;
    const QStringView state = r.view(BuddyRecord::State);
    if (state == u"AWAY") return BuddyAwayImage;
    if (state == u"DND") return BuddyDNDImage;
    return r.view(BuddyRecord::IPAddress) == u"ZORFIRE_ONCELL" ? WFOnlineImage : BuddyOnlineImage;
}

// The strike-through belongs to the contact: it follows the record's ignore field wherever the record goes.
void ZorEngine::showIgnored(int i) {
    QFont font = Buddy[i]->font();
    const bool ignored = isIgnored(BuddyRecord(Tag(Buddy[i])));
    if (font.strikeOut() == ignored) return;
    font.setStrikeOut(ignored);
    Buddy[i]->setFont(font);
}

void ZorEngine::showRowDetails(int i, bool clearPhoneTag) {
    const BuddyRecord r(Tag(Buddy[i]));
    lblAppInd[i]->hide();
    BuddyStat[i]->setToolTip(r(BuddyRecord::AppName));
    if (r.view(BuddyRecord::AppName) == AppName() && r.view(BuddyRecord::DeveloperName) == DeveloperName())
        lblAppInd[i]->setToolTip(r(BuddyRecord::AppName));
    const QString wireless = r(BuddyRecord::WirelessEmail);
    if (!wireless.isEmpty() && HasWirelessDelivery()) {
        imgPhone[i]->setPixmap(imgPager);
        imgPhone[i]->setVisible(Module1::state().ShowWirelessIcons);
        SetTag(imgPhone[i], wireless);
    } else {
        imgPhone[i]->hide();
        if (clearPhoneTag) SetTag(imgPhone[i], QString());
    }
    SetTag(BuddyFrame[i], r(BuddyRecord::Email));
}

QVector<ZorEngine::KeptQueue> ZorEngine::takeQueues() {
    QVector<KeptQueue> kept;
    for (int i = 0; i < nBuddys(); ++i) {
        const QString queue = Tag(BuddyStat[i]);
        if (!queue.isEmpty())
            kept.append({Tag(BuddyFrame[i]), queue, BuddyStat[i]->toolTip(), lblAppInd[i]->toolTip()});
    }
    for (QLabel* stat : BuddyStat)
        if (!Tag(stat).isEmpty()) SetTag(stat, QString());
    return kept;
}

void ZorEngine::restoreQueues(const QVector<KeptQueue>& kept) {
    for (const KeptQueue& q : kept) {
        const int i = buddyRowOfKey(q.key, Qt::CaseSensitive);
        if (i < 0) continue;
        SetTag(BuddyStat[i], q.queue);
        BuddyStat[i]->setToolTip(q.statTip);
        lblAppInd[i]->setToolTip(q.indTip);
    }
}

void ZorEngine::showWirelessPictures() {
    if (!HasWirelessDelivery()) return;
    const bool show = Module1::state().ShowWirelessIcons;
    for (QLabel* phone : imgPhone) {
        if (!show) {
            phone->hide();
        } else if (!Tag(phone).isEmpty()) {
            phone->show();
            phone->setToolTip(QStringLiteral("Send IM to Wireless"));
        }
    }
}

// ---------------------------------------------------------------- sort and move

void ZorEngine::SortBuddyGroups() {
    const Module1::State& m = Module1::state();
    const int n = nBuddys();
    if (m.EngineStopped || MyStatus() == AWAY || MyStatus() == DND || n == 0) return;

    const QVector<KeptQueue> kept = takeQueues();
    // Each group as the last arrangement counted it, by caption; equal captions keep their order.
    struct Item {
        QString caption, record;
    };
    int from = 0;
    for (const int count : {m.OnlineCount, m.OfflineCount, m.WaitingCount}) {
        const int to = std::min(n, from + std::max(0, count));
        QVector<Item> items;
        items.reserve(to - from);
        for (int i = from; i < to; ++i) items.append({Buddy[i]->text(), Tag(Buddy[i])});
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.caption.compare(b.caption, Qt::CaseInsensitive) < 0;
        });
        for (int i = from; i < to; ++i) {
            Buddy[i]->setText(items[i - from].caption);
            SetTag(Buddy[i], items[i - from].record);
        }
        from = to;
    }
    for (int i = 0; i < n; ++i) {
        const BuddyRecord r(Tag(Buddy[i]));
        SetTag(imgPhone[i], r(BuddyRecord::WirelessEmail));
        showRowDetails(i, false);
        showIgnored(i);
        // The row whose key was just set from this record.
        showStatePicture(i, r.view(BuddyRecord::State), r);
    }
    restoreQueues(kept);
    for (int i = 0; i < n; ++i)
        if (Tag(Buddy[i]).startsWith(u"AVAIL") && !Tag(BuddyStat[i]).isEmpty()) MoveBuddyToTopOfList(i);
    SaveBuddys();
}

void ZorEngine::MoveBuddyToTopOfList(int BuddyNo) {
    const Module1::State& m = Module1::state();
    // The row number may come from a host or from before a wait: only a row of the list moves.
    if ((m.OnlineCount <= 0 && m.OfflineCount <= 0) || BuddyNo <= 0 || BuddyNo >= nBuddys()) return;
    const QString moving = Tag(Buddy[BuddyNo]);
    const bool avail = moving.startsWith(u"AVAIL");
    if (!avail && !moving.startsWith(u"OFFLINE")) return;   // away, busy and waiting contacts stay put
    int target = -1;
    for (int i = 0; i < BuddyNo && target < 0; ++i) {
        const QString record = Tag(Buddy[i]);
        const bool free = Tag(BuddyStat[i]).isEmpty();
        if (avail ? (!record.startsWith(u"AVAIL") || free) : (record.startsWith(u"OFFLINE") && free)) target = i;
    }
    if (target < 0) return;

    auto swapTags = [](QObject* a, QObject* b) {
        const QString t = Tag(a);
        SetTag(a, Tag(b));
        SetTag(b, t);
    };
    const int a = target, b = BuddyNo;
    swapTags(BuddyStat[a], BuddyStat[b]);
    const QPixmap stat = BuddyStat[a]->pixmap();
    BuddyStat[a]->setPixmap(BuddyStat[b]->pixmap());
    BuddyStat[b]->setPixmap(stat);
    swapTags(Buddy[a], Buddy[b]);
    const QString caption = Buddy[a]->text();
    Buddy[a]->setText(Buddy[b]->text());
    Buddy[b]->setText(caption);
    swapTags(BuddyFrame[a], BuddyFrame[b]);
    const QString tip = BuddyStat[a]->toolTip();
    BuddyStat[a]->setToolTip(BuddyStat[b]->toolTip());
    BuddyStat[b]->setToolTip(tip);
    swapTags(imgPhone[a], imgPhone[b]);
    const QPixmap phone = imgPhone[a]->pixmap();
    imgPhone[a]->setPixmap(imgPhone[b]->pixmap());
    imgPhone[b]->setPixmap(phone);
    const bool phoneShown = !imgPhone[a]->isHidden();
    imgPhone[a]->setVisible(!imgPhone[b]->isHidden());
    imgPhone[b]->setVisible(phoneShown);
    for (const int k : {a, b}) {
        lblAppInd[k]->hide();
        lblAppInd[k]->setToolTip(BuddyStat[k]->toolTip());
        showIgnored(k);
    }
    showWirelessPictures();
    SaveBuddys();
}

void ZorEngine::SetBuddyIcon(const QString& state, const QString& email) {
    const int i = buddyRowOfKey(email, Qt::CaseSensitive);
    if (i >= 0) showStatePicture(i, state, BuddyRecord(Tag(Buddy[i])));
}

void ZorEngine::showStatePicture(int i, QStringView state, const BuddyRecord& r) {
    if (state == u"AVAIL") {
        BuddyStat[i]->setPixmap(BuddyOnlineImage);
        if (!r.view(BuddyRecord::WirelessEmail).isEmpty() && HasWirelessDelivery()) imgPhone[i]->setPixmap(imgPager);
        if (r.view(BuddyRecord::IPAddress) == u"ZORFIRE_ONCELL") BuddyStat[i]->setPixmap(WFOnlineImage);
    } else if (state == u"AWAY") {
        BuddyStat[i]->setPixmap(AwayImage);
    } else if (state == u"DND") {
        BuddyStat[i]->setPixmap(DNDImage);
    } else if (state == u"OFFLINE") {
        BuddyStat[i]->setPixmap(BuddyOffLineImage);
    }
}
