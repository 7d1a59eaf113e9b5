// Adding contacts through authorisation: the add buttons, the request panel of the authorisation window, the
// requests, acceptances and denials that arrive; removing and renaming a contact; the delayed save.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "BuddyRecord.h"
#include "Module1.h"
#include "PendingItem.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsZorSocketSend.h"
#include "platform/Form.h"
#include "platform/InputBox.h"
#include "platform/SettingsStore.h"
#include "platform/Sound.h"

namespace {

// The nickname where there is one, else the address, so a sender with an empty nickname is still
// named by something.
QString nickOrAddress(const QString& nick, const QString& email) { return nick.isEmpty() ? email : nick; }

}  // namespace

// Played for an arriving request and for an acceptance; a denial arrives without it. The file is
// looked up under the AppPath setting at each call.
void ZorEngine::authSound() {
    platform::PlayAppSound(platform::settings().get("ZorXKLD", "Settings", "AppPath"), "Auth.wav");
}

// The timer is stopped before saving, so one start gives one save. An arriving acceptance starts
// it.
void ZorEngine::tmr12sSaveBuddys_Timer() {
    tmr12sSaveBuddys.stop();
    SaveBuddys();
}

// ---------------------------------------------------------------- the add buttons and the request panel

void ZorEngine::btnAdd_Click() {
    // With this profile the button opens the look-up form and returns, so neither the entry checks
    // nor the offline refusal is reached from here.
    if (profile().addButtonIsLookUp) {
        ShowBuddyLookUpForm();
        return;
    }
    // The order counts: when the entry checks fail, the offline test is not called at all.
    if (!EntryChecksPass() || RefusedWhileOffline()) return;
    windows().ShowAddPersonForm(!OtherNETS().isEmpty());
}

void ZorEngine::btnAddAnon_Click() {
    // The controls must exist before the next line reads the text of lblAnon.
    createListControls();
    const QString caption = lblAnon->text().trimmed();
    if (caption.isEmpty()) return;
    // An ICQ number or any text holding "@" goes on; a plain word such as "bob" gets the message
    // box and no request panel.
    if (!Module1::IsICQNumber(caption) && !caption.contains(u'@')) {
        ShowMsgBox("OK", "Cant Add Person", "Cant Add This Person.\rNot Valid Email Address.");
        return;
    }
    ZorXQENWindows::AuthReqFill fill;
    fill.panel = 2;
    // Nothing but the caption is known here, so it stands in for the address and every name field.
    fill.email = fill.name = fill.nick = fill.first = fill.last = caption;
    windows().ShowAuthReqForm(fill);
    if (windows().IsOpen(ZorXQENWindows::Kind::LookUpForm)) windows().CloseLookUpForm();
}

// Fills the request panel from the contact's own record if the address is on the list; the
// nickname passed in is then ignored. For a stranger the arguments are used, and first and last
// name stay as AuthReqFill sets them.
void ZorEngine::ShowAuthAddForm(const QString& BuddyEmailAddress, const QString& NickName) {
    ZorXQENWindows::AuthReqFill fill;
    fill.panel = 2;
    const int row = FindBuddy(BuddyEmailAddress);
    if (row < 0) {
        fill.email = BuddyEmailAddress;
        fill.name = fill.nick = nickOrAddress(NickName, BuddyEmailAddress);
    } else {
        const BuddyRecord& r = contacts_.at(row).record;
        fill.email = r(BuddyRecord::Email);
        fill.first = r(BuddyRecord::FirstName);
        fill.last = r(BuddyRecord::LastName);
        fill.nick = r(BuddyRecord::NickName);
        // The full name needs both parts: "Ann" and "Lee" give "Ann Lee", while "Ann" with an
        // empty last name gives the nickname.
        fill.name = !fill.first.isEmpty() && !fill.last.isEmpty() ? fill.first + ' ' + fill.last : fill.nick;
    }
    windows().ShowAuthReqForm(fill);
}

