/*
 * Shows the user preferences as tabbed pages, loads them from the settings store and writes them
 * back on Apply. The constructor builds the pages and WireChanges ties the controls to the change
 * flags; Form_Load fits the pages to the edition and fills them through GetSettings while loading_
 * holds the flags still. Apply runs its checks, copies the controls into the engine's settings,
 * sends a changed profile, and SaveSettings then writes the store from those copies. Entries for
 * other networks take a shorter path: they are stored as they are typed, and closeEvent acts on
 * them after the window has closed.
 */
#include "PrefForm.h"

#include <QCloseEvent>
#include <QHostAddress>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStyle>
#include <QTextCursor>

#include "EditionProfile.h"
#include "EngineSettings.h"
#include "FirewallSettings.h"
#include "FormControls.h"
#include "ProfileLists.h"
#include "ServerList.h"
#include "ZorEngine.h"
#include "ZorConfigFile.h"
#include "ZorWire.h"
#include "clsZorSocketSend.h"
#include "platform/SettingsStore.h"
#include "platform/Timer.h"
#include "platform/UserFolders.h"

using platform::twips;

namespace ZorXQEN {

namespace {

const QString PrefOtherNets = "OtherNets";
// A vertical position in twips far below the 5475 of the form, so a panel placed there stays
// unseen until a tab is chosen.
constexpr int PrefOutOfSight = 30000;

// One row ties a tab to its page. The key is what code passes around and what the strip keeps as
// tab data, while the caption is only shown. The panel number indexes Panel[] and does not follow
// the tab order: EMAIL uses Panel[3], BROADCASTS Panel[5].
struct TabInfo {
    const char* key;
    const char* caption;
    int panel;
    int picture;   // 1 to 6
};
// The order of these rows does not set the order of the tabs, which follows the AddTab calls. No
// row names panel 4, so no key brings that one into view.
constexpr TabInfo Tabs[] = {{"CONTACTS", "Contacts", 0, 3},    {"BROADCASTS", "News Alerts", 5, 5},
                            {"PROFILE", "Profile", 1, 2},      {"OTHERNETS", "Other Nets", 6, 6},
                            {"CONNECTION", "Network", 2, 1},   {"EMAIL", "Email", 3, 4}};

// Finds the row for a key by exact, case-sensitive match. An unknown or empty key gives null,
// which callers must test; tabPref_Click relies on this to show no page.
const TabInfo* tabOf(const QString& key) {
    for (const TabInfo& t : Tabs)
        if (key == QLatin1String(t.key)) return &t;
    return nullptr;
}

// Flags are kept in the store as text. GetSettings reads them back through
// EngineSettings::BoolValue.
QString prefTrueFalse(bool b) { return b ? "True" : "False"; }

// A server address the member typed: a host name or a dotted IPv4 address.
bool isHostOrAddress(const QString& text) {
    static const QRegularExpression numeric("^[0-9.]+$");
    if (numeric.match(text).hasMatch()) {
        QHostAddress a;
        // The dot count demands all four parts, so a short form such as "10.1" is refused even
        // where the address parser would accept it.
        return a.setAddress(text) && a.protocol() == QAbstractSocket::IPv4Protocol && text.count('.') == 3;
    }
    // Each label is 1 to 63 characters long: one letter or digit, then up to 61 characters that
    // may include hyphens, then a closing letter or digit. A label therefore cannot begin or end
    // with a hyphen, and an empty text or a doubled dot fails.
    static const QRegularExpression host(
        "^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$");
    // 253 is the longest host name DNS can carry in dotted form, which the pattern by itself does
    // not limit.
    return text.size() <= 253 && host.match(text).hasMatch();
}

}  // namespace

// Creates the controls once, with positions in twips, and leaves stored values to Form_Load. The
// parent given to each control matters twice: Qt deletes children with their parent, and radio
// buttons exclude one another only among siblings. WireChanges comes last because it connects to
// controls that must already exist.
PrefForm::PrefForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      tabPref(new QTabBar(this)),
      SSCommand1(new QPushButton("&Cancel", this)),
      OKBtn(new QPushButton("&Apply", this)),
      look_(engine), engine_(engine) {
    using namespace FormControls;
    setWindowTitle("User Preferences");
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    setFixedFormSize(7230, 5475);
    // The strip takes its height from the form, so the form's size has to be fixed before this
    // line.
    picLogo->setGeometry(0, 0, twips(350), height());
    picLogo->setCursor(Qt::PointingHandCursor);
    place(tabPref, 420, 60, 6615, 420);
    place(SSCommand1, 4020, 4500, 1455, 555);
    place(OKBtn, 5580, 4500, 1455, 555);
    OKBtn->setDefault(true);
    // The seven panels start out of sight, and tabPref_Click later brings them to 660. Their width
    // comes from the tab strip: its right edge is 6615 + 420 = 7035, and taking off the left
    // position 480 and a margin of 60 leaves 6495.
    for (int i = 0; i < 7; ++i) {
        Panel[i] = new QFrame(this);
        place(Panel[i], 480, PrefOutOfSight, 6615 + 420 - 480 - 60, 3600);
    }

    // Contacts
    QFrame* p = Panel[0];
    auto* adds = frame(" New Adds to Contact List ", p, 0, 0, 3180, 900);
    SSOption4 = option("My Authorization Required", adds, 120, 240, 2940);
    SSOption5 = option("Add Anyone Who Requests", adds, 120, 540, 2940);
    auto* maint = frame(" Contact Maintenance ", p, 3300, 0, 3180, 1500);
    Command6 = button("Restore Contacts", maint, 120, 240, 2940);
    Command5 = button("Who's Lists am I on ?", maint, 120, 660, 2940);
    cmdViewOldMessages = button("View Old Messages", maint, 120, 1080, 2940);
    auto* reply = frameAutoReply = frame(" Automatic Message Reply ", p, 0, 960, 3180, 1500);
    SSCheck8 = check("Enable Auto Message Reply in Away and DND Modes", reply, 120, 240, 2940);
    label("Automatic \"Away\" Message :", reply, 120, 540, 2940);
    Text2 = box(reply, 120, 780, 2940);
    label("Automatic \"DND\" Message :", reply, 120, 1080, 2940);
    Text3 = box(reply, 120, 1320, 2940);
    auto* multi = frameMultiWindows = frame(" Multiple Message Windows ", p, 3300, 1920, 3180, 600);
    chkUseMultiSendWindow = check("Use Multiple Windows for Instant Messages", multi, 120, 270, 2940);
    auto* general = frameGeneral = frame(" General ", p, 0, 2520, 6480, 1080);
    chkAlwaysOnTop = check("Always On Top", general, 120, 240, 1500);
    chkShowStocks = check("Show Stock Ticker", general, 1680, 240, 1800);
    chkShowMPlayer = check("Show Media Player", general, 3540, 240, 1800);
    chkShowWireless = check("Show Wireless Pager Icons", general, 120, 540, 2600);
    lblServerIP = label("Server IP Address :", general, 2760, 570, 1500);
    txtServerIP = box(general, 4260, 540, 2100);
    Command2 = button("Create User Zor File", maint, 120, 1080 + 420, 2940);
    // Command2 sits at 1080 + 420 = 1500, the height the maintenance frame was created with, so
    // the frame is stretched to 1920 to hold it. That is also where the multiple-windows frame
    // begins; anything taller would overlap it.
    place(maint, 3300, 0, 3180, 1920);
    chkShowNotifyWhenInTray = check("When minimized to system tray, pop-up notify window to alert me of incoming "
                                    "messages",
                                    p, 3300, 2520 + 1080 - 255, 3180);
    chkShowNotifyWhenInTray->setStyleSheet("QCheckBox { }");

    Label6 = label("Set \"Away\" Status after ", this, 480, 4080, 1800);
    Combo3 = new QComboBox(this);
    place(Combo3, 2280, 4050, 900, 300);
    Combo3->addItems({"0=OFF", "1", "10", "15", "20", "30", "60", "120"});
    Label7 = label("minutes not using PC", this, 3240, 4080, 1800);
    label("To Change Settings for Each Contact, Right Click on the Contacts Name and Select ' Set Properties'  "
          "from the Menu.",
          this, 480, 5100, 6555, 300)
        ->setWordWrap(true);

    // News alerts
    p = Panel[5];
    frameWirelessDeliv = frame(" Wireless Delivery when Offline ", p, 0, 0, 6480, 840);
    optWirelessDeliv[0] = option("If I'm offline, send High Priority news alerts to my wireless device",
                                 frameWirelessDeliv, 120, 240, 6240);
    optWirelessDeliv[1] = option("If I'm offline, just save High Priority news alerts for next time I log-on",
                                 frameWirelessDeliv, 120, 510, 6240);
    auto* priority = frame(" News Alert Priority", p, 0, 900, 6480, 1080);
    // The three priority choices get a plain widget as parent, which makes them one exclusive
    // group of their own. GetSettings and OKBtn_Click take the index in the array as the stored
    // number, so the order here must not change.
    auto* priorityOpts = new QWidget(priority);
    place(priorityOpts, 120, 240, 6240, 800);
    optBroadCastPriority[0] = option("Accept all News Alerts when Online", priorityOpts, 0, 0, 6240);
    optBroadCastPriority[1] = option("Accept Medium and High Priority News Alerts when Online", priorityOpts, 0, 270, 6240);
    optBroadCastPriority[2] = option("Accept Only High Priority News Alerts when Online", priorityOpts, 0, 540, 6240);
    auto* display = frame("News Alert Display when Online ", p, 0, 2040, 3180, 840);
    optBroadCastAcceptance[0] = option("Pop-Up News Alerts when Online", display, 120, 240, 2940);
    optBroadCastAcceptance[1] = option("Flash News Alert Indicator when Online", display, 120, 510, 2940);
    frameNBZips = frame("Weather Alert Zip Codes ", p, 3300, 2040, 3180, 1500);
    // Each zip row is 330 lower than the one before, which puts the boxes at 240, 570 and 900 with
    // the labels 30 further down. A code is limited to five characters at entry; CheckZipCodes
    // judges the content on Apply.
    for (int i = 0; i < 3; ++i) {
        label(QString("Emerg. Weather Zip Code #%1 :").arg(i + 1), frameNBZips, 120, 270 + i * 330, 2100);
        txtZIP[i] = box(frameNBZips, 2280, 240 + i * 330, 780);
        txtZIP[i]->setMaxLength(5);
    }
    chkPlaySiren = check("Sound Siren for Weather Alerts", p, 0, 2940, 3180);

    // Profile
    p = Panel[1];
    fraUserName = frame(" User Name ", p, 60, 0, 4320, 3000);
    const char* names[] = {"Email Address :", "Nick Name :", "First Name :", "Last Name :", "City, State :",
                           "Country :", "Age :", "Phone :", "Home Pg :"};
    // Label i stands at 240 + i * 300, so "Age :" with i = 6 is at 2040, level with cmbAge. The
    // fields below use the same steps as fixed numbers, so a row added in the middle means moving
    // both.
    for (int i = 0; i < 9; ++i) label(names[i], fraUserName, 120, 240 + i * 300, 1260);
    EmailBox = box(fraUserName, 1380, 240, 2820);
    // The address is shown but cannot be edited in place; cmdChangeEmail opens a separate window
    // for that.
    EmailBox->setEnabled(false);
    NickNameBox = box(fraUserName, 1380, 540, 2820);
    FirstNameBox = box(fraUserName, 1380, 840, 2820);
    LastNameBox = box(fraUserName, 1380, 1140, 2820);
    CityBox = box(fraUserName, 1380, 1440, 2820);
    CountryBox = new QComboBox(fraUserName);
    place(CountryBox, 1380, 1740, 2820, 300);
    cmbAge = new QComboBox(fraUserName);
    place(cmbAge, 1380, 2040, 1200, 300);
    GenderBox = new QComboBox(fraUserName);
    place(GenderBox, 2640, 2040, 1560, 300);
    PhoneBox = box(fraUserName, 1380, 2340, 2820);
    HomePageBox = box(fraUserName, 1380, 2640, 2820);
    fraWireless = frame(" For Wireless ", p, 4440, 0, 2040, 1080);
    txtWireLessEmail = box(fraWireless, 120, 300, 1800);
    cmdViewExamples = button("View Examples", fraWireless, 120, 660, 1800);
    lblKeywords = label(QString(), p, 4440, 1140, 2040);
    CommentsBox = new QPlainTextEdit(p);
    place(CommentsBox, 4440, 1380, 2040, 780);
    SSCheck28 = check("Ask for Password Before Launch", p, 60, 3060, 3000);
    cmdChangeEmail = button("Change Email Address", p, 4440, 2220, 2040);
    cmdChangePassword = button("Change Password", p, 4440, 2640, 2040);
    label("My IP Address :", p, 3120, 3300, 1260);
    lblIPAddress = label(QString(), p, 4440, 3300, 2040);

    // Other nets
    p = Panel[6];
    label("Other Messaging Networks", p, 0, 0, 2400);
    lstOtherNets = new QListWidget(p);
    place(lstOtherNets, 0, 300, 2400, 3000);
    frameOtherNets = frame(QString(), p, 2520, 0, 3960, 3300);
    chkLogOnAtStart = check("Log On to this Messaging Network at Start-up", frameOtherNets, 120, 300, 3720);
    label("Log-On User Name, Screen Name or UIN :", frameOtherNets, 120, 660, 3720);
    txtUIN = box(frameOtherNets, 120, 900, 3000);
    label("Log-On Password :", frameOtherNets, 120, 1260, 3720);
    txtOtherPass = box(frameOtherNets, 120, 1500, 3000);
    label("Current Network Status for ", frameOtherNets, 120, 1980, 2100);
    txtNetFamiliarName = label(QString(), frameOtherNets, 2220, 1980, 1620);
    imgOtherNetStat = label(QString(), frameOtherNets, 120, 2340, 300, 300);
    lblOtherNetStatus = label(QString(), frameOtherNets, 540, 2370, 2000);

    // Network
    p = Panel[2];
    FireWallNoOpt = option("I am NOT behind a firewall or proxy server", p, 0, 0, 6480);
    FireWallYesOpt = option("I am behind a firewall or proxy server", p, 0, 300, 6480);
    fraConnection = frame(" Connection Settings ", p, 0, 600, 6480, 3000);
    // The proxy types are children of their own widget, so choosing one leaves the SOCKS version
    // and the behind-a-firewall choice alone. Their index is the stored FireWallType: 0 FTP
    // tunneling, 1 HTTPS, 2 SOCKS, 3 HTTP.
    auto* types = new QWidget(fraConnection);
    place(types, 120, 240, 2000, 1200);
    FireWallOpt[0] = option("FTP Tunneling", types, 0, 0, 2000);
    FireWallOpt[1] = option("HTTPS Proxy", types, 0, 300, 2000);
    FireWallOpt[2] = option("SOCKS Proxy", types, 0, 600, 2000);
    FireWallOpt[3] = option("HTTP Proxy", types, 0, 900, 2000);
    fraServer = frame(" Proxy Server Info ", fraConnection, 2220, 240, 4140, 660);
    label("Proxy Server :", fraServer, 120, 270, 1200);
    ProxyServerBox = box(fraServer, 1320, 240, 1500);
    label("Port :", fraServer, 2880, 270, 480);
    ProxyServerPortBox = box(fraServer, 3360, 240, 660);
    fraSocks = frame(" Socks Protocol ", fraConnection, 2220, 960, 4140, 1920);
    auto* socksOpts = new QWidget(fraSocks);
    place(socksOpts, 120, 240, 1300, 600);
    SocksOpt[0] = option("SOCKS - 4", socksOpts, 0, 0, 1300);
    SocksOpt[1] = option("SOCKS - 5", socksOpts, 0, 300, 1300);
    SocksUserPassOpt = check("Authentication", fraSocks, 1500, 240, 2500);
    label("Username :", fraSocks, 120, 930, 1200);
    SocksUserNameBox = box(fraSocks, 1320, 900, 2700);
    label("Password :", fraSocks, 120, 1260, 1200);
    SocksPasswordBox = box(fraSocks, 1320, 1230, 2700);
    label("Socks User ID:", fraSocks, 120, 1590, 1200);
    SocksIDBox = box(fraSocks, 1320, 1560, 2700);

    // Email
    p = Panel[3];
    auto* mail = frame(" eMail Checking ", p, 0, 0, 6480, 3600);
    label("Check eMail every ", mail, 120, 270, 1500);
    cboMailCheckInterval = new QComboBox(mail);
    place(cboMailCheckInterval, 1620, 240, 900, 300);
    cboMailCheckInterval->addItems({"Never", "1", "3", "5", "10", "20", "30", "60", "120", "240"});
    label("mins.", mail, 2580, 270, 600);
    label("POP3  eMail Server Name or IP # :", mail, 120, 660, 2900);
    txtPOP3ServerName = box(mail, 3060, 630, 3240);
    label("eMail Account  User Name :", mail, 120, 990, 2900);
    txtEmailUserNameBox = box(mail, 3060, 960, 3240);
    label("eMail Account Password :", mail, 120, 1320, 2900);
    txtEmailPasswordBox = box(mail, 3060, 1290, 3240);
    Command1 = button("Check Now", mail, 120, 1680, 1500);
    Command4 = button("Clear Box", mail, 120, 2100, 1500);
    label("Test", mail, 1740, 1680, 1200);
    txtEmailTestBox = new QPlainTextEdit(mail);
    place(txtEmailTestBox, 1740, 1920, 4560, 1560);
    txtEmailTestBox->setReadOnly(true);

    // These three boxes hold passwords, so their text is masked on screen. Their values also go
    // through the secret calls of the store and not through the plain ones.
    for (QLineEdit* b : {SocksPasswordBox, txtEmailPasswordBox, txtOtherPass}) b->setEchoMode(QLineEdit::Password);

    // Both signals lead to the same slot: currentChanged covers keyboard and program changes,
    // while tabBarClicked also fires for the tab that is already current. A click on a new tab may
    // run the slot twice, which is harmless because it only places and shows panels.
    connect(tabPref, &QTabBar::tabBarClicked, this, &PrefForm::tabPref_Click);
    connect(tabPref, &QTabBar::currentChanged, this, &PrefForm::tabPref_Click);
    connect(picLogo, &ClickLabel::clicked, this, &PrefForm::picLogo_Click);
    connect(OKBtn, &QPushButton::clicked, this, &PrefForm::OKBtn_Click);
    connect(SSCommand1, &QPushButton::clicked, this, &PrefForm::SSCommand1_Click);
    connect(Command6, &QPushButton::clicked, this, &PrefForm::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &PrefForm::Command5_Click);
    connect(cmdViewOldMessages, &QPushButton::clicked, this, &PrefForm::cmdViewOldMessages_Click);
    connect(cmdChangeEmail, &QPushButton::clicked, this, &PrefForm::cmdChangeEmail_Click);
    connect(cmdChangePassword, &QPushButton::clicked, this, &PrefForm::cmdChangePassword_Click);
    connect(cmdViewExamples, &QPushButton::clicked, this, &PrefForm::cmdViewExamples_Click);
    connect(Command1, &QPushButton::clicked, this, &PrefForm::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &PrefForm::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &PrefForm::Command2_Click);
    connect(lstOtherNets, &QListWidget::currentRowChanged, this, &PrefForm::lstOtherNets_Click);
    WireChanges();
}

// Connects the controls to SetDirty in two groups. Those whose values travel in UpdateMyProfile
// set the profile flag as well, which makes Apply demand a suitable status and send the profile;
// the rest only enable Apply. A new control has to join the right group, or its change is either
// not noticed or not sent.
void PrefForm::WireChanges() {
    const auto plain = [this] { SetDirty(false); };
    const auto profile = [this] { SetDirty(true); };
    // The signals textEdited, activated and clicked come from the user's own actions, not from
    // setText, setCurrentIndex or setChecked. Filling these controls from the store therefore does
    // not count as a change.
    for (QLineEdit* b : {Text2, Text3, txtServerIP, ProxyServerBox, ProxyServerPortBox, SocksUserNameBox,
                         SocksPasswordBox, SocksIDBox, txtPOP3ServerName, txtEmailUserNameBox, txtEmailPasswordBox})
        connect(b, &QLineEdit::textEdited, this, plain);
    for (QLineEdit* b : {NickNameBox, FirstNameBox, LastNameBox, CityBox, PhoneBox, HomePageBox, txtWireLessEmail,
                         txtZIP[0], txtZIP[1], txtZIP[2]})
        connect(b, &QLineEdit::textEdited, this, profile);
    // QPlainTextEdit has only textChanged, which fires for setPlainText too. GetSettings fills
    // this box, so without the loading_ guard in SetDirty each opening of the window would mark
    // the profile as changed.
    connect(CommentsBox, &QPlainTextEdit::textChanged, this, profile);
    for (QComboBox* c : {CountryBox, cmbAge, GenderBox}) connect(c, &QComboBox::activated, this, profile);
    for (QComboBox* c : {Combo3, cboMailCheckInterval}) connect(c, &QComboBox::activated, this, plain);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             SSOption4, SSOption5, SSCheck8, chkUseMultiSendWindow, chkShowNotifyWhenInTray, chkAlwaysOnTop,
             chkShowStocks, chkShowMPlayer, chkShowWireless, optBroadCastPriority[0], optBroadCastPriority[1],
             optBroadCastPriority[2], optBroadCastAcceptance[0], optBroadCastAcceptance[1], chkPlaySiren, SSCheck28,
             SocksUserPassOpt})
        connect(b, &QAbstractButton::clicked, this, plain);
    // The wireless delivery choice is sent with the profile, so it belongs to the profile group
    // although it is shown on the news alerts page.
    for (QRadioButton* b : optWirelessDeliv) connect(b, &QAbstractButton::clicked, this, profile);
    for (QRadioButton* b : {FireWallYesOpt, FireWallNoOpt})
        connect(b, &QAbstractButton::clicked, this, [this] {
            SetDirty();
            ShowFirewallFrames();
        });
    // The index is captured by value, so each button keeps its own number. The type is recorded
    // before the frames are redrawn, because ShowFirewallFrames works from fireWallType_.
    for (int i = 0; i < 4; ++i)
        connect(FireWallOpt[i], &QAbstractButton::clicked, this, [this, i] {
            fireWallType_ = i;
            SetDirty();
            ShowFirewallFrames();
        });
    // As with the proxy types, socksChoice_ has to be set before ShowSocksBoxes reads it. Index 0
    // stands for SOCKS 4 and 1 for SOCKS 5.
    for (int i = 0; i < 2; ++i)
        connect(SocksOpt[i], &QAbstractButton::clicked, this, [this, i] {
            socksChoice_ = i;
            SetDirty();
            ShowSocksBoxes();
        });
    // This check box was already connected to SetDirty above. The second connection adds the
    // redraw of the SOCKS boxes, and both run on one click.
    connect(SocksUserPassOpt, &QAbstractButton::clicked, this, &PrefForm::ShowSocksBoxes);
    // The other networks' entries are stored as they are typed, only as the member changes them.
    connect(chkLogOnAtStart, &QAbstractButton::clicked, this, [this](bool on) {
        // No network is selected until a row of the list is chosen, and saving then would create a
        // key without a network code in front.
        if (selectedNet_.isEmpty()) return;
        // The key is the upper-case network code followed by a fixed ending, so a code "ABC" gives
        // "ABCLOASU". The two texts differ in case, which is why the readers of this value convert
        // it to upper case before comparing. Cancel does not take the entry back.
        platform::settings().save(EngineStoreApp, PrefOtherNets, selectedNet_ + "LOASU", on ? "True" : "false");
        SetDirty();
    });
    connect(txtUIN, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (selectedNet_.isEmpty()) return;
        platform::settings().save(EngineStoreApp, PrefOtherNets, selectedNet_ + "UserID", t);
        SetDirty();
    });
    connect(txtOtherPass, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (selectedNet_.isEmpty()) return;
        // The password is written with saveSecret and must be read with getSecret under the same
        // key, as GetSettingsOtherNets and closeEvent do.
        platform::settings().saveSecret(EngineStoreApp, PrefOtherNets, selectedNet_ + "Pass", t);
        SetDirty();
    });
}

