// The message windows the engine opens (one shared window, or a conversation window per address in up to 100
// slots), the sends they make with the outcome of each, and the application strings a host sends.
#include <QDateTime>
#include <QLabel>

#include "AddressMarkers.h"
#include "BuddyRecord.h"
#include "Module1.h"
#include "PendingItem.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsZorSocketSend.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

namespace {

// The first field of a message line, its text and its recipient: what a success reports as its note.
struct SentLine {
    // The three fields sit at positions 0, 1 and 10 of the split line, counted from zero. They are
    // what findOpenSend needs to tell one open send from another.
    QString word, text, to;
};
// A field that is not there comes back empty, so any note can be passed in. "ERR:Log On First" has
// no bar: all of it becomes the word, and text and recipient stay empty.
SentLine sentLine(const QString& note) {
    const QStringList it = note.split(u'|');
    return {it.value(0), it.value(1), it.value(10)};
}

// A text as the link puts it on a line, for comparing a kept text with a reported one.
QString lineText(QString text) {
    // "a|b", a carriage return, a line feed and "c" become "a¦b c". Running it on a text already
    // converted changes nothing, so findOpenSend can put both sides through it.
    text.replace(u'|', QChar(0x00A6));
    text.remove(u'\r');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

// ---------------------------------------------------------------- slots

int ZorEngine::AddMSend(const QString& address) {
    // Slots are numbered from 1 and an empty entry means a free one; 0 means that none is left.
    // Nothing here looks for an address already in the list, so callers ask IsMSendOpen first, or
    // one address would take two slots.
    QStringList& taken = messageSlots_.MSendEmails;
    for (int i = 0; i < taken.size(); ++i) {
        if (!taken[i].isEmpty()) continue;
        taken[i] = address;
        return i + 1;
    }
    return 0;
}

// Gives the slot number of the address, or 0. The empty address is turned away first because it
// would equal the first free entry and report a conversation that does not exist.
int ZorEngine::IsMSendOpen(const QString& Email) const {
    if (Email.isEmpty()) return 0;
    const QStringList& taken = messageSlots_.MSendEmails;
    for (int i = 0; i < taken.size(); ++i)
        if (taken[i].compare(Email, Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

// The entry is emptied, not removed, so the other conversations keep their slot numbers and
// AddMSend can hand this one out again. An address without a slot is ignored.
void ZorEngine::ClearMSend(const QString& Email) {
    const int slot = IsMSendOpen(Email);
    if (slot > 0) messageSlots_.MSendEmails[slot - 1].clear();
}

// ---------------------------------------------------------------- opening

ZorXQENWindows::MsgFormFill ZorEngine::msgFormFill(const QString& address, const QString& nick, int slot) {
    // Fills in what both kinds of message window share; the callers add the caption and header.
    // The row found in contacts_ is also the index of its label in Buddy, so the name shown is the
    // one on the row. A stranger gets the nick, or the address when there is no nick.
    ZorXQENWindows::MsgFormFill fill;
    fill.slot = slot;
    const int row = contacts_.FindBuddy(address);
    fill.onList = row >= 0;
    if (row >= 0) {
        fill.name = Buddy[row]->text();
        fill.email = contacts_.at(row).key;
    } else {
        fill.name = nick.isEmpty() ? address : nick;
        fill.email = address;
    }
    fill.nameHold = fill.name;
    fill.emailHold = fill.email;
    // The list of other recipients is built only with at least two contacts online or offline.
    // Otherwise there is nobody else to choose and the choice is disabled.
    if (contacts_.OnlineCount() + contacts_.OfflineCount() > 1) {
        for (int i = 0; i < contacts_.count(); ++i) {
            const BuddyRecord& r = contacts_.at(i).record;
            // Contacts still waiting for authorization are not offered as recipients.
            if (r.view(BuddyRecord::State).startsWith(u"AUTH")) continue;
            const QString entry = Buddy[i]->text() + " <" + r(BuddyRecord::Email).trimmed() + ">";
            fill.others << entry;
            // For an address that is not on the list, row is negative and matches no index, so
            // ownEntry stays empty.
            if (i == row) fill.ownEntry = entry;
        }
    } else {
        fill.otherEnabled = false;
    }
    return fill;
}

void ZorEngine::ShowSendMessageForm(const QString& BuddyEmailAddress, const QString& NickName,
                                    const QString& /*WirelessEmailAddress*/) {
    const QString address = BuddyEmailAddress;
    // With one shared window there are no slots: the fill carries slot 0 and messageSlots_ is left
    // alone.
    if (!UseMultiSendWindow()) {
        // A number of the other network can be written to only while it is on the contact list;
        // for any other the request ends here without a window.
        if (Module1::IsICQNumber(address) && contacts_.FindBuddy(address) < 0) return;
        ZorXQENWindows::MsgFormFill fill = msgFormFill(address, NickName, 0);
        fill.icq = Module1::IsICQNumber(address);
        if (!fill.onList && !fill.icq) fill.otherEnabled = false;
        fill.caption = "Send Message to " + (fill.onList || fill.icq ? fill.name : address);
        windows().ShowMsgForm(fill);
        return;
    }
    // A second request for the same address brings its window back. The fill carries just the slot
    // and restoreOnly, so name, caption and header are not built again.
    if (const int open = IsMSendOpen(address)) {
        ZorXQENWindows::MsgFormFill fill;
        fill.slot = open;
        fill.restoreOnly = true;
        windows().ShowMsgForm(fill);
        return;
    }
    const int slot = AddMSend(address);
    if (slot == 0) {
        // Every slot holds an open conversation: no hundred-and-first window.
        ShowMsgBox("OK", "Too Many Conversations",
                   "You have 100 conversation windows open\rPlease close some of them first");
        return;
    }
    ZorXQENWindows::MsgFormFill fill = msgFormFill(address, NickName, slot);
    fill.pushWebPage = (address.contains(u'@') && AddressMarkers::IsCustSvcAddress(address)) ||
                       address.contains(AddressMarkers::WebVisitorPrefix);
    fill.caption = fill.name + " - IM Session";
    const QString at = platform::clock().now().toString("MM/dd/yy hh:mm ap");
    QString with;
    if (fill.onList) with = (NickName.isEmpty() ? QString() : fill.name + " ") + "<" + fill.email + ">";
    else with = NickName.isEmpty() ? "<" + address + ">" : NickName;
    fill.header << "IM Session with " + with + " at " + at << "\r\n-----------------------";
    windows().ShowMsgForm(fill);
}

void ZorEngine::showMessageInConversation(const QStringList& it) {
    using PendingItem::Field;
    // The sender's name is the nick if there is one, then first and last name if both are there,
    // then the address in angle brackets. With only a first name the address is used.
    QString name = Field(it, 9);
    if (name.isEmpty()) {
        if (!Field(it, 3).isEmpty() && !Field(it, 4).isEmpty()) name = Field(it, 3) + ' ' + Field(it, 4);
        else name = "<" + Field(it, 2) + ">";
    }
    const QString address = Field(it, 2);
    int slot = IsMSendOpen(address);
    if (slot == 0) {
        slot = AddMSend(address);
        if (slot == 0) {
            ShowMsgBox("OK", "Too Many Conversations",
                       "You have 100 conversation windows open\rPlease close some of them first");
            return;
        }
        ZorXQENWindows::MsgFormFill fill = msgFormFill(address, QString(), slot);
        // The name and address from the message replace those msgFormFill took from the contact
        // row, so the window is titled as the sender signs and its address equals the one kept in
        // the slot.
        fill.name = fill.nameHold = name;
        fill.email = fill.emailHold = address;
        fill.caption = name + " - IM Session";
        const QString at = platform::clock().now().toString("MM/dd/yy hh:mm ap");
        fill.header << "IM Session with " + name + " <" + address + "> at " + at + "\r\n"
                    << "\r\n-----------------------" << "\r\n";
        windows().ShowMsgForm(fill);
    }
    // Reached for a new window and for one already open. The text is posted by slot number, so a
    // new window has to be shown before this.
    windows().PostToMsgForm(slot, Field(it, 7), name);
}

// ---------------------------------------------------------------- the windows' sends

void ZorEngine::SendWindowMessage(QObject* window, SendRoute route, const QString& address, const QString& text,
                                  const QString& link, const QString& netOrName, SendDone done) {
    // Every send gets an id and an entry in openSends_, which holds the window's callback until an
    // outcome is matched to it. ZorReceiver_SendOutcome, or startSend for another network, takes
    // the entry out and calls done.
    OpenSend s;
    s.id = ++nextSendId_;
    s.window = window;
    s.route = route;
    s.address = address;
    s.text = text;
    s.link = link;
    s.netOrName = netOrName;
    s.done = std::move(done);
    startSend(std::move(s));
}

void ZorEngine::startSend(OpenSend s) {
    // Everything needed later is copied before s is moved into the list. After that the entry is
    // looked up by id, never by position: an outcome reported during the call can remove entries
    // or add a retry.
    const quint64 id = s.id;
    const SendRoute route = s.route;
    const QString address = s.address, text = s.text, link = s.link, extra = s.netOrName;
    openSends_.append(std::move(s));
    // An outcome the link reports inside the call is this send's.
    const quint64 before = std::exchange(sendingNow_, id);
    clsZorSocketSend& zs = ZorSocketSend();
    switch (route) {
    case SendRoute::Direct: zs.SendBuddyMessageDirect(address, text, link, extra); break;
    case SendRoute::ViaServer:
        zs.SendBuddyMessageViaServer(address, text, link);
        zs.GetBuddyInfo(address);
        break;
    case SendRoute::Wireless: zs.SendBuddyMessageToWireless(address, text, link, extra, QString()); break;
    }
    // The previous id is put back, not cleared, because calls nest. If send 5 fails inside its own
    // call and is retried as send 6, sendingNow_ goes from 5 to 6 and back to 5 while the outer
    // call is still running.
    sendingNow_ = before;
    // A send to another network reports nothing here; it counts as gone.
    if (route == SendRoute::Direct && !extra.isEmpty()) {
        // If an outcome already took the entry during the call, the loop finds nothing and done is
        // not called a second time.
        for (qsizetype i = 0; i < openSends_.size(); ++i)
            if (openSends_[i].id == id) {
                // The callback is moved out and the entry removed before it runs, since it may
                // start another send and change the list under the loop.
                SendDone d = std::move(openSends_[i].done);
                const bool alive = !openSends_[i].window.isNull();
                openSends_.removeAt(i);
                if (alive && d) d(true);
                break;
            }
    }
}

// Counts the sends of this window whose outcome has not been settled yet.
int ZorEngine::OpenSendCount(const QObject* window) const {
    int n = 0;
    for (const OpenSend& s : openSends_)
        if (s.window == window) ++n;
    return n;
}

// The callbacks are dropped without being called, so a later outcome finds no entry and is
// ignored. Entries whose window has already been destroyed are swept out as well.
void ZorEngine::ForgetWindowSends(const QObject* window) {
    openSends_.removeIf([window](const OpenSend& s) { return s.window == window || s.window.isNull(); });
}

// Matches a reported outcome to an open send and gives its index, or -1. The send being made right
// now comes first; after that the list is searched from the oldest entry, so of two equal messages
// the earlier one is settled first.
int ZorEngine::findOpenSend(const QString& MsgType, const QString& Note, const QString& BuddyEmailAddress) const {
    const bool viaServer = MsgType == u"BUDDY_MSG_VIA_SERVER";
    // A direct send the link could not make goes through the server under its direct label.
    const auto routeFits = [&](const OpenSend& s) {
        return viaServer ? s.route == SendRoute::ViaServer : s.route != SendRoute::ViaServer;
    };
    for (qsizetype i = 0; i < openSends_.size(); ++i)
        if (openSends_[i].id == sendingNow_ && routeFits(openSends_[i])) return int(i);
    const SentLine sent = sentLine(Note);
    // A success carries the line that was sent, so recipient and text can be compared. Any other
    // note, such as an error, is matched by address alone further down.
    const bool isLine = sent.word == u"BUDDYMSG" || sent.word == u"BUGREPORT" || sent.word == u"BUDDYMSGWIRELESS";
    for (qsizetype i = 0; i < openSends_.size(); ++i) {
        const OpenSend& s = openSends_[i];
        if (!routeFits(s)) continue;
        if (isLine) {
            // The line sent names its recipient and text: an automatic reply to the same address is not ours.
            if ((sent.word == u"BUDDYMSGWIRELESS") != (s.route == SendRoute::Wireless)) continue;
            // The address goes through FieldText before the comparison, because the line holds it
            // in that form.
            if (ZorWire::FieldText(s.address).compare(sent.to, Qt::CaseInsensitive) != 0) continue;
            if (lineText(s.text) != lineText(sent.text)) continue;
            return int(i);
        }
        // With no address reported, the oldest send whose route fits is taken.
        if (!BuddyEmailAddress.isEmpty() && s.address.compare(BuddyEmailAddress, Qt::CaseInsensitive) != 0) continue;
        return int(i);
    }
    return -1;
}

void ZorEngine::sendFailed(const QString& address, const QString& note) {
    // One box at a time: failures of many sends at once do not pile boxes up.
    if (sendFailBoxOpen_) return;
    QString text;
    if (note == u"ERR:Log On First") text = "You Must Log On Before Sending Messages\rPlease Log On First";
    else if (note == u"ERR:No Route To Network")
        text = "Looks Like You Are Not Connected To The Internet\rPlease Check Your Internet Connection and Try Again";
    else text = "Your Message to " + address + " Could Not Be Sent\rPlease Try Again";
    // Set before the box is opened, so that an answer arriving during the call still leaves the
    // flag false. The answer handler holds a guarded pointer because the engine may be gone by
    // then.
    sendFailBoxOpen_ = true;
    ShowMsgBox("OK", "Message Not Sent", text, [self = QPointer<ZorEngine>(this)](MsgBoxAnswer) {
        if (self) self->sendFailBoxOpen_ = false;
    });
}

void ZorEngine::ZorReceiver_SendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                        const QString& BuddyEmailAddress) {
    if (MsgType == u"BUDDY_MSG_DIRECT" || MsgType == u"BUDDY_MSG_VIA_SERVER") {
        const int i = findOpenSend(MsgType, Note, BuddyEmailAddress);
        if (i < 0) return;   // an automatic reply, a reminder or a send whose window is gone
        // The entry leaves the list before anything else happens, as both the callback and the
        // retry may change openSends_.
        OpenSend s = openSends_.takeAt(i);
        if (s.window.isNull()) return;
        if (Outcome == u"ZOR_SEND_OK") {
            if (s.done) s.done(true);
            return;
        }
        // Without a log-on or a network the server cannot be reached either, so these two failures
        // are reported at once and not retried.
        const bool refused = Note == u"ERR:Log On First" || Note == u"ERR:No Route To Network";
        // Only a direct send within the own network is retried, and only once. The callback
        // travels along in s, so the window hears nothing of the first failure, just the outcome
        // of the retry.
        if (s.route == SendRoute::Direct && s.netOrName.isEmpty() && !s.resent && !refused) {
            // Once more through the server, with what was typed.
            s.route = SendRoute::ViaServer;
            s.resent = true;
            // A new id keeps the retry apart from the first try, whose id may still be sendingNow_
            // in an outer startSend.
            s.id = ++nextSendId_;
            startSend(std::move(s));
            return;
        }
        sendFailed(s.address, Note);
        if (s.done) s.done(false);
        return;
    }
    if (MsgType == u"FTP_PUT") {
        FTPPutOutcome(Outcome, BuddyEmailAddress);
        return;
    }
    if (MsgType == u"APP_NAME") {
        const int row = contacts_.FindBuddy(BuddyEmailAddress);
        if (row < 0) return;
        QStringList fields = contacts_.at(row).record.range(1, BuddyRecord::MaxFields);
        // For this type Outcome carries the application's name. The range starts at field 1, so
        // index 20 is field 21; a shorter record keeps its fields as they are.
        if (fields.size() >= 21) fields[20] = ZorWire::FieldText(Outcome);
        contacts_.setRecord(row, fields.join('|') + "||\n");
        return;
    }
    if (MsgType == u"ZOR_STRINGS") {
        // A success names no recipient: the strings' outcomes come in the order they were sent.
        QString to = BuddyEmailAddress;
        const qsizetype at = to.isEmpty() ? (zorStringsSent_.isEmpty() ? -1 : 0)
                                          : zorStringsSent_.indexOf(to);
        // The entry is taken out before the contact is looked up. If the contact has been removed
        // meanwhile no event is raised, but the order still holds for the outcomes that follow.
        if (at >= 0) {
            if (to.isEmpty()) to = zorStringsSent_.at(at);
            zorStringsSent_.removeAt(at);
        }
        const int row = contacts_.FindBuddy(to);
        if (row < 0) return;
        const QString nick = contacts_.at(row).record(BuddyRecord::NickName);
        // Anything but an explicit failure counts as a success.
        if (Outcome != u"ZOR_SEND_FAIL") {
            emit OutComeForSendZorStrings(to, nick, Zor_Success, Zor_OK_For_Zor);
            return;
        }
        ZorSendZorStringsReason reason = Zor_Unknown_Error_For_Zor;
        if (Note == u"ERR:No Route To Network") reason = Zor_No_Route_To_Network_For_Zor;
        else if (Note == u"ERR:Connection Timed Out") reason = Zor_Connection_Timed_Out_For_Zor;
        else if (Note == u"ERR:Can Not Resolve Buddy Address") reason = Zor_Cannot_Resolve_Buddy_IPAddress;
        emit OutComeForSendZorStrings(to, nick, Zor_Fail, reason);
        return;
    }
    if (MsgType == u"CONTACTS") {
        ContactsSendOutcome(Outcome, Note);
        return;
    }
    if (MsgType == u"CHANGE_PASSWORD" && Outcome == u"ZOR_SEND_FAIL") {
        ShowMsgBox("OK", "Password Change Problem",
                   "No Response To Your Request To\rChange Your Password. Please Try Again");
        return;
    }
    if (MsgType == u"REGISTER" && Outcome == u"ZOR_SEND_FAIL") {
        ZorSocketSend().BroadcastDiscovery("M_ZORX");
        if (windows().IsOpen(ZorXQENWindows::Kind::RegForm)) {
            RegFormShowsOutcome(false, "REGISTRATAION FAILED",
                                "REGISTRATION FAILED\r\nREASON:  " + Note + "\r\n\r\nPlease Try Again");
        } else {
            ShowMsgBox("OK", "REGISTRATION FAILED", "REGISTRATION FAILED\rPlease Try Again");
        }
        return;
    }
    // The host gets an event only for the two notes tested here, but the return to offline below
    // runs for every failed log-on.
    if (MsgType == u"LOG_ON" && Outcome == u"ZOR_SEND_FAIL") {
        if (Note == u"ERR:No Route To Network") emit RcvdLogOnResponse(Zor_Fail, Zor_No_Route_To_Network_For_LogOn);
        else if (Note == u"ERR:Connection Timed Out")
            emit RcvdLogOnResponse(Zor_Fail, Zor_Connection_Timed_Out_For_LogOn);
        ZorSocketSend().setKeepAlive(true);
        tmrLogOn.stop();
        tmrFlashTray.stop();
        // This offline state comes from the failure, not from the member's choice. The link and
        // the engine each keep a status, so both are set.
        session_.UserChoseOffline = false;
        ZorSocketSend().setMyStatus(OFFLINE);
        setOwnPresence(OFFLINE);
        return;
    }
    // The authorization lines change the contact list only once they have really gone out; a
    // failed one leaves the rows as they were.
    if (Outcome != u"ZOR_SEND_OK") return;
    const FieldArray sent = ZorWire::SplitToArray(Note);
    if (MsgType == u"AUTH_ADD") {
        AddBuddy("AUTH", sent(2), sent(11), sent(7), sent(8));
    } else if (MsgType == u"AUTH_ACCEPT") {
        // An accepted contact goes in as offline, and its information is asked for once the row
        // exists.
        AddBuddy("OFFLINE", sent(9), sent(12), sent(10), sent(11));
        askBuddyInfo(sent(9));
    } else if (MsgType == u"AUTH_DENY") {
        RemoveBuddyRow(sent(9));
    }
}

// ---------------------------------------------------------------- application strings

void ZorEngine::SendZorStrings(Zortocol TransportMethod, bool ToZorServer, const QString& BuddyEmailAddress,
                               const QStringList& ZorStrings) {
    QStringList fields{"ZORSTRING", settings_.EmailAddress, settings_.NickName};
    for (const QString& s : ZorStrings) {
        // An empty string ends the list: of "a", "" and "b" only "a" is sent. Three fields are
        // there already, so at most 96 strings fit below the limit of 99, and the empty field
        // added afterwards makes 100.
        if (s.isEmpty() || fields.size() >= 99) break;
        fields << ZorWire::FieldText(s);
    }
    fields << QString();
    const QString line = ZorWire::Line(fields);
    // Strings for the server are not entered in zorStringsSent_, which holds contacts' addresses
    // only.
    if (ToZorServer) {
        ZorSocketSend().SendZorStrings("TCP", true, QString(), line);
        return;
    }
    // The queue keeps the latest 1000 addresses. The new one is added before the send, so an
    // outcome reported during the call finds it.
    if (zorStringsSent_.size() >= 1000) zorStringsSent_.removeFirst();
    zorStringsSent_ << BuddyEmailAddress;
    ZorSocketSend().SendZorStrings(TransportMethod == TCP ? "TCP" : "UDP", false, BuddyEmailAddress, line);
}

// The request reaches the host only if the profile has chat; otherwise it is silently dropped.
// Voice calls below follow the same pattern.
void ZorEngine::RaiseEventUserWantsToIssueChatInvitation(const QString& NickName, const QString& EmailAddress) {
    if (!profile().chat) return;
    emit UserWantsToIssueChatInvitation(NickName, EmailAddress);
}

void ZorEngine::RaiseEventUserWantsToPlaceVoiceCall(const QString& NickName, const QString& EmailAddress) {
    if (!profile().voiceCalls) return;
    emit UserWantsToPlaceVoiceCall(NickName, EmailAddress);
}