void ZorEngine::KestoArrived(const QString& BuddyEmailAddress, const QString& NickName) {
    // Anyone can claim to be the sender: an ignored contact is not heard, and a request the member may be
    // reading is not written over but waits its turn.
    const int row = FindBuddy(BuddyEmailAddress);
    // The flag is stored as text and compared in upper case, so "True" and "TRUE" both count. A
    // sender who is not on the list has no flag and is heard.
    if (row >= 0 && contacts_.at(row).record(BuddyRecord::Ignore).toUpper() == u"TRUE") return;
    if (windows().IsOpen(ZorXQENWindows::Kind::AuthReqForm)) {
        // The item carries the same address and nickname that ShowAuthAddForm would have been
        // given, so nothing is lost by waiting.
        QueuePendingItem(PendingItem::Make({"KESTO", BuddyEmailAddress, NickName}), BuddyEmailAddress);
        return;
    }
    ShowAuthAddForm(BuddyEmailAddress, NickName);
}

void ZorEngine::AskAgainForAuth() {
    const int i = contacts_.MenuBuddyIndex;
    // The menu index may be negative or beyond the end of the list; either way nothing is shown.
    if (i < 0 || i >= contacts_.count()) return;
    const BuddyRecord& r = contacts_.at(i).record;
    ZorXQENWindows::AuthReqFill fill;
    fill.panel = 2;
    fill.email = r(BuddyRecord::Email);
    fill.first = r(BuddyRecord::FirstName);
    fill.last = r(BuddyRecord::LastName);
    fill.nick = r(BuddyRecord::NickName);
    fill.name = !fill.first.isEmpty() || !fill.last.isEmpty() ? fill.first + ' ' + fill.last : fill.nick;
    windows().ShowAuthReqForm(fill);
    if (windows().IsOpen(ZorXQENWindows::Kind::LookUpForm)) windows().CloseLookUpForm();
}

void ZorEngine::ZorReceiver_RcvdAuthAdd(const QString& EmailAddress, const QString& NickName) {
    setLastIncomingSenderName(nickOrAddress(NickName, EmailAddress));
    ShowAuthAddForm(EmailAddress, NickName);
}

// ---------------------------------------------------------------- what arrives

void ZorEngine::ZorReceiver_RcvdRequestToAddToContacts(QStringView RequestorsEmailAddress,
                                                       QStringView RequestorsNickName, QStringView RequestorsFirstName,
                                                       QStringView RequestorsLastName,
                                                       QStringView RequestorsDateOfRequest,
                                                       QStringView RequestorsTimeOfRequest,
                                                       QStringView RequestorsReason) {
    // A QStringView does not own its characters, so the fields are copied before the calls below.
    const QString email = RequestorsEmailAddress.toString(), nick = RequestorsNickName.toString(),
                  first = RequestorsFirstName.toString(), last = RequestorsLastName.toString(),
                  date = RequestorsDateOfRequest.toString(), time = RequestorsTimeOfRequest.toString();
    authSound();
    setLastIncomingSenderName(nickOrAddress(nick, email));
    // With this setting on, the request is only shown or queued; AddBuddy and the acceptance are
    // not reached from here.
    if (settings_.AuthReq) {
        const QString item =
            PendingItem::Make({"AUTHADD", email, nick, first, last, date, time, RequestorsReason.toString()});
        // One authorisation window at most: an open one is filled again, the last request shown.
        if (window()->isMinimized() || !contacts_.AnonQueue.isEmpty()) QueuePendingItem(item, email);
        else ShowPendingItem(item);
        return;
    }
    // Accepted without asking. The notice tells of a contact that is on the list: past the limit the
    // requester is not added, and only the limit box says so.
    const QString name = (first + last).isEmpty() ? nick : first + ' ' + last;
    // A full list still gives the notice when the address is already on it, since no new place is
    // needed. The address is matched without regard to case.
    if (!contacts_.isFull() || contacts_.rowOfKey(email, Qt::CaseInsensitive) >= 0) {
        const QString text = name + " <" + email + "> (" + nick +
                             ") has been added to your contact list. To disable automatic adds to your contact "
                             "list, go to the Preferences menu and select My Authorization Required.";
        // Eight fields, as in the AUTHADD item: the text takes the second place and the address
        // the third, while date and time stay sixth and seventh. The empty strings hold their
        // places and must not be dropped.
        QueueSysItem(PendingItem::Make({"SYSMSG", text, email, QString(), name, date, time, QString()}));
    }
    AddBuddy("OFFLINE", email, nick, first, last, false, QString());
    ZorSocketSend().IAcceptRequestToAdd(email, first, last, nick, QString());
}

