#include "EditionProfile.h"
#include "EngineFixture.h"
#include "PushedEditionFixture.h"
#include "modZorSock.h"

// Where the two editions of the engine differ: one row each, with what the first edition gives and what the
// second gives. The same rows run in both test programs; each checks its own edition's column.
namespace {
template <typename T>
const T& thisEdition(const T& first, const T& second) {
    return modZorSock::SecondEdition() ? second : first;
}
}  // namespace

TEST(EditionProfileTest, TheProfileIsTheLinksEdition) {
    EXPECT_EQ(&EditionProfile::current(), &thisEdition(EditionProfile::first(), EditionProfile::second()));
    EXPECT_EQ(EditionProfile::current().libraryName, thisEdition(QString("ZorXQEN"), QString("Ombrix")));
}

// The control's face: its persisted properties and their defaults.

// Start, registration and log-on.

// Pushed settings, appearance, layout, status and menus.
namespace {
struct PushedRow {
    const char* name;
    const char* behaviour;
    const char* input;
    QString first, second;
    std::function<QString(PushedEditionTest&)> run;
};

QString pushedClientSettings(const QHash<int, QString>& given) {
    QStringList f{"CLNTSETS"};
    for (int n = 2; n <= 43; ++n) f << given.value(n, "f" + QString::number(n));
    return f.join('|') + "|||";
}

const PushedRow pushedRows[] = {
    {"WirelessSwitchOn", "the server's wireless switch", "on",
     "delivery True, pagers True/False, remind-me shown", "delivery False, pagers True/False, remind-me shown",
     [](PushedEditionTest& t) {
         t.engine->ZorReceiver_RcvdWirelessEnabled(true);
         return "delivery " + t.yes(t.engine->HasWirelessDelivery()) + ", pagers " + t.pagers() + ", remind-me " +
                t.shown(t.engine->imgRemindMe);
     }},
    {"WirelessSwitchOff", "the server's wireless switch", "on, then off",
     "delivery False, pagers False/False, remind-me hidden", "delivery False, pagers False/False, remind-me hidden",
     [](PushedEditionTest& t) {
         t.engine->ZorReceiver_RcvdWirelessEnabled(true);
         t.engine->ZorReceiver_RcvdWirelessEnabled(false);
         return "delivery " + t.yes(t.engine->HasWirelessDelivery()) + ", pagers " + t.pagers() + ", remind-me " +
                t.shown(t.engine->imgRemindMe);
     }},
    {"GeneralProperties", "the server's general properties", "wireless delivery on, adding allowed",
     "delivery True, stored True, RcvdSvrSets 1", "delivery False, stored True, RcvdSvrSets 0",
     [](PushedEditionTest& t) {
         QStringList other(13);
         other[12] = "1";
         t.engine->ZorReceiver_RcvdGenProps("2", true, true, true, true, true, false, false, "", false, false, other);
         return "delivery " + t.yes(t.engine->HasWirelessDelivery()) + ", stored " +
                t.store().get("ZorXKLD", "Appearance", "HasWlessDelivery") + ", RcvdSvrSets " +
                QString::number(t.told({"RcvdSvrSets"}));
     }},
    {"StoredWireless", "SetAppearance", "stored HasWlessDelivery True", "delivery True, remind-me shown",
     "delivery False, remind-me hidden",
     [](PushedEditionTest& t) {
         t.store().save("ZorXKLD", "Appearance", "HasWlessDelivery", "True");
         t.engine->SetAppearance();
         return "delivery " + t.yes(t.engine->HasWirelessDelivery()) + ", remind-me " + t.shown(t.engine->imgRemindMe);
     }},
    {"ClientSettingsTold", "client settings, then 3 s", "header, advert, ticker, news and player fields",
     "told 5, MPLaunchChan 80", "told 0, MPLaunchChan 80",
     [](PushedEditionTest& t) {
         t.engine->ZorReceiver_RcvdClientSettings(pushedClientSettings({{16, "http://wx/ad"}, {37, "80"}}));
         platform::clock().advance(3000);
         return "told " +
                QString::number(t.told({"DownloadHeaderURLNow", "DownloadNimbaraAdURLNow", "RcvdStockTickerSettings",
                                        "RcvdNewsURL", "RcvdMediaPlayerSettings"})) +
                ", MPLaunchChan " + t.stored("MPLaunchChan");
     }},
    {"ClientSettingsHomePage", "client settings", "field 8 a link", "home page http://h, side logo http://side/",
     "home page http://side/, side logo http://side/",
     [](PushedEditionTest& t) {
         t.engine->setDeveloperHomePage("http://h");
         t.engine->ZorReceiver_RcvdClientSettings(pushedClientSettings({{8, "http://side/"}}));
         return "home page " + t.engine->DeveloperHomePage() + ", side logo " + t.stored("SideLogoURL");
     }},
    {"UserSettingsTold", "a preference choice", "wireless icons off", "told 1, stored False",
     "told 0, stored False",
     [](PushedEditionTest& t) {
         t.engine->RaiseEventUserSettings(true, false, false, false, false, false, false, false);
         return "told " + QString::number(t.told({"UserPreferenceSettings"})) + ", stored " +
                t.stored("ShowWirelessIcons");
     }},
    {"UserSettingsPictures", "a preference choice with wireless delivery on", "wireless icons off",
     "pagers False/False, remind-me hidden", "pagers True/False, remind-me shown",
     [](PushedEditionTest& t) {
         t.engine->setHasWirelessDelivery(true);
         t.engine->imgPhone[0]->show();
         t.engine->imgRemindMe->show();
         t.engine->RaiseEventUserSettings(true, false, false, false, false, false, false, false);
         return "pagers " + t.pagers() + ", remind-me " + t.shown(t.engine->imgRemindMe);
     }},
    {"ChatButton", "the layout, 2340 wide", "HasChatButton True", "chat shown, status 1250 + 1016",
     "chat hidden, status 878 + 1375",
     [](PushedEditionTest& t) {
         t.engine->setHasChatButton(true);
         t.engine->SetTwipsSize(2340, 5775);
         const auto status = t.engine->Twips(t.engine->btnClientStatus);
         return "chat " + t.shown(t.engine->btnChat) + ", status " + QString::number(status.Left) + " + " +
                QString::number(status.Width);
     }},
    {"DropTarget", "the layout", "UseBuddyDropTarget True", "drop shown", "drop hidden at 30000",
     [](PushedEditionTest& t) {
         t.engine->setUseBuddyDropTarget(true);
         t.engine->SetTwipsSize(2340, 5775);
         const auto drop = t.engine->Twips(t.engine->imgDrop);
         const auto label = t.engine->Twips(t.engine->lblAnon);
         if (drop.Left != label.Left + label.Width - 80) return QString("misplaced");
         return "drop " + t.shown(t.engine->imgDrop) +
                (drop.Top == ZorEngine::ParkedTop ? QString(" at 30000") : QString());
     }},
    {"RemindMe", "the layout, 2340 wide", "wireless delivery on, icons wanted, own pager address",
     "remind-me shown at 1950", "remind-me hidden at 1950",
     [](PushedEditionTest& t) {
         t.engine->setHasWirelessDelivery(true);
         t.engine->SetTwipsSize(2340, 5775);
         return "remind-me " + t.shown(t.engine->imgRemindMe) + " at " +
                QString::number(t.engine->Twips(t.engine->imgRemindMe).Left);
     }},
    {"SysLogoBox", "the layout, 2340 by 5775", "UseSysLogo False, no control buttons", "logo box hidden",
     "logo box shown at 420,5290,1840,390",
     [](PushedEditionTest& t) {
         t.engine->setUseSysLogo(false);
         t.engine->setShowControlButtons(false);
         t.engine->SetTwipsSize(2340, 5775);
         if (t.engine->wbSysLogo->isHidden()) return QString("logo box hidden");
         const auto r = t.engine->Twips(t.engine->wbSysLogo);
         return QString("logo box shown at %1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Width).arg(r.Height);
     }},
    {"LayoutTold", "the layout", "a resize", "told 2", "told 0",
     [](PushedEditionTest& t) {
         t.events->events.clear();
         t.engine->SetTwipsSize(2600, 6000);
         return "told " + QString::number(t.told({"WidthChanged", "ListBottomPositionChanged"}));
     }},
    {"MenuBackground", "the menus", "UsePicMnuBckGrnd True and a background picture", "status True, tools True",
     "status False, tools False",
     [](PushedEditionTest& t) {
         t.engine->picMnuBck = QPixmap(8, 8);
         t.engine->setUsePicMnuBckGrnd(true);
         t.engine->BuildPopupMenus();
         return "status " + t.yes(!t.engine->cPStatus->Background().isNull()) + ", tools " +
                t.yes(!t.engine->cPTools->Background().isNull());
     }},
    {"InviteUnregistered", "ShowInviteForm", "not registered", "opened", "nothing",
     [](PushedEditionTest& t) {
         t.engine->ShowInviteForm();
         return t.windows.shown.contains("SendInviteForm") ? QString("opened") : QString("nothing");
     }},
    {"PushedPicture", "a pushed presence picture", "ONLINE.ico", "copied, shown from the program folder",
     "not copied, shown from the pushed folder",
     [](PushedEditionTest& t) {
         if (!t.pushedPicture("ONLINE.ico")) return QString("no picture");
         t.engine->ZorReceiver_RcvdRefreshGraphics({"ONLINE.ico"});
         return QString(t.inProgram("ONLINE.ico") ? "copied" : "not copied") + ", shown from the " +
                t.folderOf(t.engine->IconOnline());
     }},
    {"PushedSound", "a pushed sound", "NOTIFY_WAV.wav", "copied as Notify.wav", "nothing copied",
     [](PushedEditionTest& t) {
         QDir().mkpath(modZorSock::PushedFilesFolder());
         QFile f(QDir(modZorSock::PushedFilesFolder()).filePath("NOTIFY_WAV.wav"));
         if (!f.open(QIODevice::WriteOnly) || f.write("RIFF") != 4) return QString("no sound");
         f.close();
         t.engine->ZorReceiver_RcvdRefreshGraphics({"NOTIFY_WAV.wav"});
         const QStringList there = QDir(t.programFolder.path()).entryList(QDir::Files);
         return there.isEmpty() ? QString("nothing copied") : "copied as " + there.join(',');
     }},
    {"PushedSysLogo", "a pushed system logo", "SYSLOGO.png", "logo bar True, logo box False, from the program folder",
     "logo bar True, logo box True, from the pushed folder",
     [](PushedEditionTest& t) {
         if (!t.pushedPicture("SYSLOGO.png")) return QString("no picture");
         t.engine->ZorReceiver_RcvdRefreshGraphics({"SYSLOGO.png"});
         return "logo bar " + t.yes(!t.engine->picLogoBar->pixmap().isNull()) + ", logo box " +
                t.yes(!t.engine->wbSysLogo->pixmap().isNull()) + ", from the " + t.folderOf(t.engine->picSysLogo());
     }},
    {"StoredPictures", "SetNewGraphics", "the stored names, each picture in both folders",
     "offline and title bar from the program folder", "offline and title bar from the pushed folder",
     [](PushedEditionTest& t) {
         t.engine->SaveFirstFTPGraphicSettings();
         for (const char* name : {"Offline.ico", "Titlebar.gif"}) {
             if (!t.pushedPicture(name) ||
                 !QFile::copy(QDir(modZorSock::PushedFilesFolder()).filePath(name),
                              QDir(t.programFolder.path()).filePath(name)))
                 return QString("no picture");
         }
         t.engine->SetNewGraphics();
         const QStringList title = t.events->eventsNamed("LoadPicTitleBar");
         const QString titleFile = title.value(0).mid(16).chopped(1);   // "LoadPicTitleBar(" ... ")"
         const QString offline = t.folderOf(t.engine->IconOffLine());
         return offline == t.folderOf(titleFile) ? "offline and title bar from the " + offline
                                                 : offline + " / " + titleFile;
     }},
    {"SysLogoProperty", "the host sets picSysLogo", "a picture file", "on the logo bar", "on the logo box",
     [](PushedEditionTest& t) {
         if (!t.pushedPicture("logo.png")) return QString("no picture");
         t.engine->setpicSysLogo(QDir(modZorSock::PushedFilesFolder()).filePath("logo.png"));
         const bool bar = !t.engine->picLogoBar->pixmap().isNull(), box = !t.engine->wbSysLogo->pixmap().isNull();
         if (bar == box) return QString("on both or neither");
         return bar ? QString("on the logo bar") : QString("on the logo box");
     }},
    {"AboutHeader", "the About window's header picture", "head.png in the program folder, logo.png pushed",
     "head.png", "logo.png",
     [](PushedEditionTest& t) {
         if (!t.pushedPicture("logo.png")) return QString("no picture");
         QImage head(40, 10, QImage::Format_RGB32);
         head.fill(Qt::red);
         if (!head.save(QDir(t.programFolder.path()).filePath("head.png"), "PNG")) return QString("no picture");
         t.store().save("ZorXKLD", "Graphics", "File_ABOUT", "head.png");
         ZorXQEN::AboutForm program(t.engine.get());
         program.Form_Load();
         t.store().save("ZorXKLD", "Graphics", "File_ABOUT", "logo.png");
         ZorXQEN::AboutForm pushed(t.engine.get());
         pushed.Form_Load();
         const bool fromProgram = !program.picHeader->pixmap().isNull();
         if (fromProgram == !pushed.picHeader->pixmap().isNull()) return QString("both or neither");
         return fromProgram ? QString("head.png") : QString("logo.png");
     }},
};

void PrintTo(const PushedRow& row, std::ostream* os) { *os << row.name; }

class PushedEditionRowsTest : public PushedEditionTest, public ::testing::WithParamInterface<PushedRow> {};
}  // namespace

TEST_P(PushedEditionRowsTest, EachEditionGivesItsOwnResult) {
    const PushedRow& row = GetParam();
    EXPECT_EQ(row.run(*this), thisEdition(row.first, row.second)) << row.behaviour << ", " << row.input;
}

INSTANTIATE_TEST_SUITE_P(PushedSettings, PushedEditionRowsTest, ::testing::ValuesIn(pushedRows),
                         [](const ::testing::TestParamInfo<PushedRow>& row) { return std::string(row.param.name); });

// Preferences and the other windows.

// Contacts, messages, the tray, and the features the edition does not have.
