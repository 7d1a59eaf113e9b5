// Items that wait for the member: the queues of the contacts, the anonymous line, the system and the
// broadcasts; the item shown from a queue; the double-clicks that take the first item; the half-second blink
// of every place that holds something, with the tray picture and the tray notice.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "AddressMarkers.h"
#include "PendingItem.h"
#include "ZorEngine.h"
#include "ZorXQENWindows.h"
#include "clsZorSocketSend.h"
#include "platform/Timer.h"

namespace {

QPixmap drawn(const QColor& fill, const QColor& mark) {
    // A new pixmap has undefined contents, so it is made transparent before painting. The
    // half-pixel offsets centre the one-pixel outline on whole pixels: the box runs from 1.5 to
    // 14.5 across and from 3.5 to 12.5 down.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(fill);
    g.setPen(mark);
    g.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 2, 2);
    return p;
}

// The name an authorisation item shows: its nick, else first and last name, else the address.
QString displayName(const QStringList& it) {
    using PendingItem::Field;
    if (!Field(it, 3).isEmpty()) return Field(it, 3);
    // One of the two names is enough, and trimming removes the joining space: an empty first name
    // with the last name Lee gives "Lee", not " Lee".
    if (!Field(it, 4).isEmpty() || !Field(it, 5).isEmpty()) return (Field(it, 4) + ' ' + Field(it, 5)).trimmed();
    return Field(it, 2);
}

}  // namespace

// Call this once, before the first tick. A second connection would run the tick handler twice per
// timeout, and the second run would flip every picture back.
void ZorEngine::WirePending() {
    // Our own broadcast and blank pictures; they are told apart by identity, so each is drawn once.
    imgB1 = drawn(QColor(255, 200, 0), Qt::darkRed);
    imgB2 = drawn(QColor(255, 90, 0), Qt::darkRed);
    NoImage = QPixmap(16, 16);
    NoImage.fill(Qt::transparent);
    connect(&PendMsgTimer, &platform::Timer::timeout, this, &ZorEngine::PendMsgTimer_Timer);
}

bool ZorEngine::HostHidden() const {
    // A minimised window still counts as visible in Qt, so it needs its own test.
    const QWidget* host = window();
    return !host->isVisible() || host->isMinimized();
}

// incomingEmail_ keeps the last address after the form closes; the open check keeps that stale
// value from reaching callers.
QString ZorEngine::IncomingMsgFormEmail() {
    return windows().IsOpen(ZorXQENWindows::Kind::IncomingMsgForm) ? incomingEmail_ : QString();
}

// ---------------------------------------------------------------- the writers

void ZorEngine::QueuePendingItem(const QString& item, const QString& sender) {
    // With no room left the item is dropped silently: no information request goes out and the
    // timer is not started.
    if (!contacts_.hasRoomForPending()) return;
    const int row = contacts_.FindBuddy(sender);
    if (row >= 0) {
        // The queue is changed as a copy and handed back through setQueue, the way every change to
        // a contact's queue is made here.
        QStringList q = contacts_.at(row).queue;
        q << item;
        contacts_.setQueue(row, q);
    } else {
        appendAnon(item, sender);
    }
    askBuddyInfo(sender);
    PendMsgTimer.start();
}

// Unlike QueuePendingItem, this does not search the contacts: the item goes to the anonymous line
// even if the caption names a contact.
void ZorEngine::QueueAnonItem(const QString& item, const QString& caption) {
    if (!contacts_.hasRoomForPending()) return;
    appendAnon(item, caption);
    // Wireless senders and web visitors are no members the server could tell about.
    if (!caption.toLower().contains(u"<wireless>") && !AddressMarkers::IsWebVisitor(caption)) askBuddyInfo(caption);
    PendMsgTimer.start();
}

void ZorEngine::appendAnon(const QString& item, const QString& caption) {
    createListControls();
    if (profile().rowsDrag && UseBuddyDropTarget()) imgDrop->hide();
    ImgAnon->show();
    lblAnon->show();
    const bool wasEmpty = contacts_.AnonQueue.isEmpty();
    contacts_.AnonQueue << item;
    // The caption belongs to the first item in the queue, so a later arrival leaves it alone. If A
    // waits and B arrives, the line still names A; taking A's item then sets the caption from B's.
    if (wasEmpty) {
        lblAnon->setText(caption);
        // QLabel sends no signal when its text is set, so the change handler is called by hand
        // after each setText.
        lblAnon_Change();
    }
}