void ZorEngine::ZorReceiver_RcvdMyRequestToAddWasAccepted(QStringView AcceptorsEmailAddress,
                                                          QStringView AcceptorsNickName,
                                                          QStringView AcceptorsFirstName,
                                                          QStringView AcceptorsLastName,
                                                          QStringView AcceptorsDateOfAcceptance,
                                                          QStringView AcceptorsTimeOfAcceptance,
                                                          QStringView AcceptorsNote) {
    const QString email = AcceptorsEmailAddress.toString(), nick = AcceptorsNickName.toString(),
                  first = AcceptorsFirstName.toString(), last = AcceptorsLastName.toString();
    authSound();
    setLastIncomingSenderName(nickOrAddress(nick, email));
    // The item is built before the list is changed, and the views are read here for the last time.
    const QString item = PendingItem::Make({"AUTHACCEPT", email, nick, first, last, AcceptorsDateOfAcceptance.toString(),
                                            AcceptorsTimeOfAcceptance.toString(), AcceptorsNote.toString()});
    // The contact is added before the acceptance is queued, so the list is up to date by the time
    // the item can be shown.
    AddBuddy("OFFLINE", email, nick, first, last, false, QString());
    QueuePendingItem(item, email);
    // The save is left to the timer's handler instead of being made here, so acceptances that come
    // while it runs can share one save.
    tmr12sSaveBuddys.start();
    if (windows().IsOpen(ZorXQENWindows::Kind::MsgForm)) windows().FocusMsgForm();
}

void ZorEngine::ZorReceiver_RcvdMyRequestToAddWasDenied(QStringView DenyorsEmailAddress, QStringView DenyorsNickName,
                                                        QStringView DenyorsFirstName, QStringView DenyorsLastName,
                                                        QStringView DenyorsDateOfDenial,
                                                        QStringView DenyorsTimeOfDenial, QStringView DenyorsNote) {
    const QString email = DenyorsEmailAddress.toString(), nick = DenyorsNickName.toString();
    setLastIncomingSenderName(nickOrAddress(nick, email));
    // All eight fields are copied into the item before the row is removed, so the denial can still
    // be shown in full afterwards.
    const QString item =
        PendingItem::Make({"AUTHDENY", email, nick, DenyorsFirstName.toString(), DenyorsLastName.toString(),
                           DenyorsDateOfDenial.toString(), DenyorsTimeOfDenial.toString(), DenyorsNote.toString()});
    // A denial answers a request: only a contact still waiting for one leaves the list, never one already on it.
    const int row = contacts_.FindBuddy(email);
    if (row >= 0 && contacts_.at(row).record.view(BuddyRecord::State) == u"AUTH") RemoveBuddyRow(email);
    // The denial is queued whether or not a row was removed, so the member hears of it in both
    // cases.
    QueuePendingItem(item, email);
    if (windows().IsOpen(ZorXQENWindows::Kind::MsgForm)) windows().FocusMsgForm();
}

// ---------------------------------------------------------------- remove and rename

namespace {

// The contact a menu named: its address, else the address of its row.
QString menuContact(const ContactList& list) {
    // The address is preferred because an index can point to another contact once rows move. With
    // no address and an index out of range the result is empty, which RemoveBuddy takes as nothing
    // to do.
    if (!list.MenuBuddyEmail.isEmpty()) return list.MenuBuddyEmail;
    const int i = list.MenuBuddyIndex;
    return i >= 0 && i < list.count() ? list.at(i).key : QString();
}

}  // namespace

