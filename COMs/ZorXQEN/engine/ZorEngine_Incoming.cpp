// What arrives for the member: messages from contacts, wireless messages, messages from senders not on the
// list, system messages and web visitors' requests; who is ignored or answered automatically, whether an
// arrival shows at once or waits in its queue, and which sound plays.
#include <QDateTime>
#include <QLabel>
#include <QTimer>

#include "AddressMarkers.h"
#include "BuddyRecord.h"
#include "Module1.h"
#include "PendingItem.h"
#include "ZorEngine.h"
#include "ZorXQENWindows.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Sound.h"

namespace {

// The shortest time between two automatic answers to the same sender: five minutes in
// milliseconds.
constexpr qint64 AutoReplyGapMs = 5 * 60 * 1000;
// The most senders remembered for that gap, which bounds the table however many addresses write
// in.
constexpr int MaxRepliedSenders = 1000;

QString incomingSetting(const QString& key) { return platform::settings().get("ZorXKLD", "Settings", key); }

}  // namespace

// The connections must stay direct. The message signals pass QStringView, which owns no text, so a
// queued delivery could read it after the receiver's line has gone. The slots copy the text before
// they use it.
void ZorEngine::WireIncoming() {
    clsFromZorSock* r = ZorReceiver;
    connect(r, &clsFromZorSock::RcvdMessageFromBuddy, this, &ZorEngine::ZorReceiver_RcvdMessageFromBuddy);
    connect(r, &clsFromZorSock::RcvdWirelessMessageFromBuddy, this,
            &ZorEngine::ZorReceiver_RcvdWirelessMessageFromBuddy);
    connect(r, &clsFromZorSock::RcvdMessageFromAnonymous, this, &ZorEngine::ZorReceiver_RcvdMessageFromAnonymous);
    connect(r, &clsFromZorSock::RcvdMsgFromSystem, this, &ZorEngine::ZorReceiver_RcvdMsgFromSystem);
    connect(r, &clsFromZorSock::RcvdWebIMRequest, this, &ZorEngine::ZorReceiver_RcvdWebIMRequest);
    connect(r, &clsFromZorSock::RcvdShowSendMsgForm, this, &ZorEngine::ZorReceiver_RcvdShowSendMsgForm);
    connect(r, &clsFromZorSock::RcvdZorStrings, this, &ZorEngine::ZorReceiver_RcvdZorStrings);
    connect(r, &clsFromZorSock::RcvdMsgBox, this, &ZorEngine::ZorReceiver_RcvdMsgBox);
    connect(r, &clsFromZorSock::RcvdTextMsgFromSystem, this, &ZorEngine::ZorReceiver_RcvdTextMsgFromSystem);
    connect(r, &clsFromZorSock::RcvdBCast, this, &ZorEngine::ZorReceiver_RcvdBCast);
}

// Reads the stored log-on time afresh on each call. The callers use it to hold back windows just
// after a log-on.
int ZorEngine::SecondsSinceLogOn(int missing) const {
    // Stored on the 24-hour clock with a two-digit year.
    QDateTime at = QDateTime::fromString(incomingSetting("LastLogonTime"), "MM/dd/yy HH:mm:ss");
    // An absent or unreadable time gives the value the caller chose for that case.
    if (!at.isValid()) return missing;
    // Qt reads a two-digit year as 19yy: "03/05/24 14:00:00" becomes 1924, is below 2000, and is
    // moved to 2024.
    if (at.date().year() < 2000) at = at.addYears(100);
    // Negative when the stored time lies ahead of the clock. The callers' "at least 20 seconds"
    // tests then fail, as they do right after a log-on.
    return int(at.secsTo(platform::clock().now()));
}

// Asking has an effect: a true answer also records the time and starts the sender's gap. Callers
// must therefore test it last, after every other condition for an answer, or a reply that is never
// sent would block the next one.
bool ZorEngine::MayReplyAutomatically(const QString& sender) {
    // Two members who ignore each other, or are both away, would otherwise answer each other's answers forever.
    const qint64 now = platform::clock().elapsedMs();
    // Lower case, so one address written in different letter cases shares a single gap.
    const QString key = sender.toLower();
    const auto it = lastAutoReply_.constFind(key);
    // After 4 minutes 59 seconds the answer is still no; at exactly five minutes it is yes again.
    if (it != lastAutoReply_.cend() && now - it.value() < AutoReplyGapMs) return false;
    // Expired entries are cleared only when the table is full, which spares a walk through it on
    // each arrival.
    if (lastAutoReply_.size() >= MaxRepliedSenders)
        lastAutoReply_.removeIf([now](const auto& e) { return now - e.value() >= AutoReplyGapMs; });
    // All 1000 remembered senders are still within their gap, so a new one gets no answer and the
    // table does not grow.
    if (lastAutoReply_.size() >= MaxRepliedSenders) return false;
    lastAutoReply_.insert(key, now);
    return true;
}

