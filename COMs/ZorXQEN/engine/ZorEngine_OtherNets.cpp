// The other networks a member reaches through the server link: the log-on to them (asked for, or timed after
// our own log-on), what the link reports back, and their contacts going offline when a network logs off.
#include "EngineSettings.h"
#include "BuddyRecord.h"
#include "ZorEngine.h"
#include "ZorXQENWindows.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"
#include "platform/SettingsStore.h"

namespace {

const QString OtherNetsSection = "OtherNets";

QString otherNetSetting(const QString& key) { return platform::settings().get(EngineStoreApp, OtherNetsSection, key); }
QString otherNetPass(const QString& code) {
    return platform::settings().getSecret(EngineStoreApp, OtherNetsSection, code + "Pass");
}

}  // namespace

void ZorEngine::WireOtherNetEvents() {
    clsFromZorSock* r = ZorReceiver;
    connect(r, &clsFromZorSock::LoggedINOtherNet, this, &ZorEngine::ZorReceiver_LoggedInOtherNet);
    connect(r, &clsFromZorSock::LogInError, this, &ZorEngine::ZorReceiver_LogInError);
    connect(r, &clsFromZorSock::LoggedOFFOtherNet, this, &ZorEngine::ZorReceiver_LoggedOFFOtherNet);
}

void ZorEngine::LogOnOtherNet(const QString& WhichNet, bool ShowLoggingForm) {
    if (ShowLoggingForm) windows().ShowLoggingOtherNet(session_.NetDisplayName(WhichNet), false);
    // Only the ICQ bridge logs on from here; the others are the server link's to start.
    if (WhichNet != u"ICQ") return;
    ZorSocketSend().LogOnOtherNet("ICQ", otherNetSetting("ICQUserID"), otherNetPass("ICQ"));
}

void ZorEngine::tmrLogOnOtherNets_Timer() {
    tmrLogOnOtherNets.stop();
    if (!Registered()) return;
    // Each network by itself: one already logged on does not hold back the ones after it.
    const QVector<EngineSession::NetName> nets = session_.NetNames;
    for (const EngineSession::NetName& n : nets) {
        const QString code = n.code.toUpper();
        if (otherNetSetting(code + "LOASU").toUpper() != u"TRUE" || session_.IsNetLoggedIn(code)) continue;
        ZorSocketSend().LogOnOtherNet(code, otherNetSetting(code + "UserID"), otherNetPass(code));
    }
}

void ZorEngine::otherNetNotice(const QString& text) {
    windows().ShowTrayMsgForm(text);
    setHasShownTrayMsgForm(true);
}

void ZorEngine::ZorReceiver_LoggedInOtherNet(const QString& WhichNet, bool IsLoggedIn) {
    const QString net = WhichNet;   // the link's text may not outlive the handlers it reaches
    if (profile().otherNetEvents) emit RcvdLoginResultsOtherNet(net, IsLoggedIn);
    if (IsLoggedIn && !session_.LoggedNets.contains(net)) session_.LoggedNets.append(net);
    if (windows().IsOpen(ZorXQENWindows::Kind::frmLoggingOtherNet)) {
        windows().ShowLoggingOtherNetOutcome(IsLoggedIn);
        return;
    }
    otherNetNotice(QString(IsLoggedIn ? "Logged-in to " : "Unable to log-in to ") + session_.NetDisplayName(net) +
                   " Network");
}

void ZorEngine::ZorReceiver_LogInError(const QString& WhichNet) {
    const QString net = WhichNet;
    if (profile().otherNetEvents) emit RcvdLoginResultsOtherNet(net, false);
    if (windows().IsOpen(ZorXQENWindows::Kind::frmLoggingOtherNet)) {
        windows().ShowLoggingOtherNetPassProblem();
        return;
    }
    otherNetNotice("Password problem for " + session_.NetDisplayName(net) + " Network");
}

void ZorEngine::ZorReceiver_LoggedOFFOtherNet(const QString& WhichNet) {
    const QString net = WhichNet;
    session_.LoggedNets.removeAll(net);
    SetNetBuddysOffline(net);
    if (windows().IsOpen(ZorXQENWindows::Kind::frmLoggingOtherNet)) return;
    otherNetNotice("Logged-off " + session_.NetDisplayName(net) + " Network");
}

void ZorEngine::SetNetBuddysOffline(const QString& WhichNet) {
    const QString tag = "[" + WhichNet + "]";
    for (int i = 0; i < contacts_.count(); ++i) {
        const ContactList::Contact& c = contacts_.at(i);
        if (!c.key.contains(tag) || c.record.text().isEmpty() || c.record.view(BuddyRecord::State) == u"AUTH")
            continue;
        QStringList fields = c.record.range(1, BuddyRecord::MaxFields);
        fields[0] = "OFFLINE";
        const QString offline = BuddyRecord::Join(fields, 2);
        if (offline != c.record.text()) contacts_.setRecord(i, offline);
    }
    arrangeRows();
    SortBuddyGroups();
    SaveBuddys();
}

void ZorEngine::ShowSearchOtherNetsForm() { windows().ShowSearchOther(); }