void ZorEngine::QueueSysItem(const QString& item) {
    // While we are away even an item marked "Y" has to wait. Otherwise a marked item is shown at
    // once, ahead of the room check, so a full queue does not stop it.
    if (ZorSocketSend().MyStatus() != AWAY) {
        const QStringList it = PendingItem::Split(item);
        // A broadcast's field 8 is its return address, never the mark that shows an item at once.
        if (PendingItem::Field(it, 1) != u"ZOR_BCAST" && PendingItem::Field(it, 8) == u"Y") {
            ShowPendingItem(item);
            return;
        }
    }
    if (!contacts_.hasRoomForPending()) return;
    contacts_.SysQueue << item;
    PendMsgTimer.start();
}

void ZorEngine::QueueBCastItem(const QString& item) {
    if (!contacts_.hasRoomForPending()) return;
    contacts_.BCastQueue << item;
    PendMsgTimer.start();
}

// ---------------------------------------------------------------- showing one item

void ZorEngine::ShowPendingItem(const QString& item) {
    using PendingItem::Field;
    // trayNotice stays silent while this flag is set; showing an item clears it so that later
    // arrivals can be announced.
    if (PopUpNotify() && HasShownTrayMsgForm()) setHasShownTrayMsgForm(false);
    // Fields count from 1 and the first is the kind, which decides what the others mean: the
    // message text is field 7 of a BUDDYMSG but field 2 of a SYSMSG. An unknown kind shows
    // nothing, and callers that took it from a queue have already removed it.
    const QStringList it = PendingItem::Split(item);
    const QString kind = Field(it, 1);
    if (kind == u"AUTHADD" || kind == u"AUTHDENY" || kind == u"AUTHACCEPT") {
        ZorXQENWindows::AuthReqFill fill;
        fill.panel = kind == u"AUTHADD" ? 1 : kind == u"AUTHDENY" ? 3 : 4;
        fill.email = Field(it, 2);
        fill.nick = Field(it, 3);
        fill.first = Field(it, 4);
        fill.last = Field(it, 5);
        fill.name = displayName(it);
        fill.date = Field(it, 6);
        fill.time = Field(it, 7);
        fill.text = Field(it, 8);
        windows().ShowAuthReqForm(fill);
    } else if (kind == u"KESTO") {
        ShowAuthAddForm(Field(it, 2), Field(it, 3));
    } else if (kind == u"BUDDYMSG") {
        if (UseMultiSendWindow() || profile().contactMessagesInConversations) {
            showMessageInConversation(it);
            return;
        }
        ZorXQENWindows::IncomingMsgFill fill;
        // A contact's message needs both names, unlike displayName: with field 9 empty, field 3
        // "Ann" and field 4 empty, the form shows the address from field 2.
        if (!Field(it, 9).isEmpty()) fill.name = Field(it, 9);
        else if (!Field(it, 3).isEmpty() && !Field(it, 4).isEmpty()) fill.name = Field(it, 3) + ' ' + Field(it, 4);
        else fill.name = Field(it, 2);
        fill.email = Field(it, 2);
        fill.emailIsAddress = fill.email.contains(u'@');
        fill.date = Field(it, 5);
        fill.time = Field(it, 6);
        fill.message = Field(it, 7);
        fill.link = Field(it, 8);
        // Remembered for the last tick of the blink, which puts the message picture on the row of
        // the contact whose message is open.
        incomingEmail_ = fill.email;
        windows().ShowIncomingMsgForm(fill);
    } else if (kind == u"BUDDYMSGWLS" && Field(it, 3).startsWith(u"[Email]")) {
        // The tag "[Email]" has seven characters; starting at 8 also skips the one character after
        // it, so "[Email] Ann" gives "Ann".
        const QString sender = Field(it, 3).mid(8);
        windows().ShowIncomingEmail(sender, Field(it, 7), Field(it, 5), Field(it, 6));
    } else if (kind == u"BUDDYMSGWLS") {
        ZorXQENWindows::IncomingMsgFill fill;
        fill.caption = "Incoming Message from " + Field(it, 3) + " " + Field(it, 4) + "'s Wireless";
        fill.msgLabel = "Message from Wireless Device :";
        fill.wirelessHint = true;
        fill.forward = false;
        fill.replyAddress = Field(it, 8);
        fill.email = Field(it, 8);
        fill.emailIsAddress = Field(it, 2).contains(u'@');
        fill.name = "<Wireless>" + Field(it, 3) + " " + Field(it, 4);
        fill.date = Field(it, 5);
        fill.time = Field(it, 6);
        fill.message = Field(it, 7);
        incomingEmail_ = fill.email;
        windows().ShowIncomingMsgForm(fill);
    } else if (kind == u"SYSMSG") {
        ZorXQENWindows::IncomingMsgFill fill;
        fill.wirelessHint = false;
        fill.reply = false;
        fill.forward = false;
        fill.name = Field(it, 4) + " " + Field(it, 5);
        fill.email = Field(it, 3);
        fill.emailIsAddress = fill.email.contains(u'@');
        fill.date = Field(it, 6);
        fill.time = Field(it, 7);
        fill.message = Field(it, 2);
        // Field 8 has two uses: "Y" is the mark to show the item at once, and other text is a
        // link.
        if (Field(it, 8) != u"Y") fill.link = Field(it, 8);
        fill.caption = "Incoming Message From " + Field(it, 3);
        incomingEmail_ = fill.email;
        windows().ShowIncomingMsgForm(fill);
    } else if (kind == u"WEBREQ") {
        windows().ShowWebReq(Field(it, 2), Field(it, 3));
    } else if (kind == u"SYSTEXT") {
        windows().ShowGenMsgBox(QString());
    } else if (kind == u"ZOR_BCAST") {
        showQueuedBCast(it);
    }
}