// Counts the message form as well as each conversation slot that holds an address. While either is
// in use, arrivals that would pop up are queued instead.
bool ZorEngine::MsgWindowOpen() {
    if (windows().IsOpen(ZorXQENWindows::Kind::MsgForm)) return true;
    for (const QString& s : messageSlots_.MSendEmails)
        if (!s.isEmpty()) return true;
    return false;
}

void ZorEngine::arrivalMovesRow(const QString& email) {
    const int row = contacts_.FindBuddy(email);
    if (row < 0) return;
    // A burst of arrivals saves the list once.
    deferSaves_ = true;
    MoveBuddyToTopOfList(row);
    deferSaves_ = false;
    // Looked up again because the move has changed the row's number.
    const int now = contacts_.FindBuddy(email);
    // A contact who has just written while the list still has them OFFLINE is probably recorded
    // wrongly, so their information is asked for again.
    if (now >= 0 && contacts_.at(now).record.view(BuddyRecord::State) == u"OFFLINE") askBuddyInfo(email);
}

void ZorEngine::ZorReceiver_RcvdMessageFromBuddy(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                                 QStringView SendersLastName, QStringView SendersLocalDateOfSend,
                                                 QStringView SendersLocalTimeofSend, QStringView SendersMessage,
                                                 QStringView SendersGoToURL, QStringView SendersNickName) {
    // The first matching case below takes the message, so their order is the rule: open
    // conversation, stranger, ring, ignored contact, own AWAY or DND, hidden host, contact without
    // pop-up, and last the window itself.
    const QString email = SendersEmailAddress.toString(), first = SendersFirstName.toString(),
                  last = SendersLastName.toString(), date = SendersLocalDateOfSend.toString(),
                  time = SendersLocalTimeofSend.toString(), text = SendersMessage.toString(),
                  url = SendersGoToURL.toString();
    QString nick = SendersNickName.toString();
    int row = contacts_.FindBuddy(email);
    // A number that is not on the list is handled as an unknown sender. For a listed one the nick
    // is replaced by the caption of its row.
    if (Module1::IsICQNumber(email)) {
        if (row < 0) {
            ZorReceiver_RcvdMessageFromAnonymous(SendersEmailAddress, SendersFirstName, SendersLastName,
                                                 SendersLocalDateOfSend, SendersLocalTimeofSend, SendersMessage,
                                                 SendersGoToURL, SendersNickName);
            return;
        }
        nick = Buddy[row]->text();
    }
    setLastIncomingSenderName(nick.isEmpty() ? email : nick);
    const QString item = PendingItem::Make({"BUDDYMSG", email, first, last, date, time, text, url, nick});
    const bool ring = url == u"INCOMING_RING";
    // An open conversation takes the message whatever the member's own presence is. The return
    // skips the automatic answer, the queue and the row's move below. A ring does not take this
    // way, as it has its own handling.
    if (UseMultiSendWindow() && IsMSendOpen(email) > 0 && !ring) {
        ShowPendingItem(item);
        if (profile().conversationArrivalRaisesEvent)
            emit RcvdMessageFromBuddy(email, first, last, date, time, text, url, nick);
        return;
    }
    if (row < 0) {
        // A stranger's ring is a message like any other.
        ZorReceiver_RcvdMessageFromAnonymous(SendersEmailAddress, SendersFirstName, SendersLastName,
                                             SendersLocalDateOfSend, SendersLocalTimeofSend, SendersMessage,
                                             ring ? QStringView() : SendersGoToURL, SendersNickName);
        return;
    }
    // A copy, not a reference into the list: slots run by the signal below could reorder or change
    // the contacts while r is still needed.
    const BuddyRecord r = contacts_.at(row).record;
    const bool contactAvail = r.view(BuddyRecord::State) == u"AVAIL";
    const Presence own = ZorSocketSend().MyStatus();
    // A ring gets through only from a contact who is not ignored and while the member is neither
    // AWAY nor DND. It then returns, so nothing is queued for it.
    if (ring && r(BuddyRecord::Ignore).toUpper() != u"TRUE" && own != AWAY && own != DND) {
        RingArrived(email, nick, text);
        return;
    }
    // A ring that may not ring is kept as a message, without its mark.
    const QString kept = ring ? PendingItem::Make({"BUDDYMSG", email, first, last, date, time, text, "", nick}) : item;
    // Raised before the ignore test, so listeners hear of an ignored contact's message too. For a
    // ring that was held back the url is empty, as in the kept item.
    emit RcvdMessageFromBuddy(email, first, last, date, time, text, ring ? QString() : url, nick);
    if (r(BuddyRecord::Ignore).toUpper() == u"TRUE") {
        // An ignored contact's message is neither shown nor queued. The contact's own IgnoreMsg
        // goes back, but only if they are AVAIL and the gap has passed.
        if (contactAvail && MayReplyAutomatically(email))
            ZorSocketSend().SendBuddyMessageDirect(email, r(BuddyRecord::IgnoreMsg), QString(), QString());
    } else if (own == AWAY || own == DND) {
        // The message waits in any case; the settings below decide only whether an answer goes
        // out.
        QueuePendingItem(kept, email);
        if (contactAvail && settings_.EnableAutoResp && MayReplyAutomatically(email))
            ZorSocketSend().SendBuddyMessageDirect(email, own == AWAY ? settings_.AwayMsg : settings_.DNDMsg, QString(),
                                                   QString());
    } else if (HostHidden()) {
        // With the host hidden the contact's sound plays without a look at PlayMsgSound, unlike
        // the pop-up case below.
        platform::PlayWave(r(BuddyRecord::MsgSoundFile));
        QueuePendingItem(kept, email);
    } else if (r(BuddyRecord::POPUp).toUpper() != u"TRUE") {
        QueuePendingItem(kept, email);
    } else {
        if (r(BuddyRecord::PlayMsgSound).toUpper() == u"TRUE") platform::PlayWave(r(BuddyRecord::MsgSoundFile));
        // The window opens only if no incoming window and no conversation is open and the log-on
        // is at least 20 seconds old. A message 12 seconds after log-on is queued; one after 25
        // seconds may show at once.
        if (!windows().IsOpen(ZorXQENWindows::Kind::IncomingMsgForm) && !MsgWindowOpen() &&
            SecondsSinceLogOn() >= 20)
            ShowPendingItem(kept);
        else
            QueuePendingItem(kept, email);
    }
    // Reached from each case of the chain above, so an ignored contact's row moves as well.
    arrivalMovesRow(email);
}