// Adds a tab for a known key and ignores unknown keys and those already on the strip, so it can be
// called again with the same list.
void PrefForm::AddTab(const QString& key) {
    const TabInfo* t = tabOf(key);
    if (!t || TabKeys().contains(key)) return;
    // On an empty strip Qt makes the first tab current inside addTab, before its key is attached
    // on the next line. The page shown at that moment is therefore none, and callers have to call
    // tabPref_Click or SelectTab afterwards.
    const int i = tabPref->addTab(t->caption);
    tabPref->setTabData(i, key);
}

void PrefForm::SelectTab(const QString& key) {
    for (int i = 0; i < tabPref->count(); ++i)
        if (tabPref->tabData(i).toString() == key) {
            // If the tab is already current, setCurrentIndex sends no signal, so the page is also
            // shown by a direct call. A key that is not on the strip leaves the selection as it
            // was.
            tabPref->setCurrentIndex(i);
            tabPref_Click(i);
            return;
        }
}

// Adds the given tabs with their icons, restores the standard sizes and shows the current page.
// Tabs already present stay, since nothing here removes any, and the order of new tabs is the
// order of the keys.
void PrefForm::Configure(const QStringList& keys) {
    static const QStyle::StandardPixmap pictures[] = {QStyle::SP_DriveNetIcon,      QStyle::SP_FileDialogInfoView,
                                                      QStyle::SP_DirHomeIcon,       QStyle::SP_DialogSaveButton,
                                                      QStyle::SP_MessageBoxWarning, QStyle::SP_ComputerIcon};
    for (const QString& key : keys) {
        AddTab(key);
        const TabInfo* t = tabOf(key);
        const int i = TabKeys().indexOf(key);
        // The picture numbers count from 1 and the array from 0: CONTACTS has picture 3 and so
        // takes pictures[2], the home folder icon. An unknown key has no row and no tab, and is
        // skipped.
        if (t && i >= 0) tabPref->setTabIcon(i, style()->standardIcon(pictures[t->picture - 1]));
    }
    place(SSCommand1, 4020, 4500, 1455, 555);
    place(OKBtn, 5580, 4500, 1455, 555);
    setFixedFormSize(7230, 5475);
    tabPref->setIconSize(QSize(twips(180), twips(180)));
    // Every page out of view but the chosen tab's, which a new strip's first tab chooses.
    for (int i = 1; i <= 5; ++i) Panel[i]->move(Panel[i]->x(), twips(PrefOutOfSight));
    // Needed even when the selection has not changed, because the first tab became current before
    // it had a key and so showed no page.
    if (tabPref->count() > 0) tabPref_Click(tabPref->currentIndex());
}