// ---------------------------------------------------------------- taking the first item

void ZorEngine::showFirstRowItem(int row) {
    // The shortened queue is stored before the item is shown, so code reached while showing it
    // does not find the same item still waiting.
    QStringList q = contacts_.at(row).queue;
    const QString item = q.takeFirst();
    contacts_.setQueue(row, q);
    const BuddyRecord& r = contacts_.at(row).record;
    ShowPendingItem(item);
    // The item may have changed the rows: the picture goes back on the row of the same contact.
    const int now = contacts_.FindBuddy(r(BuddyRecord::Email));
    if (now >= 0) SetBuddyIcon(contacts_.at(now).record(BuddyRecord::State), contacts_.at(now).record(BuddyRecord::Email));
}

// Takes at most one item per double-click, in the order broadcasts, system, contacts by row,
// anonymous line. Only when all are empty does it restore the host window.
void ZorEngine::TrayDblClick() {
    setHasShownTrayMsgForm(false);
    LastTrayNoticeSender.clear();
    QWidget* host = window();
    const bool forward = profile().arrivalsBringHostForward;
    if (forward) host->raise();
    // With the host in view nothing is taken from the queues here; the double-clicks on the items'
    // own places do that.
    if (!HostHidden()) return;
    const auto messagesOnlyShowsHost = [this, host] {
        if (UseTrayIconForMessagesOnly()) host->show();
    };
    if (!contacts_.BCastQueue.isEmpty()) {
        ShowPendingItem(contacts_.BCastQueue.takeFirst());
        return;
    }
    if (!contacts_.SysQueue.isEmpty()) {
        ShowPendingItem(contacts_.SysQueue.takeFirst());
        messagesOnlyShowsHost();
        return;
    }
    for (int i = 0; i < contacts_.count(); ++i) {
        if (contacts_.at(i).queue.isEmpty()) continue;
        showFirstRowItem(i);
        messagesOnlyShowsHost();
        return;
    }
    if (!contacts_.AnonQueue.isEmpty()) {
        ShowPendingItem(contacts_.AnonQueue.takeFirst());
        messagesOnlyShowsHost();
        if (!contacts_.AnonQueue.isEmpty()) {
            // The next item now heads the queue, so the line must name its sender, held in field
            // 2.
            lblAnon->setText(PendingItem::Field(PendingItem::Split(contacts_.AnonQueue.first()), 2));
            lblAnon_Change();
        }
        return;
    }
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    host->setWindowState(host->windowState() & ~Qt::WindowMinimized);
    host->show();
    if (!forward) return;
    host->raise();
    host->activateWindow();
}