void ZorEngine::ZorReceiver_RcvdWirelessMessageFromBuddy(
    QStringView SendersEmailAddress, QStringView SendersFirstName, QStringView SendersLastName,
    QStringView SendersLocalDateOfSend, QStringView SendersLocalTimeofSend, QStringView SendersMessage,
    QStringView SendersGoToURL, QStringView SendersNickName, QStringView ReplyToAddress) {
    // Dropped without a trace unless both the edition and the member's wireless delivery allow it.
    if (!profile().receivesWirelessMessages || !HasWirelessDelivery()) return;
    QString text = SendersMessage.toString();
    // Character 6 in the text becomes a line break, before either the item or the signal is made
    // from it.
    text.replace(QChar(6), QStringLiteral("\r\n"));
    const QString email = SendersEmailAddress.toString(), url = SendersGoToURL.toString();
    const int row = contacts_.FindBuddy(email);
    if (row < 0) {
        // anonymousArrival chooses the item's kind by how the address begins, so the prefix marks
        // the sender as wireless: a url field of "abc" is passed on as "[Wireless] abc".
        const QString from = email.toLower().contains(u"[email]") ? email : "[Wireless] " + url;
        anonymousArrival(from, SendersFirstName.toString(), SendersLastName.toString(),
                         SendersLocalDateOfSend.toString(), SendersLocalTimeofSend.toString(), text, url,
                         SendersNickName.toString());
        return;
    }
    const QString first = SendersFirstName.toString(), last = SendersLastName.toString(),
                  date = SendersLocalDateOfSend.toString(), time = SendersLocalTimeofSend.toString(),
                  nick = SendersNickName.toString();
    // The same order as an ordinary message, with the reply address added after the nick.
    const QString item = PendingItem::Make(
        {"BUDDYMSGWLS", email, first, last, date, time, text, url, nick, ReplyToAddress.toString()});
    emit RcvdMessageFromBuddy(email, first, last, date, time, text, url, nick);
    setLastIncomingSenderName(nick.isEmpty() ? email : nick);
    const BuddyRecord r = contacts_.at(row).record;
    const Presence own = ZorSocketSend().MyStatus();
    if (own == AWAY || own == DND) {
        QueuePendingItem(item, email);
        // The answer goes to the wireless address the contact's record holds, never to one the sender names.
        const QString to = r(BuddyRecord::WirelessEmail).trimmed();
        // The gap is kept under the contact's list address, not the wireless one, so an answer to
        // an ordinary message also holds back one to a wireless message for five minutes, and the
        // other way round.
        if (r.view(BuddyRecord::State) == u"AVAIL" && settings_.EnableAutoResp && !to.isEmpty() &&
            MayReplyAutomatically(email))
            ZorSocketSend().SendBuddyMessageToWireless(to, own == AWAY ? settings_.AwayMsg : settings_.DNDMsg,
                                                       QString(), nick, QString());
    } else if (HostHidden() || r(BuddyRecord::POPUp).toUpper() != u"TRUE") {
        QueuePendingItem(item, email);
    } else {
        if (r(BuddyRecord::PlayMsgSound).toUpper() == u"TRUE") platform::PlayWave(r(BuddyRecord::MsgSoundFile));
        if (!windows().IsOpen(ZorXQENWindows::Kind::IncomingMsgForm) && !MsgWindowOpen() &&
            SecondsSinceLogOn() >= 20)
            ShowPendingItem(item);
        else
            QueuePendingItem(item, email);
    }
    arrivalMovesRow(email);
    // Done last, when the item has been placed and the row moved, so that an open message form
    // ends up with the focus.
    if (windows().IsOpen(ZorXQENWindows::Kind::MsgForm)) windows().FocusMsgForm();
}