QString PrefForm::SelectedKey() const { return tabPref->tabData(tabPref->currentIndex()).toString(); }

QStringList PrefForm::TabKeys() const {
    QStringList keys;
    for (int i = 0; i < tabPref->count(); ++i) keys << tabPref->tabData(i).toString();
    return keys;
}

// Shows the page that belongs to the tab at this index and hides the other panels. An index
// without a tab, such as the -1 of an empty strip, gives an empty key and thus hides them all.
void PrefForm::tabPref_Click(int index) {
    const TabInfo* t = tabOf(tabPref->tabData(index).toString());
    for (int i = 0; i < 7; ++i) {
        // Each panel is placed here anew, which undoes the out-of-sight position from the
        // constructor. The height becomes 3360, so a page ends at 660 + 3360 = 4020, just above
        // the idle-time row at 4050.
        place(Panel[i], 480, 660, 6615 + 420 - 480 - 60, 3360);
        Panel[i]->setVisible(t && t->panel == i);
    }
}

// Prepares the window for showing: colours, edition-dependent controls, tabs, lists and finally
// the stored values. The lists are filled before GetSettings, which selects items in them. They
// are appended to and not cleared, so a second run on the same window would repeat the entries.
void PrefForm::Form_Load() {
    // From here to the end SetDirty does nothing, so filling the controls cannot enable Apply.
    loading_ = true;
    setBackColor(look_.BackColor());
    for (QLabel* l : findChildren<QLabel*>()) setForeColor(l, look_.CaptionForeColor());
    // Push buttons keep their own text colour; check boxes and radio buttons stand directly on the
    // coloured background and need the caption colour.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (!qobject_cast<QPushButton*>(b)) setForeColor(b, look_.CaptionForeColor());
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    const EditionProfile& edition = EditionProfile::current();
    frameMultiWindows->setVisible(!edition.multiWindowAlways);
    if (edition.multiWindowAlways) {
        // The automatic reply takes the room, and the tray notice the hidden frame's place.
        place(frameAutoReply, 0, 960, 3180, 1740);
        place(frameGeneral, 0, 2760, 6480, 600);
        place(chkShowNotifyWhenInTray, 3300, 1980, 3180, 255);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblServerIP), static_cast<QWidget*>(txtServerIP)})
        w->setVisible(edition.serverAddressEditable);
    // The zip frame needs both an edition that offers weather alerts and an engine that uses these
    // codes. CheckZipCodes tests the same conditions, so hidden boxes cannot block Apply; the two
    // have to be kept in step.
    const bool nimbara = edition.weatherAlertsOffered && engine_ && engine_->UseNimbaraZipCodes();
    frameNBZips->setVisible(nimbara);
    const bool wireless = edition.wirelessOffered && engine_ && engine_->HasWirelessDelivery();
    frameWirelessDeliv->setVisible(wireless);
    fraWireless->setVisible(wireless);
    chkShowWireless->setVisible(wireless);
    if (!edition.wirelessOffered) optWirelessDeliv[1]->setChecked(true);
    // The keywords stand to the right whether or not the wireless frame shows, so the names stay at the left.
    place(fraUserName, 60, 0, 4320, 3000);
    if (!edition.keywordsCaption.isEmpty()) lblKeywords->setText(edition.keywordsCaption);
    else if (engine_) lblKeywords->setText(engine_->ProfileKeywordsCaption());
    if (edition.prefIPAddressFromSetting)
        lblIPAddress->setText(
            platform::settings().get(EngineStoreApp, EngineSettingsSection, "MyIPAddress", "127.0.0.1"));
    else if (engine_)
        lblIPAddress->setText(engine_->MyIPAddress());
    // The idle controls are hidden when the feature is not offered or not running, but Combo3 is
    // still filled and OKBtn_Click still reads it.
    const bool idle = edition.idleAwayOffered && engine_ && engine_->IdleTimerOn();
    for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Label7)})
        w->setVisible(idle);
    // Else the engine builds the tab strip each time it opens the window.
    if (!edition.prefTabsFromEngine) {
        // Without an engine the tabs are added as if the engine had agreed, except OTHERNETS,
        // which needs at least one network name to list.
        AddTab("CONTACTS");
        if (!engine_ || engine_->BroadcastsEnabled()) AddTab("BROADCASTS");
        if (!engine_ || engine_->ShowProfileInPreferences()) AddTab("PROFILE");
        if (engine_ && !engine_->session().NetNames.isEmpty()) AddTab("OTHERNETS");
        AddTab("CONNECTION");
        if (!engine_ || engine_->ShowEmailSectionInPreferences()) AddTab("EMAIL");
    }
    if (engine_)
        for (const EngineSession::NetName& n : engine_->session().NetNames)
            lstOtherNets->addItem("[" + n.code + "]   :   " + n.name);
    GenderBox->addItems({"Not Specified", "Female", "Male"});
    cmbAge->addItems({"Under 12", "12-18", "19-25", "26-35", "36-45", "46-55", "55-65", "65 +"});
    CountryBox->addItems(ProfileLists::Countries());
    GetSettings();
    // Choosing the first row runs lstOtherNets_Click through its signal and so fills the
    // right-hand side. That slot calls SetDirty, which is why the row is set while loading_ is
    // still true.
    if (lstOtherNets->count() > 0) lstOtherNets->setCurrentRow(0);
    SelectTab("CONTACTS");
    centreOnScreen();
    loading_ = false;
    // The flags are cleared after loading_ is released, so the window starts with nothing to apply
    // and Command2 can create a file at once.
    dirty_ = false;
    profileChanged_ = false;
    OKBtn->setEnabled(false);
}