void ZorEngine::ImgAnon_DblClick() {
    createListControls();
    if (!contacts_.AnonQueue.isEmpty()) {
        ShowPendingItem(contacts_.AnonQueue.takeFirst());
        if (!contacts_.AnonQueue.isEmpty()) {
            lblAnon->setText(PendingItem::Field(PendingItem::Split(contacts_.AnonQueue.first()), 2));
            lblAnon_Change();
        } else if (UseBuddyDropTarget() && !profile().dropTargetAlwaysParked) {
            imgDrop->show();
        }
        return;
    }
    // Nothing waits: the line offers a reply to whoever it names.
    const QString caption = lblAnon->text();
    if (caption.startsWith(u"[Email]")) {
        ShowSendJettoEmailForm(caption.mid(8));
    } else if (caption.contains(u'@') && !AddressMarkers::IsCustSvcAddress(caption) &&
               !caption.toLower().contains(AddressMarkers::CustSvcSuffix)) {
        ShowSendMessageForm(caption, QString(), QString());
    }
}

void ZorEngine::ImgSys_DblClick() {
    // The picture needs no reset here: if the queue is now empty, the next tick puts the presence
    // picture back.
    if (!contacts_.SysQueue.isEmpty()) ShowPendingItem(contacts_.SysQueue.takeFirst());
}

void ZorEngine::imgBCast_DblClick() {
    // The item stays queued while a broadcast window is open, and its place goes on blinking.
    if (windows().IsOpen(ZorXQENWindows::Kind::frmBCast)) return;
    if (!contacts_.BCastQueue.isEmpty()) ShowPendingItem(contacts_.BCastQueue.takeFirst());
}

void ZorEngine::AnonPicClose_Click() {
    createListControls();
    // This hides the line without emptying its queue; if something still waits, the next tick
    // shows the line again.
    frameAnon->hide();
}

void ZorEngine::lblAnon_Change() {
    createListControls();
    const QString caption = lblAnon->text();
    lblAnon->setToolTip("Message from <" + caption + ">");
    if (caption.isEmpty()) frameAnon->hide();
    // The add button is offered only for a caption that holds a plain address: one with an @, no
    // customer-service suffix and no email or wireless tag.
    btnAddAnon->setVisible(caption.contains(u'@') && !caption.toLower().contains(AddressMarkers::CustSvcSuffix) &&
                           !caption.contains(u"[Email]") && !caption.contains(u"[Wireless]"));
}

void ZorEngine::placeAnonLine() {
    createListControls();
    const TwipRect r = Twips(frameAnon);
    // In twips. With a scale height of 6000 and no added clearance, the top is 6000 + 300 - 1620 -
    // 500 = 4180 with the control buttons, or 4600 without them.
    const double top = ScaleHeight() + 300 - 1620 - AddlClearance() - (ShowControlButtons() ? 500 : 80);
    PlaceTwips(frameAnon, r.Left, top, r.Width, r.Height);
}

// ---------------------------------------------------------------- the blink

bool ZorEngine::flipTray(const QPixmap& a, const QPixmap& b) {
    // One flip a tick: two places flipping the same picture would cancel each other out.
    if (trayFlippedThisTick_) return false;
    trayFlippedThisTick_ = true;
    // A tray showing neither picture, such as a presence picture, goes to a first; later ticks
    // alternate between b and a.
    SetTrayImage(tray_.picture.cacheKey() == a.cacheKey() ? b : a);
    return true;
}

void ZorEngine::trayNotice(const QString& prefix) {
    // The remembered sender stops a notice from repeating on every tick. Senders A, A, B, A give
    // three notices; a double-click on the tray forgets the sender, so A can be announced again.
    if (!PopUpNotify() || HasShownTrayMsgForm() || LastIncomingSenderName() == LastTrayNoticeSender) return;
    windows().ShowTrayMsgForm(prefix + LastIncomingSenderName());
    LastTrayNoticeSender = LastIncomingSenderName();
    setHasShownTrayMsgForm(false);
}