void ZorEngine::ZorReceiver_RcvdMessageFromAnonymous(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                                     QStringView SendersLastName, QStringView SendersDateOfSend,
                                                     QStringView SendersTimeofSend, QStringView SendersMessage,
                                                     QStringView SendersGoToURL, QStringView SendersNickName) {
    // Only turns the views into strings; unlisted wireless senders join the same path in
    // anonymousArrival.
    anonymousArrival(SendersEmailAddress.toString(), SendersFirstName.toString(), SendersLastName.toString(),
                     SendersDateOfSend.toString(), SendersTimeofSend.toString(), SendersMessage.toString(),
                     SendersGoToURL.toString(), SendersNickName.toString());
}

void ZorEngine::anonymousArrival(const QString& email, const QString& first, const QString& last,
                                 const QString& date, const QString& time, const QString& text, const QString& url,
                                 const QString& nick) {
    setLastIncomingSenderName("Unknown: " + (nick.isEmpty() ? email : nick));
    QString item;
    // Here the address also takes the place of the first name, which is not passed on in the item.
    if (email.startsWith(u"[Email]"))
        item = PendingItem::Make({"BUDDYMSGWLS", email, email, last, date, time, text, url, nick});
    else if (email.startsWith(u"[Wireless]"))
        item = PendingItem::Make({"BUDDYMSGWLS", email, first, last, date, time, text, url, nick});
    else
        item = PendingItem::Make({"BUDDYMSG", email, first, last, date, time, text, url, nick});
    // The bar after BUDDYMSG matters, since BUDDYMSGWLS begins with the same letters and must not
    // match. Only a plain sender without a nick can get an automatic answer.
    if (item.startsWith(u"BUDDYMSG|") && nick.isEmpty() && settings_.EnableAutoResp) {
        const Presence own = ZorSocketSend().MyStatus();
        if ((own == AWAY || own == DND) && MayReplyAutomatically(email))
            ZorSocketSend().SendBuddyMessageViaServer(email, own == AWAY ? settings_.AwayMsg : settings_.DNDMsg,
                                                      QString());
    }
    // An unknown sender's message is queued rather than shown, and the sound plays whatever the
    // member's presence is. Presence matters here only for the answer above.
    platform::PlayWave(DefaultPopUpMessageSoundFile());
    placeAnonLine();
    QueueAnonItem(item, email);
    emit RcvdMessageFromAnonymous(email, first, last, date, time, text, url, nick);
    if (windows().IsOpen(ZorXQENWindows::Kind::MsgForm)) windows().FocusMsgForm();
}