// The answer comes through a callback, so the address is captured by value and the engine through
// a QPointer, which turns null if the engine is destroyed while the question is open.
void ZorEngine::RemoveBuddy() {
    const QString address = menuContact(contacts_);
    if (address.isEmpty()) return;
    ShowMsgBox("Y/N", "Remove Contact ?", "Are you sure you want to remove\r" + address + " ?",
               [self = QPointer<ZorEngine>(this), address](MsgBoxAnswer answer) {
                   if (!self || !self->Running() || answer != MsgBoxAnswer::Yes) return;
                   // The rows may have moved while the question was open: the contact is found by its address.
                   // The server is told of the address asked about even when its row has gone meanwhile; only a
                   // row still there is removed.
                   ContactList& list = self->contacts_;
                   const int row = list.rowOfKey(address, Qt::CaseInsensitive);
                   // Sent before removeAt, because the row's key is read here. The match ignores
                   // case, so the key gives the server the address as the list spells it, not as
                   // the menu did.
                   self->SendToServerTCP("RMVBUDDY|" + ZorWire::FieldText(row >= 0 ? list.at(row).key : address) +
                                         "|" + self->settings_.EmailAddress + "|" + self->settings_.SUPswd + "|||\n");
                   if (row < 0) return;
                   list.removeAt(row);
                   // The rows are arranged again after the removal and then saved, so what is
                   // stored no longer has the contact.
                   self->ArrangeBuddys();
                   self->SaveBuddys();
               });
}

// Asks for a new name and stores it in both the record and the caption. The row found here serves
// only the prompt's text and position; the answer looks the contact up again by address.
void ZorEngine::RenameBuddy() {
    const QString address = menuContact(contacts_);
    const int row = contacts_.rowOfKey(address, Qt::CaseInsensitive);
    if (row < 0) return;
    const QString caption = contacts_.at(row).caption;

    // Beside the host window, level with the contact's row; or near the middle of the screen, wherever the host is.
    const QWidget* host = window();
    // A host without a screen falls back to the primary one; if that is missing too, width and
    // height count as 0 and the position is still computed.
    const QScreen* screen = host->screen() ? host->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    const int screenHeight = screen ? screen->geometry().height() : 0;
    int x, y;
    if (profile().renamePromptAtScreenCentre) {
        x = screenWidth / 2 - platform::twips(200);
        y = screenHeight / 2 + platform::twips(200);
    } else {
        // A maximized host leaves no room beside it, so half the screen width is used. Otherwise
        // the prompt goes right if twips(5000) fits between the host and the screen edge, else
        // left. If 15 twips made a pixel, that is about 333: on a 1920 screen a host ending at
        // 1500 gets it on the right, one ending at 1700 on the left.
        if (host->isMaximized()) x = screenWidth / 2;
        else if (host->x() + host->width() + platform::twips(4000) > screenWidth - platform::twips(1000))
            x = host->x() - platform::twips(5700);
        else x = host->x() + host->width() + platform::twips(200);
        // Buddy is indexed by the same row as contacts_. mapTo gives the row's height within the
        // host, which the host's own y turns into a screen position; it requires the host to be an
        // ancestor of that widget.
        y = host->y() + Buddy[row]->mapTo(host, QPoint()).y() + platform::twips(100);
    }

    platform::InputBox(
        {"Enter New Name For " + caption, "ReName", caption, false},
        [self = QPointer<ZorEngine>(this), address](bool accepted, const QString& answer) {
            // Cancelling or giving an empty answer leaves the old name. The null test must come
            // first, since Running is called through the pointer.
            if (!self || !self->Running() || !accepted || answer.isEmpty()) return;
            ContactList& list = self->contacts_;
            const int i = list.rowOfKey(address, Qt::CaseInsensitive);
            if (i < 0) return;
            // A name is one field of the stored record: no "|" or line break may split it.
            QString name = ZorWire::FieldText(answer);
            // A caption that begins with "[" keeps its first six characters: "[1234]Ann" renamed
            // to "Sue" becomes "[1234]Sue". The prefix goes into the record as well as the
            // caption.
            if (list.at(i).caption.startsWith(u'[')) name = list.at(i).caption.left(6) + name;
            QStringList fields = list.at(i).record.range(1, BuddyRecord::MaxFields);
            // The range starts at field 1 but the list at index 0, so a field's number is one more
            // than its index.
            fields[BuddyRecord::NickName - 1] = name;
            // Record first, then caption, then the save, so that both hold the new name when the
            // list is stored.
            list.setRecord(i, BuddyRecord::Join(fields, 2));
            self->setBuddyCaption(i, name);
            self->SaveBuddys();
        },
        this, QPoint(x, y));
}
