// What the server tells about the contacts: presence changes with their host events, log-on sound and tray
// notice; the address and information updates that follow every contact-information line; the contact the
// server adds without asking; and the answers about people lists for their windows.
#include <QLabel>
#include <optional>

#include "BuddyRecord.h"
#include "FieldArray.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsFromZorSock.h"
#include "platform/ParseVal.h"

std::optional<Presence> ZorEngine::PresenceWord(QStringView word) {
    if (word == u"AVAIL") return AVAIL;
    if (word == u"AWAY") return AWAY;
    if (word == u"DND") return DND;
    if (word == u"OFFLINE") return OFFLINE;
    return std::nullopt;
}

void ZorEngine::WireContactEvents() {
    clsFromZorSock* r = ZorReceiver;
    connect(r, &clsFromZorSock::BuddyStatusChanged, this, &ZorEngine::ZorReceiver_BuddyStatusChanged);
    connect(r, &clsFromZorSock::IPAddressUpdate, this, &ZorEngine::ZorReceiver_IPAddressUpdate);
    connect(r, &clsFromZorSock::RcvdBuddyInfo, this, &ZorEngine::ZorReceiver_RcvdBuddyInfo);
    connect(r, &clsFromZorSock::RcvdSilentBuddyAdd, this, &ZorEngine::ZorReceiver_RcvdSilentBuddyAdd);
    connect(r, &clsFromZorSock::RcvdBuddyState, this, &ZorEngine::ZorReceiver_RcvdBuddyState);
    connect(r, &clsFromZorSock::RcvdWhoList, this, &ZorEngine::ZorReceiver_RcvdWhoList);
    connect(r, &clsFromZorSock::RcvdPListOKToMOD, this, &ZorEngine::ZorReceiver_RcvdPListOKToMOD);
    connect(r, &clsFromZorSock::RcvdAuthAdd, this, &ZorEngine::ZorReceiver_RcvdAuthAdd);
    connect(r, &clsFromZorSock::RcvdRequestToAddToContacts, this, &ZorEngine::ZorReceiver_RcvdRequestToAddToContacts);
    connect(r, &clsFromZorSock::RcvdMyRequestToAddWasAccepted, this,
            &ZorEngine::ZorReceiver_RcvdMyRequestToAddWasAccepted);
    connect(r, &clsFromZorSock::RcvdMyRequestToAddWasDenied, this, &ZorEngine::ZorReceiver_RcvdMyRequestToAddWasDenied);
}

// ---------------------------------------------------------------- presence

void ZorEngine::ZorReceiver_BuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                               const QString& NewStatus, const QString& WhichNet) {
    UpdateBuddyStatus(BuddyEmailAddress, PreviousStatus, NewStatus, WhichNet);
}

void ZorEngine::UpdateBuddyStatus(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                  const QString& NewStatus, const QString& /*WhichNet*/) {
    // Only the four presence words are states: any other word (an empty one included) would leave the record
    // in no group of its own and its row out of step with the list that is saved.
    const std::optional<Presence> now = PresenceWord(NewStatus);
    if (!now) return;
    int row = -1;
    for (int i = 0; i < contacts_.count() && row < 0; ++i) {
        const ContactList::Contact& c = contacts_.at(i);
        // A contact waiting for authorisation never changes presence here.
        if (c.record.text().startsWith(u"AUTH")) continue;
        if (c.key.compare(BuddyEmailAddress, Qt::CaseInsensitive) == 0) row = i;
    }
    if (row < 0) return;
    const BuddyRecord r = contacts_.at(row).record;
    const std::optional<Presence> was = PresenceWord(r.view(BuddyRecord::State));
    if (!was || *was == *now) return;   // nothing changed

    const Presence previous = PresenceWord(PreviousStatus).value_or(OFFLINE);
    const QString email = BuddyEmailAddress, nick = r(BuddyRecord::NickName);
    emit BuddyStatusChanged(email, nick, previous, *now);
    if (*now == AVAIL && profile().contactDetailEvents) {
        const QString none;
        emit OnlineBuddyInformation(email, nick, r(BuddyRecord::IPAddress), r(BuddyRecord::FirstName),
                                    r(BuddyRecord::LastName), none, none, none, none, none, none, none, none, none,
                                    none);
    }
    // A handler of the events may have changed the list: the contact is found again.
    row = contacts_.rowOfKey(email, Qt::CaseInsensitive);
    if (row < 0) return;
    QStringList fields = contacts_.at(row).record.range(1, BuddyRecord::MaxFields);
    fields[0] = NewStatus;
    contacts_.setRecord(row, BuddyRecord::Join(fields, 2));

    if (previous == OFFLINE && *now == AVAIL && fields[BuddyRecord::PlayLogOnSound - 1] == u"TRUE" &&
        SecondsSinceLogOn() > 120) {
        setSoundFile(fields[BuddyRecord::LogOnSound - 1]);
        PlaySound();
    }
    if (HostHidden() && SecondsSinceLogOn() > 60 && PopUpNotify() && *now == AVAIL && !HasShownTrayMsgForm()) {
        windows().ShowTrayMsgForm(fields[BuddyRecord::NickName - 1] + " is Online.");
        setHasShownTrayMsgForm(false);
    }
    ArrangeBuddys();
    SortBuddyGroups();
    SaveBuddys();
}

