// The contact rows: the records on the control's rows, their load and save, look-ups, adding, options and
// removal; the arrangement of the rows in their three groups, the sort and the move to the top.
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

#include "EngineSettings.h"
#include "BuddyRecord.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "clsZorSocketSend.h"
#include "platform/Form.h"
#include "platform/ParseVal.h"
#include "platform/SettingsStore.h"

namespace {

constexpr int RowPitch = 255;
constexpr int RowLeft = 120;
constexpr int RowHeight = 240;

// The platform's rounding to a whole number: to nearest, halves to even.
int roundEven(double v) { return int(std::nearbyint(v)); }

bool isIgnored(const BuddyRecord& r) { return r(BuddyRecord::Ignore).toUpper() == u"TRUE"; }

}  // namespace

// ---------------------------------------------------------------- look-ups

int ZorEngine::FindBuddy(const QString& email) const { return contacts_.FindBuddy(email); }

// ---------------------------------------------------------------- load and save

void ZorEngine::GetBuddysFromRegistry() {
    contacts_.Load(platform::settings());
    if (contacts_.count() == 0) return;   // the rows stay as they were
    // Sorted before the rows are first filled, so that they are filled once, in their final order; the sort's
    // own pictures follow. The list is written once, as it stands then.
    const bool sorts = sortsNow();
    if (sorts) contacts_.SortGroups();
    arrangeRows();
    if (sorts) showSortedRows(false);
    SaveBuddys();   // a sort that did not run did not save
}

void ZorEngine::SaveBuddys() { contacts_.saveAll(platform::settings()); }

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

    if (contacts_.rowOfKey(email, Qt::CaseInsensitive) >= 0) {
        hideAnonLineFor(email);
        updateBuddyRow(state, email, first, last, WhichNet);
        return;
    }
    if (contacts_.isFull()) {
        // The rows may change while the box is open: its answer finds each refused contact again by address,
        // and one that has come onto the list meanwhile still gets its update. A new contact stays refused.
        // One box serves every refusal while it is open, however many a server or peer sends.
        if (refusedAdds_.size() < MaxBuddys) refusedAdds_.append({state, email, first, last, WhichNet});
        showLimitBox();
        return;
    }
    hideAnonLineFor(email);

    contacts_.append(email, BuddyRecord::New(state, email, first, last, nick, DefaultPopUpMessageSoundFile(),
                                             DefaultLogonSoundFile()));
    BuddyStat[contacts_.count() - 1]->setPixmap(state == u"AUTH" ? AuthImage : BuddyOffLineImage);
    if (WhichNet.isEmpty()) askBuddyInfo(email);
    ArrangeBuddys();
    SaveBuddys();
}

void ZorEngine::showLimitBox() {
    if (limitBoxOpen_) return;
    limitBoxOpen_ = true;
    QPointer<ZorEngine> self(this);
    ShowMsgBox(QStringLiteral("OK"), QStringLiteral("Cannot Add to Contact List"),
               QStringLiteral("Cannot Add Contact To List\rYou've reached 100 Limit\r\r"
                              "Please Remove Some Contacts First"),
               [self](MsgBoxAnswer) {
                   if (!self) return;
                   self->limitBoxOpen_ = false;
                   const QList<RefusedAdd> refused = std::exchange(self->refusedAdds_, {});
                   for (const RefusedAdd& a : refused)
                       if (self->contacts_.rowOfKey(a.email, Qt::CaseInsensitive) >= 0)
                           self->updateBuddyRow(a.state, a.email, a.first, a.last, a.WhichNet);
               });
}

void ZorEngine::updateBuddyRow(const QString& state, const QString& email, const QString& first,
                               const QString& last, const QString& WhichNet) {
    const int i = contacts_.rowOfKey(email, Qt::CaseInsensitive);
    if (i < 0) return;
    const ContactList::Contact& c = contacts_.at(i);
    // A request for authorisation never takes a contact on the list back to waiting.
    if (state == u"AUTH" && c.record.view(BuddyRecord::State) != u"AUTH") return;
    // The caption the member or the server gave wins over the nick given here.
    contacts_.setRecord(i, c.record.Updated(state, email, first, last, c.caption));
    SaveBuddys();
    if (WhichNet.isEmpty() && state != u"AUTH") askBuddyInfo(email);
}

void ZorEngine::askBuddyInfo(const QString& email) {
    clsZorSocketSend link;   // a facade onto the process's one link
    link.GetBuddyInfo(email);
}

void ZorEngine::hideAnonLineFor(const QString& email) {
    if (frameAnon && lblAnon->text() == email && contacts_.AnonQueue.isEmpty()) frameAnon->hide();
}

