// The engine's start and stop: GOZor, StopZor, the exit confirmation and the control's creation.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextStream>
#include <utility>

#include "EngineSettings.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"
#include "platform/InputBox.h"
#include "platform/SettingsStore.h"
#include "platform/Timer.h"
#include "platform/UserFolders.h"

namespace {

QString startSetting(const QString& key, const QString& defaultValue = QString()) {
    return platform::settings().get(EngineStoreApp, EngineSettingsSection, key, defaultValue);
}
void saveStartSetting(const QString& key, const QString& value) {
    platform::settings().save(EngineStoreApp, EngineSettingsSection, key, value);
}

// "True"/"False" in any letter case, or a number (0 is False); anything else keeps the fallback.
bool settingBool(const QString& key, bool fallback) {
    const QString v = startSetting(key).trimmed();
    if (v.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (v.compare("False", Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double n = v.toDouble(&ok);
    return ok ? n != 0 : fallback;
}

QString displayNameOfNet(const QString& code) {
    if (code == "ICQ") return "ICQ";
    if (code == "MSN") return "MSN";
    if (code == "YHO") return "Yahoo !";
    if (code == "PWW") return "Pow Wow";
    return QString();
}

}  // namespace

clsZorSocketSend& ZorEngine::ZorSocketSend() {
    // Released by the stop; a later use makes a new one (every instance speaks to the one link).
    if (!zorSocketSend_) zorSocketSend_ = new clsZorSocketSend(this);
    return *zorSocketSend_;
}

void ZorEngine::BuildNetTable() {
    session_.NetNames.clear();
    if (!profile().offersOtherNets) return;
    const QString nets = OtherNETS();
    if (nets.isEmpty()) return;
    QStringList codes;
    if (!nets.contains(',')) {
        codes << nets;
    } else {
        // Items closed by ","; the text after the last one is not an item.
        const FieldArray items = Module1::SplitList(nets);
        for (int i = 1; i <= items.count() && !items.view(i).isEmpty(); ++i) codes << items(i);
    }
    for (const QString& code : codes) session_.NetNames.append({code, displayNameOfNet(code)});
}

void ZorEngine::InitializeZorSock(bool FullInit) {
    ZorSocketSend().InitializeZorSock(settings_.EmailAddress, session_.DeveloperName, settings_.NickName, settings_.FirstName, settings_.LastName, settings_.SUPswd,
                                      settings_.FireWall, contacts_.count(), contacts_.BuddyEmailList(), settings_.AuthReq, 15, AppName(),
                                      LinkIdleTimerOn(), LinkDeveloperHomePage(), EmailInvitationHTMLLink(),
                                      EmailInvitationNote(), FullInit);
}

QString ZorEngine::FirstStartFilePath() {
    // The hosts store the program folder with its closing separator.
    QString folder = startSetting("AppPath");
    if (folder.isEmpty()) folder = platform::programFolder() + "/";
    return folder + "ZorIP.Zor";
}

void ZorEngine::ReadFirstStartFile() {
    QFile file(FirstStartFilePath());
    if (!file.exists()) return;
    QString address;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The first item of a sequential text file: up to the first comma or line end, quotes taken off.
        QTextStream in(&file);
        address = in.readLine().section(',', 0, 0).trimmed();
        if (address.size() >= 2 && address.startsWith('"') && address.endsWith('"'))
            address = address.mid(1, address.size() - 2);
        file.close();
    }
    file.remove();
    // The address goes into two server-list records: it must not split them.
    address = ZorWire::FieldText(address);
    if (profile().firstStartResetsGraphics) ResetGraphics();
    saveStartSetting("NBuddys", "0");
    saveStartSetting("Registered", "False");
    saveStartSetting("GLOBAL_ZORVANTCP", "GLOBAL_ZORVANTCP|1|1|" + address + "|1961|||\n");
    saveStartSetting("GLOBAL_ZORVANUDP", "GLOBAL_ZORVANUDP|1|1|" + address + "|1960|||\n");
}

void ZorEngine::GOZor() {
    // A pause of an earlier start that has not ended yet ends with it: this start takes over.
    const quint64 run = ++startRun_;

    // What the start writes back is mostly there already from the last start: only a change is written.
    const platform::SettingsStore::Section stored = platform::settings().section(EngineStoreApp, EngineSettingsSection);
    SaveFirstFTPGraphicSettings();
    CreateAssoc();
    BuildNetTable();
    for (QPushButton* b : {btnPref, btnAdd, btnChat, btnClientStatus}) b->setEnabled(true);
    session_.EngineStopped = false;
    session_.UserChoseOffline = false;
    LoadTrayMsgForm();
    setHasShownTrayMsgForm(false);

    // A new call-back object each start; the server link holds the latest one.
    if (ZorReceiver) ZorReceiver->deleteLater();
    ZorReceiver = new clsFromZorSock(this);
    ConnectZorReceiver();
    ZorSocketSend().SetCallBackForZorSock(ZorReceiver);
    tmrCheckMail.start();
    if (StopsWithoutHostAddress()) {
        if (!stored.holds("MyParentAppName", MyParentAppName())) saveStartSetting("MyParentAppName", MyParentAppName());
        return;
    }
    // Ports forced by the edition replace the saved ones for this run; the saved properties keep theirs.
    if (profile().forcedTCPPort) HostTCPPortNumber_ = profile().forcedTCPPort;
    if (profile().forcedUDPPort) HostUDPPortNumber_ = profile().forcedUDPPort;
    ZorSocketSend().SetServerHostandPort(HostAddress(), HostTCPPortNumber(), HostUDPPortNumber());
    SeedServerLists();

    QString start = stored.get("StartColor", "&H800000"), end = stored.get("EndColor", "&H800000");
    if (start.isEmpty()) start = "&H800000";
    if (end.isEmpty()) end = "&H800000";
    settings_.StartColor = start;
    settings_.EndColor = end;
    settings_.AppTitle = "ZorMessenger";
    // The host's name, the strip colours and the application's name, in one write (nothing before it reads them).
    QList<QPair<QString, QString>> toWrite;
    for (const auto& [key, value] : {std::pair<QString, QString>{"MyParentAppName", MyParentAppName()},
                                     {"StartColor", start}, {"EndColor", end}, {"MyAppName", AppName()}})
        if (!stored.holds(key, value)) toWrite.append({key, value});
    if (!toWrite.isEmpty()) platform::settings().saveAll(EngineStoreApp, EngineSettingsSection, toWrite);

    if (session_.ResumeStart) {
        GOZor_Initialise(run);
        return;
    }
    BuildPopupMenus();
    btnClientStatus->setText("Offline");
    statusMenuTicked_ = 5;
    LoadRegistration();
    // Half a second for the link's windows and the host to settle; the rest runs after it.
    if (profile().startPauseMs > 0)
        platform::singleShot(profile().startPauseMs, this, [this, run] { GOZor_AfterPause(run); });
    else
        GOZor_AfterPause(run);
}

bool ZorEngine::StartStillWanted(quint64 run) const {
    // Anything may run during a pause: a stop, or a start of its own, ends this one.
    return run == startRun_ && !session_.EngineStopped;
}

void ZorEngine::GOZor_AfterPause(quint64 run) {
    if (!StartStillWanted(run)) return;
    setOwnPresence(OFFLINE);
    if (UseTrayIcon()) {
        session_.TrayFormLoaded = true;
        SetTrayImage(I1Image);
    }
    ReadFirstStartFile();
    LoadSettings();
    if (UseTemporaryEmailAddressForDebug() && profile().asksTemporaryIdentity) {
        AskTempEmailAddress(run);   // the start goes on once it is answered
        return;
    }
    GOZor_AfterIdentity(run);
}

void ZorEngine::AskTempEmailAddress(quint64 run) {
    const QString text = QStringList{"Method: UseTemporaryEmailAddress",
                                     "",
                                     "This is for Developers Only !!",
                                     "Never Use This Method in Your Real Application",
                                     "",
                                     "This Method is Included with Zorvan So That You can",
                                     "Run Two Instances of Zorvan on the Same PC With",
                                     "Different Email Addresses For Debugging Purposes",
                                     "",
                                     "You Must Have Already Registered Both Email Addresses"}
                             .join('\r');
    QPointer<ZorEngine> self(this);
    windows().ShowSystemBox("Warning", "DEVELOPERS ONLY : UseTemporaryEmailAddress", text, [self, run](MsgBoxAnswer) {
        if (self && self->StartStillWanted(run)) self->AskTempIdentity(run, {});
    });
}

void ZorEngine::AskTempIdentity(quint64 run, QStringList answers) {
    static const struct {
        const char* prompt;
        const char* key;
    } asked[] = {{"Temporary : Enter your Email Address", "Email Address"},
                 {"Temporary : Enter your First Name", "FirstName"},
                 {"Temporary : Enter your Last Name", "LastName"},
                 {"Temporary : Enter your Nick Name", "NickName"}};
    platform::InputBoxRequest box;
    box.title = "InputBox Demo";
    if (answers.size() < 4) {
        box.prompt = asked[answers.size()].prompt;
        box.defaultText = startSetting(asked[answers.size()].key);
    } else {
        box.prompt = "Temporary : Enter your Password for " + answers.first();
        box.password = true;
    }
    QPointer<ZorEngine> self(this);
    platform::InputBox(
        box,
        [self, run, answers](bool accepted, const QString& text) mutable {
            if (!self || !self->StartStillWanted(run)) return;
            // A box cancelled leaves the stored identity in use.
            if (accepted) answers << text;
            if (accepted && answers.size() < 5) {
                self->AskTempIdentity(run, answers);
                return;
            }
            if (accepted) {
                // For this run only: nothing of it is stored, and its password counts as given.
                EngineSettings& s = self->settings_;
                s.EmailAddress = answers[0];
                s.FirstName = answers[1];
                s.LastName = answers[2];
                s.NickName = answers[3];
                s.SUPswd = answers[4];
                self->MyNickName_ = s.NickName;
                self->MyEmailAddress_ = s.EmailAddress;
                self->session_.RunOnlyIdentity = true;
                self->session_.PasswordAccepted = true;
            }
            self->GOZor_AfterIdentity(run);
        },
        this);
}

void ZorEngine::GOZor_AfterIdentity(quint64 run) {
    GetBuddysFromRegistry();
    InitializeZorSock(true);
    if (!StartStillWanted(run)) return;
    if (UseTrayIcon()) SetTrayToolTip(settings_.AppTitle + " <" + settings_.EmailAddress + ">");

    settings_.PromptForPassword = settingBool("PromptForPassword", false);
    if (settings_.PromptForPassword && !session_.PasswordAccepted) {
        // The password window's "&Next" starts again from the second initialisation.
        if (profile().passwordWindowDelayMs <= 0) {
            windows().ShowPswdForm();
            return;
        }
        platform::singleShot(profile().passwordWindowDelayMs, this, [this, run] {
            if (StartStillWanted(run)) windows().ShowPswdForm();
        });
        return;
    }
    session_.PasswordAccepted = true;
    GOZor_Initialise(run);
}

void ZorEngine::GOZor_Initialise(quint64 run) {
    InitializeZorSock(false);
    session_.ResumeStart = false;
    if (!StartStillWanted(run)) return;
    setMyEmailAddress(settings_.EmailAddress);
    SetNewGraphics();

    if (!session_.OfflineStartDone && !LogOnAfterGoZor()) {
        session_.OfflineStartDone = true;
        statusMenuTicked_ = 5;
        ZorSocketSend().setMyStatus(OFFLINE);
        setOwnPresence(OFFLINE);
        ReflectMyStatus();
        return;
    }
    if (!Registered()) return;   // the registration state shown at the start stays
    btnClientStatus->setText("Log On");
    session_.LogOnTicks = 0;
    tmrLogOn.start();
    ZorSocketSend().setMyStatus(AVAIL);
}

void ZorEngine::StopZor() {
    ++startRun_;   // a start still in a pause ends here
    for (const QString& net : session_.LoggedNets)
        if (net == "ICQ") ZorSocketSend().LogOffOtherNet("ICQ");
    saveQueued_ = false;   // a save an arrival put off is this one
    SaveBuddys();
    PendMsgTimer.stop();
    tmrLogOn.stop();
    tmrFlashTray.stop();
    tmrCheckMail.stop();
    tmrLogOnOtherNets.stop();
    stopFileTransfers();
    ZorSocketSend().setMyStatus(OFFLINE);
    session_.EngineStopped = true;
    if (session_.TrayFormLoaded) RemoveTrayIcon();
    ZorSocketSend().StopZor();
    // Boxes still open answer as if closed; nothing of this run may act on their answers.
    windows().CloseMsgBoxes();
    if (ZorReceiver) {
        ZorReceiver->disconnect(this);
        ZorReceiver->deleteLater();
        ZorReceiver = nullptr;
    }
    delete zorSocketSend_;
    zorSocketSend_ = nullptr;
    if (session_.TrayFormLoaded) {
        RemoveTrayIcon();
        session_.TrayFormLoaded = false;
    }
}

void ZorEngine::ShutDownParent() { emit UserWantsToExit(); }

void ZorEngine::ConfirmExit() {
    QPointer<ZorEngine> self(this);
    ShowMsgBox("Y/N", "Exit ?", "Are you sure you want to quit now ?", [self](MsgBoxAnswer a) {
        if (self && a == MsgBoxAnswer::Yes) emit self->UserWantsToExit();
    });
}

void ZorEngine::UserControl_Initialize() {
    // The timers were wired as the control was made; the rows and the look are set where they are made.
    if (frameAnon) frameAnon->hide();
    PendMsgTimer.stop();
    tmrLogOn.stop();
    tmrFlashTray.stop();
    tmrCheckMail.stop();
    for (QPushButton* b : {btnPref, btnAdd, btnChat, btnClientStatus}) b->setEnabled(false);
    VScroll1->hide();
    ImgSys->setPixmap(BuddyOffLineImage);
    session_.DeveloperName = DeveloperName();
}