void ZorEngine::ZorReceiver_RcvdMsgFromSystem(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                              QStringView SendersLastName, QStringView SendersDateOfMessage,
                                              QStringView SendersTimeofMessage, QStringView SendersMessage,
                                              QStringView SendersGoToURL) {
    const QString email = SendersEmailAddress.toString(), first = SendersFirstName.toString(),
                  last = SendersLastName.toString(), date = SendersDateOfMessage.toString(),
                  time = SendersTimeofMessage.toString(), text = SendersMessage.toString(),
                  url = SendersGoToURL.toString();
    setLastIncomingSenderName(first.isEmpty() && last.isEmpty() ? email : first + " " + last);
    // The text comes directly after the kind, ahead of the address, unlike in a contact's item.
    // Whatever reads the item relies on that order.
    const QString item = PendingItem::Make({"SYSMSG", text, email, first, last, date, time, url});
    // The wait is 30 seconds here, not 20: at 25 seconds a contact's message may already open
    // while a system message is still queued. The member's presence is not asked.
    if (!windows().IsOpen(ZorXQENWindows::Kind::IncomingMsgForm) && !MsgWindowOpen() && SecondsSinceLogOn() >= 30)
        ShowPendingItem(item);
    else
        QueueSysItem(item);
    emit RcvdMsgFromSystem(email, first, last, date, time, text, url);
    if (windows().IsOpen(ZorXQENWindows::Kind::MsgForm)) windows().FocusMsgForm();
}

void ZorEngine::ZorReceiver_RcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName) {
    setLastIncomingSenderName("Unknown: " + FromWebNickName);
    // The name stands before the address here, the reverse of the order in the signal. Requests
    // share the queue of unknown senders.
    const QString item = PendingItem::Make({"WEBREQ", FromWebNickName, FromWebNickEmail});
    platform::PlayWave(DefaultPopUpMessageSoundFile());
    placeAnonLine();
    QueueAnonItem(item, FromWebNickEmail);
    emit RcvdWebIMRequest(FromWebNickEmail, FromWebNickName);
}

void ZorEngine::ZorReceiver_RcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) {
    ShowSendMessageForm(EmailAddress, NickName, QString());
}

void ZorEngine::ZorReceiver_RcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                           const QStringList& ZorStringArray) {
    // The empty test must come first, because first() may not be called on an empty list. A KESTO
    // call handled by the engine is not passed on to listeners.
    if (profile().kestoInEngine && !ZorStringArray.isEmpty() && ZorStringArray.first() == u"KESTO") {
        KestoArrived(FromBuddyEmailAddress, FromBuddyNickName);
        return;
    }
    emit RcvdZorStrings(FromBuddyEmailAddress, FromBuddyNickName, ZorStringArray);
}

void ZorEngine::ZorReceiver_RcvdMsgBox(const QString& TheTitle, const QString& TheContent) {
    // Shown without waiting for its answer.
    ShowMsgBox("OK", TheTitle, TheContent);
}

void ZorEngine::ZorReceiver_RcvdTextMsgFromSystem(const QStringList&) {}

// Gathers the saves of one turn of the event loop: the first call sets the flag and posts a
// zero-delay shot, and further calls return until it has run. The shot is tied to this object, so
// a save still queued when the engine is destroyed is lost unless flushSave runs first.
void ZorEngine::queueSave() {
    if (saveQueued_) return;
    saveQueued_ = true;
    QTimer::singleShot(0, this, [this] { flushSave(); });
}

void ZorEngine::flushSave() {
    // Also covers an early flush: the shot that follows finds the flag clear and does nothing.
    // Three queueSave calls and one direct flushSave therefore write once.
    if (!saveQueued_) return;
    // Cleared before saving, so that a change made during the save can queue another.
    saveQueued_ = false;
    SaveBuddys();
}