void ZorEngine::PendMsgTimer_Timer() {
    createListControls();
    // Must be cleared before the first flipTray call of the tick, or the tray would stop blinking
    // after one flip.
    trayFlippedThisTick_ = false;
    const bool hidden = HostHidden();
    const bool trayAllowed = UseTrayIcon() || UseTrayIconForMessagesOnly();
    // Counts places, not items: two contacts with three items each and one system item make 3.
    // Zero is what ends the blinking.
    int count = 0;
    bool rowsPending = false;
    for (int i = 0; i < contacts_.count(); ++i) {
        if (contacts_.at(i).queue.isEmpty()) continue;
        ++count;
        rowsPending = true;
        flip(BuddyStat[i], MsgImage, MsgBlinkImage);
    }
    if (!contacts_.AnonQueue.isEmpty()) {
        frameAnon->show();
        placeAnonLine();
        ImgAnon->show();
        ++count;
        if (hidden) {
            // The first caller in a tick gets the tray, so the order of these blocks is its
            // priority: anonymous line, system, broadcasts, then contacts.
            if (trayAllowed) flipTray(MsgImage, MsgBlinkImage);
            trayNotice("You have a message from ");
        }
        flip(ImgAnon, MsgImage, MsgBlinkImage);
    }
    if (!contacts_.SysQueue.isEmpty()) {
        ++count;
        if (hidden) {
            if (trayAllowed) flipTray(imgMain16, MsgBlinkImage);
            trayNotice("You have an Alert from ");
        }
        flip(ImgSys, SysBlinkImage, NoImage);
    } else {
        // Runs on each tick without a system item, so the picture leaves its blink phase and
        // follows our presence.
        UpdateSysIcon();
    }
    const bool bcastPending = !contacts_.BCastQueue.isEmpty();
    if (bcastPending) {
        ++count;
        if (hidden && trayAllowed) flipTray(imgB1, imgB2);
        trayNotice("You have a News Alert from ");
    } else {
        PlaceTwips(frameBroadcast, ParkedTop, Twips(frameBroadcast).Top, Twips(frameBroadcast).Width,
                   Twips(frameBroadcast).Height);
        frameBroadcast->hide();
    }
    // Waiting contact messages blink this picture too. Both causes share one test because two
    // flips in a tick would cancel out.
    if (rowsPending || bcastPending) flip(imgBCast, imgB1, imgB2);
    if (rowsPending && !bcastPending && hidden && trayAllowed) {
        flipTray(MsgImage, MsgBlinkImage);
        trayNotice("You have a message from ");
    }
    if (count > 0) return;

    // Reached once, on the first tick that finds every queue empty. Blinking may have stopped on
    // either picture, so the steps below put the resting ones back.
    PendMsgTimer.stop();
    setHasShownTrayMsgForm(false);
    PlaceTwips(wbProvider, 420, Twips(wbProvider).Top, Twips(wbProvider).Width, Twips(wbProvider).Height);
    frameBroadcast->hide();
    if (ImgAnon->isVisible()) ImgAnon->setPixmap(MsgImage);
    if (UseTrayIconForMessagesOnly()) RemoveTrayIcon();
    UpdateSysIcon();
    UpdateTrayIcon();
    const QString shown = IncomingMsgFormEmail();
    if (shown.isEmpty()) return;
    for (int i = 0; i < contacts_.count(); ++i) {
        const BuddyRecord& r = contacts_.at(i).record;
        // Contacts still in an authorisation state keep their own picture.
        if (r(BuddyRecord::Email) == shown && !r.view(BuddyRecord::State).startsWith(u"AUTH"))
            BuddyStat[i]->setPixmap(MsgImage);
    }
}

void ZorEngine::UpdateSysIcon() {
    switch (MyStatus()) {
    case AVAIL: ImgSys->setPixmap(BuddyOnlineImage); break;
    case AWAY: ImgSys->setPixmap(AwayImage); break;
    case DND: ImgSys->setPixmap(DNDImage); break;
    case OFFLINE: ImgSys->setPixmap(BuddyOffLineImage); break;
    }
}

void ZorEngine::UpdateTrayIcon() {
    // A tray icon used for messages only never shows presence; the last tick of the blink removes
    // it instead.
    if (!UseTrayIcon()) return;
    switch (MyStatus()) {
    case AVAIL: SetTrayImage(BuddyOnlineImage); break;
    case AWAY: SetTrayImage(BuddyAwayImage); break;
    case DND: SetTrayImage(BuddyDNDImage); break;
    case OFFLINE: SetTrayImage(BuddyOffLineImage); break;
    }
}