void ZorEngine::SetBuddyProperties(const QString& BuddyEmailAddress, const QString& Ignore,
                                   const QString& IgnoreMsg, const QString& POPUp, const QString& PlayMsgSound,
                                   const QString& MsgSoundFile, const QString& PlayLogOnSound,
                                   const QString& LogOnSound, const QString& PagingProviderNameHOLD,
                                   const QString& PagingProviderURLHOLD, const QString& PagerIDHOLD,
                                   const QString& TheAppName, const QString& TheDeveloperName) {
    const int i = contacts_.rowOfKey(BuddyEmailAddress, Qt::CaseSensitive);
    if (i < 0) return;
    QStringList fields = contacts_.at(i).record.range(1, BuddyRecord::MaxFields);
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
    contacts_.setRecord(i, BuddyRecord::Join(fields, 3));
    showIgnored(i);
}

void ZorEngine::RemoveBuddyRow(const QString& email) {
    const int removed = contacts_.FindBuddy(email);
    contacts_.MenuBuddyIndex = removed;
    if (removed < 0) return;
    // The removed contact's pending items go with it.
    contacts_.removeAt(removed);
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
    arrangeRows();
    SaveBuddys();
}

void ZorEngine::arrangeRows() {
    createListControls();
    contacts_.Arrange();
    const int n = contacts_.count();
    const int online = contacts_.OnlineCount(), offline = contacts_.OfflineCount(),
              waiting = contacts_.WaitingCount();

    // Refill the rows, group by group.
    for (int i = 0; i < n; ++i) {
        const ContactList::Contact& c = contacts_.at(i);
        const bool isOnline = i < online;
        const quint32 colour = isOnline             ? BuddyOnlineForeColor()
                               : i < online + offline ? BuddyOffLineForeColor()
                                                      : BuddyWaitingForeColor();
        const QColor col = platform::oleColor(colour);
        Buddy[i]->setText(c.caption);
        BuddyStat[i]->setPixmap(groupPicture(c.record));
        Buddy[i]->setForeColor(col);
        lblAppInd[i]->setForeColor(col);
        lblAppInd[i]->hide();
        showIgnored(i);
        if (profile().phoneIconsOnRows && isOnline && HasZorVoiceIncluded())
            imgPhone[i]->setPixmap(c.record.view(BuddyRecord::State) == u"AVAIL" ? imgPhoneAvail : imgPhoneDND);
    }

    // Heights, then the scroll bar and the positions; an empty list keeps its dividers and bar as they were.
    EnclosureHeight_ = ScaleHeight_ + 300 - ((ShowControlButtons() ? 3850 : 3435) - 2220) - AddlClearance();
    const TwipRect window = Twips(EnclosureFrame);
    PlaceTwips(EnclosureFrame, window.Left, window.Top, window.Width, EnclosureHeight_);
    const int bigHeight = BigFrameHeight(online, offline, waiting);
    const TwipRect big = Twips(BigFrame);
    PlaceTwips(BigFrame, big.Left, big.Top, big.Width, bigHeight);
    if (n != 0) {
        applyScrollRange(bigHeight);
        const BuddyPositions p = BuddyListPositions(online, offline, waiting);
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

    for (int k = 0; k < n; ++k) showRowDetails(k);

    if (profile().phoneIconsOnRows && HasWirelessDelivery()) {
        showWirelessPictures();
        SortBuddyGroups();
    }
}

const QPixmap& ZorEngine::groupPicture(const BuddyRecord& r) const {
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
    const bool ignored = i < contacts_.count() && isIgnored(contacts_.at(i).record);
    if (font.strikeOut() == ignored) return;
    font.setStrikeOut(ignored);
    Buddy[i]->setFont(font);
}

bool ZorEngine::showsPager(int i) const {
    return profile().phoneIconsOnRows && i < contacts_.count() && HasWirelessDelivery() &&
           !contacts_.at(i).record.view(BuddyRecord::WirelessEmail).isEmpty();
}

// A row's tips and pager picture from its contact's record.
void ZorEngine::showRowDetails(int i) {
    const BuddyRecord& r = contacts_.at(i).record;
    lblAppInd[i]->hide();
    BuddyStat[i]->setToolTip(r(BuddyRecord::AppName));
    // The mark is for contacts on this very application.
    const bool sameApp = r.view(BuddyRecord::AppName) == AppName() && r.view(BuddyRecord::DeveloperName) == DeveloperName();
    lblAppInd[i]->setToolTip(sameApp ? r(BuddyRecord::AppName) : QString());
    if (showsPager(i)) {
        imgPhone[i]->setPixmap(imgPager);
        imgPhone[i]->setVisible(settings_.ShowWirelessIcons);
    } else {
        imgPhone[i]->hide();
    }
}

void ZorEngine::showWirelessPictures() {
    if (!HasWirelessDelivery()) return;
    const bool show = settings_.ShowWirelessIcons;
    for (int i = 0; i < imgPhone.size(); ++i) {
        ContactRow::Part* phone = imgPhone[i];
        if (!show) {
            phone->hide();
        } else if (showsPager(i)) {
            phone->show();
            phone->setToolTip(QStringLiteral("Send IM to Wireless"));
        }
    }
}

// ---------------------------------------------------------------- sort and move

bool ZorEngine::sortsNow() const {
    return !session_.EngineStopped && MyStatus() != AWAY && MyStatus() != DND && contacts_.count() != 0;
}

void ZorEngine::SortBuddyGroups() {
    if (!sortsNow()) return;
    contacts_.SortGroups();
    showSortedRows(true);
}

void ZorEngine::showSortedRows(bool refill) {
    const int n = contacts_.count();
    for (int i = 0; i < n; ++i) {
        const ContactList::Contact& c = contacts_.at(i);
        if (refill) {
            Buddy[i]->setText(c.caption);
            showRowDetails(i);
            showIgnored(i);
        }
        showStatePicture(i, c.record.view(BuddyRecord::State), c.record);
    }
    for (int i = 0; i < n; ++i) {
        const ContactList::Contact& c = contacts_.at(i);
        if (c.record.text().startsWith(u"AVAIL") && !c.queue.isEmpty()) MoveBuddyToTopOfList(i);
    }
    SaveBuddys();
}

void ZorEngine::MoveBuddyToTopOfList(int BuddyNo) {
    // The row number may come from a host or from before a wait: only a row of the list moves.
    if ((contacts_.OnlineCount() <= 0 && contacts_.OfflineCount() <= 0) || BuddyNo <= 0 ||
        BuddyNo >= contacts_.count())
        return;
    const QString& moving = contacts_.at(BuddyNo).record.text();
    const bool avail = moving.startsWith(u"AVAIL");
    if (!avail && !moving.startsWith(u"OFFLINE")) return;   // away, busy and waiting contacts stay put
    int target = -1;
    for (int i = 0; i < BuddyNo && target < 0; ++i) {
        const ContactList::Contact& c = contacts_.at(i);
        const QString& record = c.record.text();
        const bool free = c.queue.isEmpty();
        if (avail ? (!record.startsWith(u"AVAIL") || free) : (record.startsWith(u"OFFLINE") && free)) target = i;
    }
    if (target < 0) return;

    const int a = target, b = BuddyNo;
    contacts_.swapRows(a, b);
    // The rows show what their contacts brought with them.
    const QPixmap stat = BuddyStat[a]->pixmap();
    BuddyStat[a]->setPixmap(BuddyStat[b]->pixmap());
    BuddyStat[b]->setPixmap(stat);
    const QString caption = Buddy[a]->text();
    Buddy[a]->setText(Buddy[b]->text());
    Buddy[b]->setText(caption);
    const QString tip = BuddyStat[a]->toolTip();
    BuddyStat[a]->setToolTip(BuddyStat[b]->toolTip());
    BuddyStat[b]->setToolTip(tip);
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
    if (profile().phoneIconsOnRows) showWirelessPictures();
    if (deferSaves_) queueSave();
    else SaveBuddys();
}

void ZorEngine::SetBuddyIcon(const QString& state, const QString& email) {
    const int i = contacts_.rowOfKey(email, Qt::CaseSensitive);
    if (i >= 0) showStatePicture(i, state, contacts_.at(i).record);
}

void ZorEngine::showStatePicture(int i, QStringView state, const BuddyRecord& r) {
    if (state == u"AVAIL") {
        BuddyStat[i]->setPixmap(BuddyOnlineImage);
        if (showsPager(i)) imgPhone[i]->setPixmap(imgPager);
        if (r.view(BuddyRecord::IPAddress) == u"ZORFIRE_ONCELL") BuddyStat[i]->setPixmap(WFOnlineImage);
    } else if (state == u"AWAY") {
        BuddyStat[i]->setPixmap(AwayImage);
    } else if (state == u"DND") {
        BuddyStat[i]->setPixmap(DNDImage);
    } else if (state == u"OFFLINE") {
        BuddyStat[i]->setPixmap(BuddyOffLineImage);
    }
}