// ---------------------------------------------------------------- information

void ZorEngine::ZorReceiver_IPAddressUpdate(QStringView EmailAddress, QStringView IPAddress,
                                            QStringView ZorSockVersionNumber, QStringView AppName,
                                            QStringView DevelopersName) {
    const int row = contacts_.FindBuddy(EmailAddress.toString());
    if (row < 0) return;
    const BuddyRecord& r = contacts_.at(row).record;
    QStringList fields = r.range(1, BuddyRecord::Reserved13);
    for (QStringView v : {IPAddress, ZorSockVersionNumber, AppName, DevelopersName})
        fields << ZorWire::FieldText(v.toString());
    fields += r.range(BuddyRecord::PagingProviderName, BuddyRecord::PagerID);
    // Fields 21 on are dropped: the information update that follows writes them again.
    contacts_.setRecord(row, BuddyRecord::Join(fields, 3));
}

void ZorEngine::ZorReceiver_RcvdBuddyInfo(const QString& InfoString) {
    if (profile().contactDetailEvents) emit RcvdBuddyInfo(InfoString);
    const FieldArray line = FieldArray::split(InfoString, u'|');
    const QString email = line(2);
    int row = contacts_.FindBuddy(email);
    if (row < 0) return;
    const auto text = [&line](int i) { return ZorWire::FieldText(line(i)); };

    // A contact still shown by its address takes the server's nick for good; one the member named shows it
    // until the next arrangement.
    const bool takesNick = contacts_.at(row).caption.contains(u'@');
    setBuddyCaption(row, text(3));
    QStringList fields = contacts_.at(row).record.range(1, BuddyRecord::PagerID);
    if (takesNick) fields[BuddyRecord::NickName - 1] = text(3);
    fields << text(9) << text(22) << text(23);
    fields += contacts_.at(row).record.range(24, BuddyRecord::MaxFields);
    contacts_.setRecord(row, BuddyRecord::Join(fields, 2));
    SaveBuddys();

    if (profile().phoneIconsOnRows && HasWirelessDelivery() && !line(23).isEmpty()) {
        imgPhone[row]->setVisible(settings_.ShowWirelessIcons);
        ArrangeBuddys();
    }
    SetBuddyProperties(email, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, line(14), line(15));
    row = contacts_.FindBuddy(email);
    if (row < 0) return;
    lblAppInd[row]->hide();
    BuddyStat[row]->setToolTip(line(14));
    if (line(14) == AppName() && line(15) == DeveloperName()) lblAppInd[row]->setToolTip(line(14));
}

void ZorEngine::setBuddyCaption(int row, const QString& caption) {
    contacts_.setCaption(row, caption);
    if (row >= 0 && row < Buddy.size()) Buddy[row]->setText(caption);
}

void ZorEngine::ZorReceiver_RcvdSilentBuddyAdd(const QString& EmailAddress, const QString& NickName,
                                               const QString& FirstName, const QString& LastName,
                                               const QString& OnlineIndicator) {
    // Only a number greater than 0 says on line; an empty or unreadable value adds the contact off line.
    const bool online = platform::ParseVal(OnlineIndicator).value_or(0) > 0;
    AddBuddy(online ? "AVAIL" : "OFFLINE", EmailAddress, NickName, FirstName, LastName, true, QString());
    ArrangeBuddys();
    if (windows().IsOpen(ZorXQENWindows::Kind::MsgForm)) windows().FocusMsgForm();
}

void ZorEngine::ZorReceiver_RcvdBuddyState(const QString&) {}

// ---------------------------------------------------------------- people lists

void ZorEngine::ZorReceiver_RcvdWhoList(const QString& Text) {
    if (!windows().IsOpen(ZorXQENWindows::Kind::frmWhosLists)) return;
    const FieldArray line = FieldArray::split(Text, u'|');
    windows().AddWhoListEntry("You are on " + line(2) + " other buddy lists.", line(3) + " <" + line(4) + ">");
}

void ZorEngine::ZorReceiver_RcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                                             const QString& /*ThePListCreatorEmailAddress*/,
                                             const QList<QStringList>& TheOnList) {
    if (!windows().IsOpen(ZorXQENWindows::Kind::frmAddList)) return;
    QStringList entries;
    for (const QStringList& member : TheOnList) {
        if (member.value(0).isEmpty()) break;
        entries << member.value(1) + " <" + member.value(0) + ">";
    }
    windows().FillAddListModify(ThePListName, ThePListPassword, entries);
}