// Copies the stored settings into the controls, with a default for each value that is missing
// where one makes sense. Lists must have been filled first. It also records what later steps
// compare against or write back: the server address shown and an unusual priority value.
void PrefForm::GetSettings() {
    const platform::SettingsStore& store = platform::settings();
    const auto get = [&store](const QString& key, const QString& otherwise = QString()) {
        return store.get(EngineStoreApp, EngineSettingsSection, key, otherwise);
    };
    // A missing key gives an empty text, and whatever BoolValue cannot read as a flag falls back
    // to the given default.
    const auto flag = [&get](const QString& key, bool otherwise) {
        return EngineSettings::BoolValue(get(key)).value_or(otherwise);
    };
    (flag("AuthReq", true) ? SSOption4 : SSOption5)->setChecked(true);
    SSCheck8->setChecked(flag("EnableAutoResp", true));
    Text2->setText(get("AwayMsg", "I'm away from my PC at the moment ...").trimmed());
    Text3->setText(get("DNDMsg", "I'm busy now, please do not disturb me ...").trimmed());
    chkUseMultiSendWindow->setChecked(EditionProfile::current().multiWindowAlways ||
                                      (engine_ && engine_->UseMultiSendWindow()));
    chkShowNotifyWhenInTray->setChecked(flag("PopUpNotify", true));
    chkAlwaysOnTop->setChecked(flag("AlwaysOnTop", EditionProfile::current().alwaysOnTopByDefault));
    chkShowStocks->setChecked(flag("ShowStockTicker", true));
    chkShowMPlayer->setChecked(flag("ShowMPlayerSet", true));
    chkShowWireless->setChecked(flag("ShowWirelessIcons", true));
    const QString list = get("GLOBAL_ZORVANTCP");
    // The stored server list wins over the engine's host, and only its first host is shown. The
    // value is remembered so that Apply can tell whether the user really changed the address.
    shownServerAddress_ = list.isEmpty() ? (engine_ ? engine_->HostAddress() : QString()) : ServerList::FirstHost(list);
    txtServerIP->setText(shownServerAddress_);
    // The item that starts with the stored number ("0=OFF" for 0).
    const QString away = get("AwayStatusTime", "20");
    // The part before "=" must equal the stored text as a whole, so "1" does not pick "10", and
    // "0" finds "0=OFF". A value that matches no item, such as "25", is passed to SelectStored.
    int awayItem = -1;
    for (int i = 0; i < Combo3->count(); ++i)
        if (Combo3->itemText(i).section('=', 0, 0) == away) awayItem = i;
    if (awayItem >= 0) Combo3->setCurrentIndex(awayItem);
    else ProfileLists::SelectStored(Combo3, away);
    const QString priority = get("BroadCastPriority", "0");
    for (int i = 0; i < 3; ++i) optBroadCastPriority[i]->setChecked(priority == QString::number(i));
    if (priority != u"0" && priority != u"1" && priority != u"2") {
        // A stored value without an option: none is chosen, and the value is written back as it was.
        for (QRadioButton* o : optBroadCastPriority) {
            // A checked button in an exclusive group cannot be unchecked directly, so the grouping
            // is lifted for the moment and then put back.
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    }
    // The text is kept on the first button as a property. OKBtn_Click starts from it and replaces
    // it only if an option is checked, so a stored "7" comes back as "7" unless the user chooses
    // one of the three.
    optBroadCastPriority[0]->setProperty("stored", priority);
    const QString acceptance = get("BroadCastAcceptance", "0");
    optBroadCastAcceptance[acceptance == u"1" ? 1 : 0]->setChecked(true);
    // Index and stored value run opposite ways: option 0, send to the device, is stored as "1" and
    // option 1, just save, as "0". A missing or unknown value selects option 0.
    optWirelessDeliv[get("WirelessDelivery", "1") == u"0" ? 1 : 0]->setChecked(true);
    for (int i = 0; i < 3; ++i) txtZIP[i]->setText(get("EZIP" + QString::number(i + 1)));
    chkPlaySiren->setChecked(flag("PlaySiren", true));
    EmailBox->setText(engine_ ? engine_->settings().EmailAddress : get("Email Address"));
    NickNameBox->setText(get("NickName"));
    FirstNameBox->setText(get("FirstName"));
    LastNameBox->setText(get("LastName"));
    CityBox->setText(get("City"));
    if (engine_) engine_->settings().ZIP = get("ZIP");   // not shown here, but carried by the configuration file
    ProfileLists::SelectStored(CountryBox, ProfileLists::CountryItem(get("Country", "United States")));
    ProfileLists::SelectStored(cmbAge, get("Age"));
    ProfileLists::SelectStored(GenderBox, get("Gender"));
    PhoneBox->setText(get("Phone"));
    HomePageBox->setText(get("Homepage"));
    CommentsBox->setPlainText(get("Comments"));
    txtWireLessEmail->setText(get("WirelessEmail"));
    SSCheck28->setChecked(flag("PromptForPassword", false));
    (flag("FireWall", false) ? FireWallYesOpt : FireWallNoOpt)->setChecked(true);
    fireWallType_ = EngineSettings::ShortValue(get("FireWallType")).value_or(3);
    // The type is used as an index on the next line, so a number outside 0 to 3 is replaced by 3,
    // the HTTP proxy, which is also the default.
    if (fireWallType_ < 0 || fireWallType_ > 3) fireWallType_ = 3;
    FireWallOpt[fireWallType_]->setChecked(true);
    ProxyServerBox->setText(get("ProxyServerName"));
    ProxyServerPortBox->setText(get("ProxyServerPort", "80"));
    socksChoice_ = get("SocksChoice", "0") == u"1" ? 1 : 0;
    SocksOpt[socksChoice_]->setChecked(true);
    SocksUserPassOpt->setChecked(flag("SocksUserPass", true));
    SocksUserNameBox->setText(get("SocksUserName"));
    // The two passwords in this method come from getSecret, matching the way SaveSettings stores
    // them; the plain get would look in the wrong place.
    SocksPasswordBox->setText(store.getSecret(EngineStoreApp, EngineSettingsSection, "SocksPassword"));
    SocksIDBox->setText(get("SocksUserID"));
    ProfileLists::SelectStored(cboMailCheckInterval, get("MailCheckInterval", "Never"));
    txtPOP3ServerName->setText(get("POP3ServerName", "mail.example.com"));
    txtEmailUserNameBox->setText(get("POP3UserName"));
    txtEmailPasswordBox->setText(store.getSecret(EngineStoreApp, EngineSettingsSection, "POP3Password"));
    // Comes after the firewall and SOCKS choices have been loaded, because the frames are arranged
    // from them.
    ShowFirewallFrames();
}

// Enables Apply and records that something changed. The profile flag is only ever raised here, so
// a plain change made after a profile change does not cancel the sending of the profile.
void PrefForm::SetDirty(bool profile) {
    if (loading_) return;
    dirty_ = true;
    if (profile) profileChanged_ = true;
    OKBtn->setEnabled(true);
}

void PrefForm::ShowFirewallFrames() { FirewallSettings::ShowFramesOn(*this, fireWallType_, socksChoice_); }

void PrefForm::ShowSocksBoxes() { FirewallSettings::ShowSocksBoxesOn(*this, socksChoice_); }

bool PrefForm::CheckFirewallSettings() {
    // The settings are read from the controls as they stand, together with the two tracked
    // choices. An empty problem text means they can be used.
    const QString problem = FirewallSettings::Of(*this, fireWallType_, socksChoice_).Problem();
    if (problem.isEmpty()) return true;
    if (engine_) engine_->ShowMsgBox("OK", "Firewall Settings Incomplete", problem);
    return false;
}

bool PrefForm::CheckZipCodes() {
    if (!EditionProfile::current().weatherAlertsOffered || !engine_ || !engine_->UseNimbaraZipCodes()) return true;
    const ZipCodeProblem problem = ZipCodeProblem::Of({txtZIP[0]->text(), txtZIP[1]->text(), txtZIP[2]->text()});
    if (problem.text.isEmpty()) return true;
    SystemBox("Information", problem.caption, problem.text);
    return false;
}

// Gives back the trimmed address through the pointer, even when it is refused, and answers whether
// Apply may go on.
bool PrefForm::CheckServerAddress(QString* address) {
    *address = txtServerIP->text().trimmed();
    // An address left as it was passes without a format check, so a stored value that the check
    // would refuse, or an empty one, does not stop the user from applying other settings.
    if (*address == shownServerAddress_.trimmed()) return true;
    if (isHostOrAddress(*address)) return true;
    SystemBox("Critical", "Server IP Address",
              "Please enter the server's host name or IP address,\rsuch as zor.example.com or 10.0.0.1.");
    return false;
}

// Applies the window in a fixed order: checks, engine settings, profile, events, store, then the
// server address. SaveSettings takes most values from the engine's settings, so a control not
// copied there first would be stored with its old value.
void PrefForm::OKBtn_Click() {
    if (!engine_) return;
    // closeEvent reads this flag. It is set before the checks, so the log-on and log-off step
    // follows any press of Apply, including one that was refused.
    applyPressed_ = true;
    // Every check first: a refused Apply changes nothing anywhere.
    if (!CheckZipCodes() || !CheckFirewallSettings()) return;
    QString address;
    if (!CheckServerAddress(&address)) return;
    clsZorSocketSend& link = engine_->ZorSocketSend();
    const EditionProfile& edition = EditionProfile::current();
    // Else any status of a member logged on: a change made offline would be stored here and never delivered.
    const bool statusAllows = edition.profileChangeOnlyWhenAvailable
                                  ? link.MyStatus() == AVAIL
                                  : engine_->session().IsLoggedOn && link.MyStatus() != OFFLINE;
    if (profileChanged_ && !statusAllows) {
        engine_->ShowMsgBox("OK", "Cannot Change Profile",
                            "Cannot change your Profile at this time.\rYou must be Logged On and Available to change "
                            "your Profile.");
        return;
    }

    EngineSettings& s = engine_->settings();
    s.AuthReq = SSOption4->isChecked();
    // "0=OFF" is cut at the "=" and gives 0, which stops the timer below; "20" has no "=" and
    // stays whole.
    s.AwayStatusTime = Combo3->currentText().section('=', 0, 0).toInt();
    if (s.AwayStatusTime != 0 && edition.idleAwayOffered) link.StartTheIdleTimer();
    else link.StopTheIdleTimer();
    s.EnableAutoResp = SSCheck8->isChecked();
    s.AwayMsg = Text2->text().trimmed();
    s.DNDMsg = Text3->text().trimmed();
    s.PromptForPassword = SSCheck28->isChecked();
    s.FireWall = FireWallYesOpt->isChecked();
    s.FireWallType = fireWallType_;
    s.ProxyServerName = ProxyServerBox->text();
    s.ProxyServerPort = ProxyServerPortBox->text();
    s.SocksChoice = socksChoice_;
    s.SocksUserPass = SocksUserPassOpt->isChecked();
    s.SocksUserID = SocksIDBox->text();
    s.SocksUserName = SocksUserNameBox->text();
    s.SocksPassword = SocksPasswordBox->text();
    s.MailCheckInterval = cboMailCheckInterval->currentText();
    s.POP3ServerName = txtPOP3ServerName->text();
    s.POP3UserName = txtEmailUserNameBox->text();
    s.POP3Password = txtEmailPasswordBox->text();
    // Starts from the value GetSettings put aside and lets a checked option override it. With no
    // option checked, the unusual value is written back unchanged.
    QString priority = optBroadCastPriority[0]->property("stored").toString();
    for (int i = 0; i < 3; ++i)
        if (optBroadCastPriority[i]->isChecked()) priority = QString::number(i);
    s.BroadCastPriority = priority;
    s.BroadCastacceptance = optBroadCastAcceptance[1]->isChecked() ? "1" : "0";
    // The codes reach the engine's settings in any case, but they are sent and stored only with a
    // changed profile.
    s.EZIP1 = txtZIP[0]->text();
    s.EZIP2 = txtZIP[1]->text();
    s.EZIP3 = txtZIP[2]->text();
    const QString wirelessDelivery = optWirelessDeliv[1]->isChecked() ? "0" : "1";
    // Untouched profile fields are not copied, so the engine's settings keep the values they had
    // and SaveSettings writes those again.
    if (profileChanged_) {
        s.FirstName = FirstNameBox->text();
        s.LastName = LastNameBox->text();
        s.NickName = NickNameBox->text();
        s.City = CityBox->text();
        s.Country = CountryBox->currentText();
        s.Age = cmbAge->currentText();
        s.Gender = GenderBox->currentText();
        s.Homepage = HomePageBox->text();
        s.Phone = PhoneBox->text();
        s.Comments = CommentsBox->toPlainText();
        // Line breaks are removed from the comments only in what is sent; s.Comments keeps them,
        // and so does the store.
        link.UpdateMyProfile(s.EmailAddress, s.NickName, s.FirstName, s.LastName, s.City, s.Country, s.Age, s.Gender,
                             s.Homepage, ZorWire::StripLineBreaks(s.Comments), s.Phone, s.EZIP1, s.EZIP2, s.EZIP3,
                             txtWireLessEmail->text(), wirelessDelivery);
    }
    s.AlwaysOnTop = prefTrueFalse(chkAlwaysOnTop->isChecked());
    s.ShowStockTicker = prefTrueFalse(chkShowStocks->isChecked());
    s.ShowMPlayerSet = prefTrueFalse(chkShowMPlayer->isChecked());
    s.ShowWirelessIcons = chkShowWireless->isChecked();
    s.PopUpNotify = chkShowNotifyWhenInTray->isChecked();
    s.PlaySiren = chkPlaySiren->isChecked();
    engine_->setPopUpNotify(s.PopUpNotify);
    // In an edition that always uses several windows the check box is hidden and forced on, so the
    // engine's own setting is left alone. Otherwise it has to be set before SaveSettings, which
    // asks the engine for it.
    if (!edition.multiWindowAlways) engine_->setUseMultiSendWindow(chkUseMultiSendWindow->isChecked());
    engine_->RaiseEventUserSettings(chkAlwaysOnTop->isChecked(), chkShowStocks->isChecked(),
                                    chkShowMPlayer->isChecked(), chkShowWireless->isChecked(), false, false, false,
                                    false);
    SaveSettings();

    auto& store = platform::settings();
    store.save(EngineStoreApp, EngineSettingsSection, "HostAddress", address);
    // Only a changed address replaces the stored server list. An unchanged one keeps the list as
    // it is, including servers after the first that this window does not show; the new list has a
    // single entry on port 1961.
    if (address != shownServerAddress_.trimmed()) {
        store.save(EngineStoreApp, EngineSettingsSection, "GLOBAL_ZORVANTCP",
                   ServerList::Make("GLOBAL_ZORVANTCP", {{address, 1961}}));
        // The answer may come after this window has closed, so the callback holds a guarded
        // pointer to the engine and nothing of the form.
        QPointer<ZorEngine> engine = engine_;
        engine_->windows().ShowSystemBox("Critical", "Host Setting Change Detected",
                                         "Click OK to ShutDown.\rThen re-start the application and \r be patient "
                                         "while I try to log-on to the new host location.",
                                         [engine](MsgBoxAnswer) {
                                             if (engine) engine->ShutDownParent();
                                         });
    }
    close();
}

// Writes the settings to the store, mostly from the engine's copies and not from the controls.
// Called from OKBtn_Click after those copies are up to date, and before the window closes, since a
// few values still come from the controls.
void PrefForm::SaveSettings() {
    if (!engine_) return;
    const EngineSettings& s = engine_->settings();
    const QString wirelessDelivery = optWirelessDeliv[1]->isChecked() ? "0" : "1";
    // The profile as the mirrors hold it: a profile not sent is not stored either.
    const QList<QPair<QString, QString>> values = {
        {"AuthReq", prefTrueFalse(s.AuthReq)},
        {"AwayStatusTime", QString::number(s.AwayStatusTime)},
        {"EnableAutoResp", prefTrueFalse(s.EnableAutoResp)},
        {"AwayMsg", s.AwayMsg},
        {"DNDMsg", s.DNDMsg},
        {"PromptForPassword", prefTrueFalse(s.PromptForPassword)},
        {"FirstName", s.FirstName},
        {"LastName", s.LastName},
        {"NickName", s.NickName},
        {"City", s.City},
        {"Country", s.Country},
        {"Age", s.Age},
        {"Gender", s.Gender},
        {"Homepage", s.Homepage},
        {"Phone", s.Phone},
        {"Comments", s.Comments},
        {"WirelessEmail", profileChanged_
                              ? txtWireLessEmail->text()
                              : platform::settings().get(EngineStoreApp, EngineSettingsSection, "WirelessEmail")},
        {"WirelessDelivery",
         profileChanged_ ? wirelessDelivery
                         : platform::settings().get(EngineStoreApp, EngineSettingsSection, "WirelessDelivery", "1")},
        {"FireWall", prefTrueFalse(s.FireWall)},
        {"FireWallType", QString::number(s.FireWallType)},
        {"ProxyServerName", s.ProxyServerName},
        {"ProxyServerPort", s.ProxyServerPort},
        {"SocksChoice", QString::number(s.SocksChoice)},
        {"SocksUserID", s.SocksUserID},
        {"SocksUserName", s.SocksUserName},
        {"SocksUserPass", prefTrueFalse(s.SocksUserPass)},
        {"MailCheckInterval", s.MailCheckInterval},
        {"POP3ServerName", s.POP3ServerName},
        {"POP3UserName", s.POP3UserName},
        {"BroadCastPriority", s.BroadCastPriority},
        {"BroadCastAcceptance", s.BroadCastacceptance},
        {"AlwaysOnTop", s.AlwaysOnTop},
        {"ShowStockTicker", s.ShowStockTicker},
        {"ShowMPlayerSet", s.ShowMPlayerSet},
        {"ShowWirelessIcons", prefTrueFalse(s.ShowWirelessIcons)},
        {"EZIP1", profileChanged_ ? s.EZIP1 : platform::settings().get(EngineStoreApp, EngineSettingsSection, "EZIP1")},
        {"EZIP2", profileChanged_ ? s.EZIP2 : platform::settings().get(EngineStoreApp, EngineSettingsSection, "EZIP2")},
        {"EZIP3", profileChanged_ ? s.EZIP3 : platform::settings().get(EngineStoreApp, EngineSettingsSection, "EZIP3")},
        {"PopUpNotify", prefTrueFalse(s.PopUpNotify)},
        {"PlaySiren", prefTrueFalse(s.PlaySiren)},
        {"UseMSend", prefTrueFalse(EditionProfile::current().multiWindowAlways || engine_->UseMultiSendWindow())},
    };
    // The two passwords are missing from the list on purpose of storage: saveAll would put them
    // among the plain values, so they follow one by one through saveSecret.
    auto& store = platform::settings();
    store.saveAll(EngineStoreApp, EngineSettingsSection, values);
    store.saveSecret(EngineStoreApp, EngineSettingsSection, "SocksPassword", s.SocksPassword);
    store.saveSecret(EngineStoreApp, EngineSettingsSection, "POP3Password", s.POP3Password);
}

void PrefForm::SSCommand1_Click() { close(); }

// Fetches the contact list from the server again. After a Yes it sets the stored count to 0,
// empties the list and logs on anew; the old count is put back if the log-on fails or nothing has
// arrived when the wait ends.
void PrefForm::Command6_Click() {
    if (!engine_) return;
    if (engine_->MyStatus() == OFFLINE) {
        engine_->ShowMsgBox("OK", "Refresh Lost Buddys",
                            "Your status cannot be OFFLINE to perform this.\rPlease set your status to Available "
                            "first.");
        return;
    }
    QPointer<ZorEngine> engine = engine_;
    engine_->ShowMsgBox("Y/N", "Refresh Buddys",
                        "This will refresh lost or previous Contacts from your contact list.\rProceed ?",
                        [engine](MsgBoxAnswer a) {
                            // The question is answered later, when the engine may be gone, so the
                            // guarded pointer is tested before any use.
                            if (!engine || a != MsgBoxAnswer::Yes) return;
                            auto& store = platform::settings();
                            const QString oldCount = store.get(EngineStoreApp, EngineSettingsSection, "NBuddys", "0");
                            // The old count comes back unless the server's contacts arrive.
                            auto* watch = new QObject(engine);
                            // The closure carries the old count and the watch object. The object
                            // is the context of the signal connection, so deleting it also ends
                            // that connection.
                            const auto restore = [engine, watch, oldCount] {
                                // A count other than "0" means that contacts have arrived in the
                                // meantime, and then the old count must not overwrite the new one.
                                if (engine && platform::settings().get(EngineStoreApp, EngineSettingsSection, "NBuddys",
                                                                       "0") == u"0") {
                                    platform::settings().save(EngineStoreApp, EngineSettingsSection, "NBuddys",
                                                              oldCount);
                                    engine->GetBuddysFromRegistry();
                                    engine->ArrangeBuddys();
                                }
                                watch->deleteLater();
                            };
                            QObject::connect(engine, &ZorEngine::RcvdLogOnResponse, watch,
                                             [restore](ZorEngine::ZorOutCome outcome, ZorEngine::ZorLogOnReason) {
                                                 // Only a failure restores at once. Any other outcome
                                                 // waits for the timer, because a log-on answer does
                                                 // not yet mean that the contacts have come.
                                                 if (outcome == ZorEngine::Zor_Fail) restore();
                                             });
                            // Signal and timer are both set up before the log-on request, so an
                            // answer cannot come before someone listens for it.
                            platform::singleShot(RestoreWaitMs, watch, restore);
                            engine->ZorSocketSend().setMyStatus(OFFLINE);
                            // The stored count has to be "0" before the log-on, since restore
                            // takes exactly that value as the sign that nothing was received.
                            store.save(EngineStoreApp, EngineSettingsSection, "NBuddys", "0");
                            engine->contacts().clear();
                            engine->ArrangeBuddys();
                            engine->ZorSocketSend().LogOn(
                                QStringList(),
                                EditionProfile::current().restoreContactsWithKrellspin && engine->HasKrellspin());
                            engine->ShowMsgBox("OK", "Refresh Requested",
                                               "Buddy Refresh Requested.\rYour contacts will appear as the server "
                                               "sends them.");
                        });
}

void PrefForm::Command5_Click() {
    if (!engine_) return;
    engine_->windows().ShowWhosLists();
    engine_->ZorSocketSend().GetListsIAmOn();
}

void PrefForm::cmdViewOldMessages_Click() {
    if (engine_) engine_->windows().ShowPrevMsgs();
}

void PrefForm::cmdChangeEmail_Click() {
    if (engine_) engine_->windows().ShowChangeEmailAddress();
}

// Opens the new-password window only when the status is AVAIL; any other status, not just OFFLINE,
// gets the message.
void PrefForm::cmdChangePassword_Click() {
    if (!engine_) return;
    if (engine_->ZorSocketSend().MyStatus() != AVAIL) {
        engine_->ShowMsgBox("OK", "Cannot Change Password",
                            "Cannot change your password at this time.\rYou must be Logged On and Available to change "
                            "your password.");
        return;
    }
    engine_->windows().ShowNewPasswordForm();
}

void PrefForm::cmdViewExamples_Click() {
    if (engine_) engine_->windows().ShowExWireless();
}

// Tests the mail account with what is typed in the boxes now, so new details can be tried before
// Apply. setPlainText replaces the output of an earlier test, and later lines are added by
// AppendEmailTestLine.
void PrefForm::Command1_Click() {
    txtEmailTestBox->setPlainText("Connecting ...\r\n");
    if (engine_)
        engine_->ZorSocketSend().CheckEmail(txtPOP3ServerName->text(), txtEmailUserNameBox->text(),
                                            txtEmailPasswordBox->text());
}

void PrefForm::Command4_Click() { txtEmailTestBox->clear(); }

void PrefForm::AppendEmailTestLine(const QString& line) {
    // insertPlainText writes at the cursor and replaces a selection. Moving to the end first keeps
    // the lines in order even if the user has clicked or marked text in the box.
    txtEmailTestBox->moveCursor(QTextCursor::End);
    txtEmailTestBox->insertPlainText(line + "\n");
}

void PrefForm::lstOtherNets_Click() {
    QListWidgetItem* item = lstOtherNets->currentItem();
    // The signal also fires when the list loses its current row, and then there is no item to
    // read.
    if (!item) return;
    const QString line = item->text();
    frameOtherNets->setTitle("       " + line + " ");
    // Takes the line apart as Form_Load built it: "[abc]   :   Name" gives "ABC" from the three
    // characters after the bracket, and "Name" from the text after the first colon. The code must
    // therefore be three characters long. The later field is taken to the end, so a name may
    // itself contain a colon.
    selectedNet_ = line.mid(1, 3).toUpper();
    selectedNetName_ = line.section(':', 1).trimmed();
    txtNetFamiliarName->setText(selectedNetName_);
    const bool online = engine_ && engine_->session().IsNetLoggedIn(selectedNet_);
    if (engine_) imgOtherNetStat->setPixmap(look_.StatusPicture(online ? "AVAIL" : "OFFLINE"));
    lblOtherNetStatus->setText(online ? "ON-LINE" : "OFF-LINE");
    // OLE colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue for
    // on-line and 0x0000FF is red for off-line.
    setForeColor(lblOtherNetStatus, platform::oleColor(online ? 0xFF0000 : 0x0000FF));
    GetSettingsOtherNets(selectedNet_);
    // Outside loading, choosing a network is enough to enable Apply, even if none of its entries
    // is edited.
    SetDirty();
}

// Shows the stored entries of one network. setChecked and setText do not fire the signals that
// save these entries, so showing them does not write them back.
void PrefForm::GetSettingsOtherNets(const QString& code) {
    const platform::SettingsStore& store = platform::settings();
    // A missing value counts as "False". Any text other than that, in whatever case, checks the
    // box, whereas closeEvent logs on only for an exact TRUE.
    chkLogOnAtStart->setChecked(store.get(EngineStoreApp, PrefOtherNets, code + "LOASU", "False").toUpper() !=
                                u"FALSE");
    txtUIN->setText(store.get(EngineStoreApp, PrefOtherNets, code + "UserID"));
    txtOtherPass->setText(store.getSecret(EngineStoreApp, PrefOtherNets, code + "Pass"));
}

QString PrefForm::ConfigFilePath(const QString& nickName) {
    return platform::windowsFolder() + "/Zor_" + ZorConfigFile::BaseName(nickName) + ".zor";
}

// Writes the applied settings, contacts and server lists to a configuration file in the Windows
// folder. It works from the engine's settings and the store, not from the controls.
void PrefForm::Command2_Click() {
    if (!engine_) return;
    // An enabled Apply button means there are changes not yet applied. They would be missing from
    // the file, so the user has to apply first.
    if (OKBtn->isEnabled()) {
        engine_->ShowMsgBox("OK", "Oops!", "You Must Apply Settings First Before Creating Configuration File");
        return;
    }
    const EngineSettings& s = engine_->settings();
    const platform::SettingsStore& store = platform::settings();
    const QString base = ZorConfigFile::BaseName(s.NickName);
    const QString path = ConfigFilePath(s.NickName);
    engine_->ArrangeBuddys();
    QStringList contacts;
    for (const auto& c : engine_->contacts().contacts()) contacts << c.record.text();
    // Answers the writer's question for one key at a time. The engine's settings come first and
    // the store serves keys not named here, so a setting kept in both is taken from the engine.
    const auto setting = [&s, &store](const QString& key) -> QString {
        if (key == u"AuthReq") return prefTrueFalse(s.AuthReq);
        if (key == u"AwayStatusTime") return QString::number(s.AwayStatusTime);
        if (key == u"EnableAutoResp") return prefTrueFalse(s.EnableAutoResp);
        if (key == u"AwayMsg") return s.AwayMsg;
        if (key == u"DNDMsg") return s.DNDMsg;
        if (key == u"PromptForPassword") return prefTrueFalse(s.PromptForPassword);
        if (key == u"AlwaysOnTop") return s.AlwaysOnTop;
        if (key == u"Email Address") return s.EmailAddress;
        if (key == u"FirstName") return s.FirstName;
        if (key == u"LastName") return s.LastName;
        if (key == u"NickName") return s.NickName;
        if (key == u"City") return s.City;
        if (key == u"Country") return s.Country;
        if (key == u"ZIP") return s.ZIP;
        if (key == u"Age") return s.Age;
        if (key == u"Gender") return s.Gender;
        if (key == u"Homepage") return s.Homepage;
        if (key == u"Phone") return s.Phone;
        if (key == u"Comments") return s.Comments;
        if (key == u"FireWall") return prefTrueFalse(s.FireWall);
        if (key == u"FireWallType") return QString::number(s.FireWallType);
        if (key == u"ProxyServerName") return s.ProxyServerName;
        if (key == u"ProxyServerPort") return s.ProxyServerPort;
        if (key == u"SocksChoice") return QString::number(s.SocksChoice);
        if (key == u"SocksUserID") return s.SocksUserID;
        if (key == u"SocksUserName") return s.SocksUserName;
        if (key == u"SocksUserPass") return prefTrueFalse(s.SocksUserPass);
        if (key == u"MailCheckInterval") return s.MailCheckInterval;
        if (key == u"POP3ServerName") return s.POP3ServerName;
        if (key == u"POP3UserName") return s.POP3UserName;
        if (key == u"SideLogoText") return s.SideLogoText;
        if (key == u"SideLogoURL") return s.SideLogoURL;
        return store.get(EngineStoreApp, EngineSettingsSection, key);
    };
    // The server lists as the file carries them: the stored ones, else four ports of the server in use.
    const QString host = ServerList::FirstHost(store.get(EngineStoreApp, EngineSettingsSection, "GLOBAL_ZORVANTCP"));
    // A stored list is used as it is. Otherwise four entries are made for the same host on
    // successive ports: 3000 to 3003 for the UDP list and 1961 to 1964 for the TCP list. The key
    // names the stored value, while the shorter name goes into the generated list.
    const auto list = [&store, &host](const QString& key, const QString& name, int firstPort) {
        const QString stored = store.get(EngineStoreApp, EngineSettingsSection, key);
        if (!stored.isEmpty()) return stored;
        QVector<ServerEntry> servers;
        for (int i = 0; i < 4; ++i) servers.append({host, firstPort + i});
        return ServerList::Make(name, servers);
    };
    const QByteArray bytes = ZorConfigFile::Write(setting, contacts, list("ZorVANUDPPorts_Global", "ZORVANUDP", 3000),
                                                  list("ZorVANTCPPorts_Global", "ZORVANTCP", 1961));
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // attempt leaves an existing configuration file as it was.
    QSaveFile file(path);
    // The tests stop at the first failure: an empty base name never opens a file, and a short
    // write never reaches commit.
    const bool written = !base.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.commit();
    if (!written) {
        engine_->ShowMsgBox("OK", "Problem Creating File", "There was a Problem Writing Your Configuration File.");
        return;
    }
    engine_->ShowMsgBox("OK", "Configurstion File Saved",
                        "Configuration File Saved\r\rFile Location :  " + path +
                            "\r\rUse this file to duplicate your settings on another computer\rRemember your "
                            "password: the file does not carry it.");
}

void PrefForm::picLogo_Click() { look_.OpenSideLogoURL(); }

// Shows a message without waiting for an answer, hence the empty callback. Without an engine
// nothing is shown, so callers have to return their own result.
void PrefForm::SystemBox(const QString& icon, const QString& caption, const QString& text) {
    if (engine_) engine_->windows().ShowSystemBox(icon, caption, text, {});
}

void PrefForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

// Accepts each close and, if Apply was pressed, arranges for the other networks to follow their
// stored entries. Cancel alone changes no connection.
void PrefForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!applyPressed_ || !engine_) return;
    // A second after the window has gone, the other networks are logged on or off as their entries say.
    QPointer<ZorEngine> engine = engine_;
    // The work runs after the form may have been destroyed, so the closure captures only the
    // guarded engine pointer and reads the entries from the store.
    platform::singleShot(1000, engine_, [engine] {
        if (!engine || !engine->Running()) return;
        const platform::SettingsStore& store = platform::settings();
        // The names are copied, so both loops run over the same list even if the calls below
        // change the session.
        const QVector<EngineSession::NetName> nets = engine->session().NetNames;
        for (const EngineSession::NetName& n : nets) {
            const QString code = n.code.toUpper();
            if (engine->session().IsNetLoggedIn(n.code)) continue;
            // Logging on needs TRUE and logging off, further down, needs FALSE. A network with no
            // stored entry gives an empty text, matches neither and keeps its present state.
            if (store.get(EngineStoreApp, PrefOtherNets, code + "LOASU").toUpper() != u"TRUE") continue;
            engine->windows().ShowLoggingOtherNet(n.name, false);
            engine->ZorSocketSend().LogOnOtherNet(code, store.get(EngineStoreApp, PrefOtherNets, code + "UserID"),
                                                  store.getSecret(EngineStoreApp, PrefOtherNets, code + "Pass"));
        }
        // The second pass handles networks that are logged on but whose entry now says no. It asks
        // the session again and does not reuse answers from the first pass.
        for (const EngineSession::NetName& n : nets) {
            const QString code = n.code.toUpper();
            if (!engine->session().IsNetLoggedIn(n.code)) continue;
            if (store.get(EngineStoreApp, PrefOtherNets, code + "LOASU").toUpper() != u"FALSE") continue;
            engine->windows().ShowLoggingOtherNet(n.name, true);
            engine->ZorSocketSend().LogOffOtherNet(code);
        }
    });
}

}  // namespace ZorXQEN
