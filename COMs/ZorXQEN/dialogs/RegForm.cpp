/*
 * Leads a new or returning member through six registration steps and sends the request. The steps'
 * panels exist from the start; ShowStep moves one into view, and NextBtn_Click runs the current
 * step's check before step_ moves on. GetREGSettings fills the boxes from the settings store,
 * SaveREGSettings writes them back and copies them into the engine's settings, and Register sends
 * from that copy. Delayed work remembers the value of run_ it started with and does nothing once
 * the counter has moved. Form_Load must follow construction, as it fills the lists, loads the
 * values and starts the first timers.
 */
#include "RegForm.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include <utility>

#include "EditionProfile.h"
#include "EngineSettings.h"
#include "FirewallSettings.h"
#include "FormControls.h"
#include "ProfileLists.h"
#include "ServerList.h"
#include "ZorConfigFile.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "clsZorSocketSend.h"
#include "platform/Clock.h"
#include "platform/FileOpenDialog.h"
#include "platform/NetSocks.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"

using platform::twips;

namespace ZorXQEN {

namespace {

// Top position in twips that parks a panel far below the form, which is 5700 high. Panels are
// moved there instead of being hidden, so the shown or hidden state of the controls inside is left
// alone.
constexpr int RegOutOfSight = 30000;
// Indexed by step number from 1 to Steps. The empty entry at 0 lets step_ be used without an
// offset, and StepImage, StepLabel and Panel are filled from 1 in the same way.
const char* const StepCaptions[RegForm::Steps + 1] = {"",
                                                       "New / Existing User",
                                                       "Network Connection",
                                                       "User Information",
                                                       "Password / Privacy",
                                                       "Notice",
                                                       "Register"};

// The text form in which the wizard stores flags; storedBool reads them back.
QString regTrueFalse(bool b) { return b ? "True" : "False"; }

// Reads a stored flag; where BoolValue yields no value, otherwise is returned. So without a usable
// "AuthReq" entry authorization is required, and without "PromptForPassword" the password counts
// as saved.
bool storedBool(const platform::SettingsStore& store, const QString& key, bool otherwise) {
    return EngineSettings::BoolValue(store.get(EngineStoreApp, EngineSettingsSection, key)).value_or(otherwise);
}

}  // namespace

// Builds all six steps at once. The widgets get the form or one of its frames as parent, which
// owns and deletes them. Nothing is read from the store here; the values and the opening step come
// from Form_Load.
RegForm::RegForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      picLogo(new ClickLabel(this)),
      BackBtn(new QPushButton("&Back", this)),
      NextBtn(new QPushButton("&Next", this)),
      CancelBtn(new QPushButton("&Cancel", this)),
      look_(engine), engine_(engine) {
    using namespace FormControls;
    setWindowTitle("Registration Wizard");
    // Controls without a font of their own take this one over from the form; PlainLook later gives
    // some of them another.
    QFont verdana("Verdana");
    verdana.setPointSizeF(8.25);
    setFont(verdana);
    setFixedFormSize(7140, 5700);
    picLogo->setGeometry(0, 0, twips(350), height());
    picLogo->setCursor(Qt::PointingHandCursor);

    auto* steps = frame("Steps :", this, 420, 60, 1560, 4440);
    // Rows are 600 twips apart: step 1 sits at 240 and step 6 at 240 + 5 * 600 = 3240, which
    // leaves room above the caption at 4080.
    for (int i = 1; i <= Steps; ++i) {
        StepImage[i] = label(QString(), steps, 60, 240 + (i - 1) * 600, 300, 300);
        StepLabel[i] = label(StepCaptions[i], steps, 420, 240 + (i - 1) * 600, 1080, 500);
        StepLabel[i]->setWordWrap(true);
    }
    // No member points to this label, so PlainLook finds it by its object name.
    label("Registration", steps, 60, 4080, 1440)->setObjectName("Label17");

    place(BackBtn, 2160, 4680, 1455, 555);
    place(NextBtn, 3660, 4680, 1455, 555);
    place(CancelBtn, 5520, 4680, 1455, 555);
    NextBtn->setDefault(true);
    for (int i = 1; i <= Steps; ++i) {
        Panel[i] = new QFrame(this);
        place(Panel[i], 2040, RegOutOfSight, 4980, 4740);
    }

    // Step 1
    QFrame* p = Panel[1];
    auto* welcome = label("Welcome to the Registration Process", p, 120, 240, 4740);
    welcome->setStyleSheet("font-weight: bold");
    auto* intro = label("You must be connected to the Network to register properly. This Registration Wizard will "
                        "guide you through the registration process. After the registration is complete, you will be "
                        "assigned your own presence that will allow you to communicate instantly with all other "
                        "users.",
                        p, 120, 600, 4740, 1200);
    intro->setWordWrap(true);
    label("New Users :", p, 120, 1920, 4740);
    NewUserOpt = option("Register me as a NEW user", p, 360, 2220, 4500);
    label("Existing Users :", p, 120, 2640, 4740);
    OldUserOpt = option("I already have a presence and would like to use it on this computer", p, 360, 2940, 4500);
    OldUserOpt->setStyleSheet("QRadioButton { }");
    cmdConfigFile = new QPushButton("Config File", p);
    place(cmdConfigFile, 360, 3360, 1455, 375);
    cmdConfigHelp = new QPushButton("?", p);
    place(cmdConfigHelp, 1920, 3360, 375, 375);
    NewUserOpt->setChecked(true);

    // Step 2
    p = Panel[2];
    auto* network = frame(" Network Connection ", p, 120, 120, 4740, 900);
    FireWallNoOpt = option("I am NOT behind a Firewall", network, 120, 240, 2700);
    label("(Please Try This First)", network, 2880, 240, 1800);
    FireWallYesOpt = option("I AM behind a Firewall", network, 120, 540, 2700);
    fraConnection = frame(" Connection Settings ", p, 120, 1080, 4740, 3540);
    // Qt makes radio buttons exclude each other when they share a parent. The firewall question,
    // the proxy type and the SOCKS version therefore each have a frame of their own; in one common
    // frame, choosing a type would undo the answer to the firewall question.
    auto* types = frame(" Choose Firewall / Proxy Type ", fraConnection, 120, 240, 2400, 1560);
    // The array index is the stored FireWallType, not the place on screen: 3 is HTTP, 1 HTTPS, 2
    // SOCKS and 0 FTP. Saved settings and btnTest_Click depend on these numbers, so they must stay
    // when the buttons are rearranged.
    FireWallOpt[3] = option("HTTP Type Firewall", types, 120, 240, 2200);
    FireWallOpt[1] = option("HTTPS Type Firewall", types, 120, 540, 2200);
    FireWallOpt[2] = option("SOCKS Type Firewall", types, 120, 840, 2200);
    FireWallOpt[0] = option("FTP Tunneling", types, 120, 1140, 2200);
    btnTest = new QPushButton("Test Firewall Settings", fraConnection);
    place(btnTest, 2640, 300, 1980, 375);
    lblTest = label(QString(), fraConnection, 2640, 780, 1500);
    imgTest = label(QString(), fraConnection, 4200, 720, 360, 360);
    fraServer = frame(" Firewall  Server Info ", fraConnection, 120, 1860, 4500, 660);
    label("Firewall Server :", fraServer, 120, 270, 1300);
    ProxyServerBox = box(fraServer, 1440, 240, 1680);
    label("Port :", fraServer, 3240, 270, 480);
    ProxyServerPortBox = box(fraServer, 3720, 240, 660);
    fraSocks = frame(" Socks Protocol ", fraConnection, 120, 2580, 4500, 900);
    SocksOpt[0] = option("SOCKS - 4", fraSocks, 120, 240, 1200);
    SocksOpt[1] = option("SOCKS - 5", fraSocks, 120, 540, 1200);
    SocksUserPassOpt = new QCheckBox("Authentication", fraSocks);
    place(SocksUserPassOpt, 1380, 240, 1500, 255);
    label("Username :", fraSocks, 1380, 570, 900);
    SocksUserNameBox = box(fraSocks, 2280, 540, 1000);
    label("Password :", fraSocks, 3300, 270, 900);
    SocksPasswordBox = box(fraSocks, 3300, 540, 1100);
    SocksPasswordBox->setEchoMode(QLineEdit::Password);
    // This label and its box cover the place of the user name and password boxes: 2880 to 4380
    // against 2280 to 3280 and 3300 to 4400. The two sets must not be visible together, so
    // ShowSocksBoxes runs whenever the version or the authentication choice changes.
    label("Socks User ID:", fraSocks, 2880, 270, 1200);
    SocksIDBox = box(fraSocks, 2880, 540, 1500);

    // Step 3
    p = Panel[3];
    fraUserName = frame(" User Name ", p, 840, 120, 3960, 2400);
    const char* names[] = {"Email Address :", "Confirm Email : ", "Nick Name :", "First Name :", "Last Name :"};
    // Holds the addresses of the member pointers, so the loop can create a box and assign it to
    // its member. The order must match names. Row i lies at 270 + i * 390, which puts the last
    // name at 1830.
    QLineEdit** boxes[] = {&EmailBox, &ConfirmEmailBox, &NickNameBox, &FirstNameBox, &LastNameBox};
    for (int i = 0; i < 5; ++i) {
        label(names[i], fraUserName, 120, 300 + i * 390, 1380);
        *boxes[i] = box(fraUserName, 1500, 270 + i * 390, 2100);
        auto* star = label("*", fraUserName, 3660, 300 + i * 390, 180);
        star->setStyleSheet("color: red");
    }
    auto* required = label("* = Required", fraUserName, 1500, 2160, 2100);
    required->setStyleSheet("color: red");
    fraWireless = frame(" For Wireless ", p, 3400, 120, 1500, 2400);
    auto* wirelessNote = label("If you are offline, you can still receive instant messages to your wireless device. "
                               "You must have a wireless device that is e-mail capable. Enter your wireless address :",
                               fraWireless, 60, 240, 1380, 1320);
    wirelessNote->setWordWrap(true);
    txtWireLessEmail = box(fraWireless, 60, 1620, 1380);
    cmdViewExamples = new QPushButton("View Examples", fraWireless);
    place(cmdViewExamples, 60, 2000, 1380, 315);
    fraDetails = frame(" Details ", p, 120, 2580, 4740, 2040);
    label("City, St.  :", fraDetails, 60, 270, 900);
    CityBox = box(fraDetails, 960, 240, 1500);
    label("ZIP :", fraDetails, 2520, 270, 480);
    ZipBox = box(fraDetails, 3000, 240, 900);
    label("Country :", fraDetails, 60, 660, 900);
    CountryBox = new QComboBox(fraDetails);
    place(CountryBox, 960, 630, 1500, 315);
    auto* ageLabel = label("Age :", fraDetails, 2520, 660, 480);
    cmbAge = new QComboBox(fraDetails);
    place(cmbAge, 3000, 630, 900, 315);
    GenderBox = new QComboBox(fraDetails);
    place(GenderBox, 3960, 630, 720, 315);
    label("Phone :", fraDetails, 60, 1050, 900);
    PhoneBox = box(fraDetails, 960, 1020, 1500);
    label("Home Pg.:", fraDetails, 2520, 1050, 900);
    HomePageBox = box(fraDetails, 3360, 1020, 1320);
    lblKeywords = label(QString(), fraDetails, 60, 1440, 900);
    CommentsBox = new QPlainTextEdit(fraDetails);
    place(CommentsBox, 960, 1410, 3720, 540);
    // Form_Load looks this label up by name to show or hide it together with cmbAge.
    ageLabel->setObjectName("lblAge");

    // Step 4
    p = Panel[4];
    auto* pw = frame(" Password ", p, 120, 120, 4740, 2160);
    label("Password :", pw, 120, 330, 1680);
    PasswordBox = box(pw, 1800, 300, 1800);
    label("Confirm Password :", pw, 120, 720, 1680);
    ConfirmPasswordBox = box(pw, 1800, 690, 1800);
    for (QLineEdit* b : {PasswordBox, ConfirmPasswordBox}) b->setEchoMode(QLineEdit::Password);
    auto* pwRequired = label("Required", pw, 3660, 330, 900);
    pwRequired->setStyleSheet("color: red");
    auto* savePw = new QWidget(pw);
    place(savePw, 120, 1140, 4500, 900);
    SavePasswordOpt = option("Save my Password and don't ask me on Start-Up", savePw, 0, 0, 4500);
    AskPasswordOpt = option("Always ask for Password on Start-Up", savePw, 0, 360, 4500);
    SavePasswordOpt->setChecked(true);
    auto* privacy = frame(" Privacy ", p, 120, 2400, 4740, 1800);
    auto* privacyNote = label("You can choose to let anyone on your Contact List or only those who you Authorize.",
                              privacy, 120, 240, 4500, 500);
    privacyNote->setWordWrap(true);
    AuthOpt = option("My Authorization is Required", privacy, 120, 840, 4500);
    AnyOneOpt = option("Let Anyone who requests to be on my Contact List", privacy, 120, 1200, 4500);
    AuthOpt->setChecked(true);

    // Step 5
    p = Panel[5];
    auto* important = label("Important  :", p, 120, 240, 4740);
    important->setStyleSheet("font-weight: bold");
    const QString notes[] = {"You are About to Register. Please Make Sure You are Connected to the Internet.",
                             "Now is a Good Time to Write Down Your Password and Put it in a Safe Place.",
                             "Click on the Next Button to Complete the Registration Process."};
    for (int i = 0; i < 3; ++i) {
        auto* l = label(QString::fromUtf8("\u2022 ") + notes[i], p, 240, 660 + i * 660, 4500, 600);
        l->setWordWrap(true);
    }
    label("Your Password :", p, 240, 2760, 1500);
    lblPassword2 = label(QString(), p, 1800, 2760, 2400);
    // The frame is parked out of view inside its panel. Its three boxes still carry the stored ZIP
    // codes through SaveREGSettings into the request.
    auto* zips = frame(" Emergency Weather Alert Zip Codes ", p, 120, RegOutOfSight, 4740, 700);
    for (int i = 0; i < 3; ++i) {
        txtZIP[i] = box(zips, 120 + i * 1500, 300, 1200);
        txtZIP[i]->setMaxLength(5);
    }

    // Step 6
    p = Panel[6];
    auto* process = frame(" Registration in Process ", p, 120, 120, 4740, 4500);
    auto* strip = new QFrame(process);
    place(strip, 120, 300, 4500, 660);
    SendArrow = label(QString(), strip, 60, 60, 480, 480);
    SendCaption = label(QString(), strip, 720, 180, 3700);
    Text1 = new QPlainTextEdit(process);
    place(Text1, 120, 1080, 4500, 3300);
    Text1->setReadOnly(true);
    Text1->setPlainText("Waiting for Server to Create New Registration ...\r\n");

    // Enter moves on; the steps' boxes come first in the tab order, then the buttons.
    setTabOrder(EmailBox, ConfirmEmailBox);
    setTabOrder(ConfirmEmailBox, NickNameBox);
    setTabOrder(NickNameBox, FirstNameBox);
    setTabOrder(FirstNameBox, LastNameBox);
    setTabOrder(PasswordBox, ConfirmPasswordBox);
    setTabOrder(NextBtn, BackBtn);
    setTabOrder(BackBtn, CancelBtn);
    // Each box selects its whole text when it gets the focus, so typing replaces it.
    for (QLineEdit* b : {EmailBox, ConfirmEmailBox, NickNameBox, FirstNameBox, LastNameBox, CityBox, ZipBox, PhoneBox,
                         HomePageBox, PasswordBox, ConfirmPasswordBox, ProxyServerBox, ProxyServerPortBox,
                         SocksUserNameBox, SocksPasswordBox, SocksIDBox})
        b->installEventFilter(this);

    connect(picLogo, &ClickLabel::clicked, this, &RegForm::picLogo_Click);
    connect(NextBtn, &QPushButton::clicked, this, &RegForm::NextBtn_Click);
    connect(BackBtn, &QPushButton::clicked, this, &RegForm::BackBtn_Click);
    connect(CancelBtn, &QPushButton::clicked, this, &RegForm::CancelBtn_Click);
    // The radio buttons use clicked, which setChecked does not emit. GetREGSettings can so set the
    // options without running these handlers, but has to update fireWallType_, socksChoice_ and
    // the frames itself.
    connect(NewUserOpt, &QRadioButton::clicked, this, &RegForm::NewUserOpt_Click);
    connect(OldUserOpt, &QRadioButton::clicked, this, &RegForm::OldUserOpt_Click);
    connect(cmdConfigHelp, &QPushButton::clicked, this, &RegForm::cmdConfigHelp_Click);
    connect(cmdConfigFile, &QPushButton::clicked, this, &RegForm::cmdConfigFile_Click);
    connect(cmdViewExamples, &QPushButton::clicked, this, &RegForm::cmdViewExamples_Click);
    connect(FireWallYesOpt, &QRadioButton::clicked, this, &RegForm::FireWallYesNo_Click);
    connect(FireWallNoOpt, &QRadioButton::clicked, this, &RegForm::FireWallYesNo_Click);
    for (int i = 0; i < 4; ++i)
        connect(FireWallOpt[i], &QRadioButton::clicked, this, [this, i] { FireWallOpt_Click(i); });
    for (int i = 0; i < 2; ++i) connect(SocksOpt[i], &QRadioButton::clicked, this, [this, i] { SocksOpt_Click(i); });
    connect(SocksUserPassOpt, &QCheckBox::clicked, this, &RegForm::SocksUserPassOpt_Click);
    connect(btnTest, &QPushButton::clicked, this, &RegForm::btnTest_Click);

    // Only intervals and handlers are set here. Form_Load starts tmrReRegister and Timer1,
    // Register starts DogTimer, ShowOutcome starts CloseTimer and btnTest_Click starts
    // tmrFirewall; closeEvent stops all five.
    tmrReRegister.setSingleShot(true);
    tmrReRegister.setInterval(1500);
    connect(&tmrReRegister, &platform::Timer::timeout, this, &RegForm::tmrReRegister_Timer);
    DogTimer.setInterval(250);
    connect(&DogTimer, &platform::Timer::timeout, this, &RegForm::DogTimer_Timer);
    CloseTimer.setInterval(1000);
    connect(&CloseTimer, &platform::Timer::timeout, this, &RegForm::CloseTimer_Timer);
    Timer1.setInterval(500);
    connect(&Timer1, &platform::Timer::timeout, this, &RegForm::Timer1_Timer);
    tmrFirewall.setSingleShot(true);
    tmrFirewall.setInterval(FirewallTestSeconds * 1000);
    connect(&tmrFirewall, &platform::Timer::timeout, this, &RegForm::tmrFirewall_Timer);
}

RegForm::~RegForm() = default;

// Fits the wizard to the edition and the engine, fills it and opens step 1. It is meant to run
// once for a window: addItems appends, so a second run would list the entries of the three combo
// boxes twice.
void RegForm::Form_Load() {
    setBackColor(look_.BackColor());
    WindowLook::PaintStrip(picLogo, 0x800000, look_.SideLogoBar());
    // Hidden boxes are still loaded and saved, so the details already in the store are written
    // back and sent rather than lost.
    fraDetails->hide();
    imgTest->hide();
    lblTest->hide();
    const EditionProfile& edition = EditionProfile::current();
    if (edition.regPlainLook) PlainLook();
    // Edition and engine must both agree; without an engine the edition alone decides. The label,
    // the age and the gender box follow this one answer.
    const bool showAge = edition.ageAtRegistration && (!engine_ || engine_->ShowAgeInREG());
    if (auto* ageLabel = fraDetails->findChild<QLabel*>("lblAge")) ageLabel->setVisible(showAge);
    cmbAge->setVisible(showAge);
    GenderBox->setVisible(showAge);
    StepLabel[5]->setText("Notice");
    // With wireless delivery the name frame ends at 60 + 3300 = 3360, just left of the wireless
    // frame at 3400. Otherwise it takes 840 to 4800, which would overlap that frame if it were
    // shown.
    const bool wireless = edition.wirelessOffered && engine_ && engine_->HasWirelessDelivery();
    if (wireless) {
        place(fraUserName, 60, 120, 3300, 2400);
        fraWireless->show();
    } else {
        place(fraUserName, 840, 120, 3960, 2400);
        fraWireless->hide();
        txtWireLessEmail->clear();
    }
    if (!edition.keywordsCaption.isEmpty()) lblKeywords->setText(edition.keywordsCaption);
    else if (engine_) lblKeywords->setText(engine_->ProfileKeywordsCaption());
    cmdConfigFile->hide();
    cmdConfigHelp->hide();
    DogTimer.stop();
    sendArrowFrame_ = false;
    SendArrow->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(twips(480)));
    // The lists first, so that the stored values can be chosen among their items.
    GenderBox->addItems({"Gender-NA", "Female", "Male"});
    cmbAge->addItems({"Age-NA", "Under 12", "12-18", "19-25", "26-35", "36-45", "46-55", "55-65", "65 +"});
    CountryBox->addItems(ProfileLists::Countries());
    GetREGSettings();
    BackBtn->hide();
    for (int i = 1; i <= Steps; ++i) SetStepImage(i, 0);
    SetStepImage(1, 1);
    ShowStep(1);
    centreOnScreen();
    NextBtn->setFocus();
    Timer1.start();
    tmrReRegister.start();
}

// Overwrites the boxes with what is stored. Form_Load calls it, LoadConfigFile after storing a
// file, and tmrReRegister_Timer before sending again. The two confirmation boxes are not filled,
// so the member has to type the address and the password there for CheckStep3 and CheckStep4 to
// pass.
void RegForm::GetREGSettings() {
    const platform::SettingsStore& store = platform::settings();
    const auto get = [&store](const QString& key, const QString& otherwise = QString()) {
        return store.get(EngineStoreApp, EngineSettingsSection, key, otherwise);
    };
    EmailBox->setText(get("Email Address"));
    txtWireLessEmail->setText(get("WirelessEmail"));
    NickNameBox->setText(get("NickName"));
    FirstNameBox->setText(get("FirstName"));
    LastNameBox->setText(get("LastName"));
    CityBox->setText(get("City"));
    ZipBox->setText(get("ZIP"));
    // A stored choice is shown as stored; nothing stored shows the first item.
    ProfileLists::SelectStored(CountryBox, ProfileLists::CountryItem(get("Country")));
    ProfileLists::SelectStored(cmbAge, get("Age"));
    ProfileLists::SelectStored(GenderBox, get("Gender"));
    HomePageBox->setText(get("HomePage"));
    CommentsBox->setPlainText(get("Comments"));
    PhoneBox->setText(get("Phone"));
    (storedBool(store, "AuthReq", true) ? AuthOpt : AnyOneOpt)->setChecked(true);
    // When the member is to be asked at start, the box is emptied and the stored password is not
    // read at all.
    if (storedBool(store, "PromptForPassword", false)) {
        AskPasswordOpt->setChecked(true);
        PasswordBox->clear();
    } else {
        SavePasswordOpt->setChecked(true);
        PasswordBox->setText(store.getSecret(EngineStoreApp, EngineSettingsSection, "SUPswd"));
    }
    const bool behind = storedBool(store, "FireWall", false);
    (behind ? FireWallYesOpt : FireWallNoOpt)->setChecked(true);
    // The value indexes the four buttons of FireWallOpt, so text that gives no number and numbers
    // outside 0 to 3 become 3. A stored 7 thus selects HTTP instead of reaching past the array.
    fireWallType_ = EngineSettings::ShortValue(get("FireWallType")).value_or(3);
    if (fireWallType_ < 0 || fireWallType_ > 3) fireWallType_ = 3;
    FireWallOpt[fireWallType_]->setChecked(true);
    ProxyServerBox->setText(get("ProxyServerName"));
    ProxyServerPortBox->setText(get("ProxyServerPort", "1080"));
    // Only the exact text "1" means SOCKS-5; anything else, such as "5", gives 0 for SOCKS-4. The
    // result is always a valid index of SocksOpt.
    socksChoice_ = get("SocksChoice", "0") == u"1" ? 1 : 0;
    SocksOpt[socksChoice_]->setChecked(true);
    SocksIDBox->setText(get("SocksUserID"));
    SocksUserNameBox->setText(get("SocksUserName"));
    SocksPasswordBox->setText(store.getSecret(EngineStoreApp, EngineSettingsSection, "SocksPassword"));
    SocksUserPassOpt->setChecked(storedBool(store, "SocksUserPass", false));
    for (int i = 0; i < 3; ++i) txtZIP[i]->setText(get("EZIP" + QString::number(i + 1)));
    // Setting the options above ran no click handler, so the frames and SOCKS boxes are brought in
    // line here.
    ShowFirewallFrames();
}

// Saves the boxes of all steps, not just the current one, first to the store and then to the
// engine's settings. A field added to the wizard belongs in both halves: missing in the second, it
// would go out in Register with the engine's old value. Boxes the member has not reached yet are
// written as they were loaded.
void RegForm::SaveREGSettings() {
    auto& store = platform::settings();
    const bool savePassword = SavePasswordOpt->isChecked();
    QList<QPair<QString, QString>> values;
    // A time chosen in the preferences stays; only a first run gets the twenty minutes.
    if (!store.contains(EngineStoreApp, EngineSettingsSection, "AwayStatusTime")) {
        values.append(qMakePair(QString("AwayStatusTime"), QString("20")));
        if (engine_) engine_->settings().AwayStatusTime = 20;
    }
    // Combo boxes are stored by their text, which SelectStored looks up again, and firewall
    // choices by their number. PopUpNotify has no box in the wizard: the engine's value is passed
    // through, or True without an engine. The two passwords are kept out of this list and go
    // through saveSecret.
    values += QList<QPair<QString, QString>>{
        {"Email Address", EmailBox->text()},
        {"WirelessEmail", txtWireLessEmail->text()},
        {"FirstName", FirstNameBox->text()},
        {"LastName", LastNameBox->text()},
        {"NickName", NickNameBox->text()},
        {"City", CityBox->text()},
        {"Country", CountryBox->currentText()},
        {"ZIP", ZipBox->text()},
        {"Age", cmbAge->currentText()},
        {"Gender", GenderBox->currentText()},
        {"Homepage", HomePageBox->text()},
        {"Phone", PhoneBox->text()},
        {"Comments", CommentsBox->toPlainText()},
        {"AuthReq", regTrueFalse(AuthOpt->isChecked())},
        {"Install Date", platform::clock().now().toString("MM/yyyy")},
        {"NewUser", NewUserOpt->isChecked() ? "1" : "0"},
        {"PromptForPassword", regTrueFalse(!savePassword)},
        {"FireWall", regTrueFalse(FireWallYesOpt->isChecked())},
        {"FireWallType", QString::number(fireWallType_)},
        {"ProxyServerName", ProxyServerBox->text()},
        {"ProxyServerPort", ProxyServerPortBox->text()},
        {"SocksChoice", QString::number(socksChoice_)},
        {"SocksUserID", SocksIDBox->text()},
        {"SocksUserName", SocksUserNameBox->text()},
        {"SocksUserPass", regTrueFalse(SocksUserPassOpt->isChecked())},
        {"EZIP1", txtZIP[0]->text()},
        {"EZIP2", txtZIP[1]->text()},
        {"EZIP3", txtZIP[2]->text()},
        {"PopUpNotify", regTrueFalse(!engine_ || engine_->settings().PopUpNotify)},
    };
    store.saveAll(EngineStoreApp, EngineSettingsSection, values);
    // Stored only when the member chose to have it saved. The engine's copy further down takes the
    // password either way, because Register sends it from there.
    if (savePassword) store.saveSecret(EngineStoreApp, EngineSettingsSection, "SUPswd", PasswordBox->text());
    store.saveSecret(EngineStoreApp, EngineSettingsSection, "SocksPassword", SocksPasswordBox->text());
    if (!engine_) return;
    // The engine's mirror of what was just stored.
    EngineSettings& s = engine_->settings();
    s.EmailAddress = EmailBox->text();
    s.FirstName = FirstNameBox->text();
    s.LastName = LastNameBox->text();
    s.NickName = NickNameBox->text();
    s.City = CityBox->text();
    s.Country = CountryBox->currentText();
    s.ZIP = ZipBox->text();
    s.Age = cmbAge->currentText();
    s.Gender = GenderBox->currentText();
    s.Homepage = HomePageBox->text();
    s.Phone = PhoneBox->text();
    s.Comments = CommentsBox->toPlainText();
    s.AuthReq = AuthOpt->isChecked();
    s.PromptForPassword = !savePassword;
    s.SUPswd = PasswordBox->text();
    s.FireWall = FireWallYesOpt->isChecked();
    s.FireWallType = fireWallType_;
    s.ProxyServerName = ProxyServerBox->text();
    s.ProxyServerPort = ProxyServerPortBox->text();
    s.SocksChoice = socksChoice_;
    s.SocksUserID = SocksIDBox->text();
    s.SocksUserName = SocksUserNameBox->text();
    s.SocksPassword = SocksPasswordBox->text();
    s.SocksUserPass = SocksUserPassOpt->isChecked();
    s.EZIP1 = txtZIP[0]->text();
    s.EZIP2 = txtZIP[1]->text();
    s.EZIP3 = txtZIP[2]->text();
}

// This step has nothing to refuse, so the answer is always true. The call stores the boxes, the
// choice between new and existing user among them.
bool RegForm::CheckStep1() {
    SaveREGSettings();
    return true;
}

// An empty problem text means the settings are complete. Without an engine no message appears, but
// incomplete settings are refused all the same.
bool RegForm::CheckFirewallSettings() {
    const QString problem = FirewallSettings::Of(*this, fireWallType_, socksChoice_).Problem();
    if (problem.isEmpty()) return true;
    if (engine_) engine_->ShowMsgBox("OK", "Firewall Settings Incomplete", problem);
    return false;
}

bool RegForm::CheckStep2() {
    if (!CheckFirewallSettings()) return false;
    SaveREGSettings();
    return true;
}

// Stops at the first failure, so the member sees one message at a time, and stores nothing until
// the checks have passed.
bool RegForm::CheckStep3() {
    const QString email = EmailBox->text().toLower();
    if (!email.contains('@')) {
        Failed("Email Address Please", "Please Enter Valid Email Address");
        return false;
    }
    // Compared as typed, so a capital letter in only one of the boxes counts as a difference. Once
    // they match, both get the lower-case form, and that is what is stored and sent.
    if (EmailBox->text() != ConfirmEmailBox->text()) {
        Failed("Email Addresses Do Not Match", "Please Check Email Address \rThey Do Not Match");
        return false;
    }
    EmailBox->setText(email);
    ConfirmEmailBox->setText(email);
    if (NickNameBox->text().isEmpty()) {
        Failed("Nick Name Please", "Please enter a Nick Name to identify yourself");
        return false;
    }
    if (FirstNameBox->text().isEmpty() || LastNameBox->text().isEmpty()) {
        Failed("First and Last Names Please", "If you do not enter a First name or Last name, \rOther people will "
                                              "not be able to locate you.\rPlease Enter First and Last Names ...");
        return false;
    }
    // Done before saving, so that the store and the engine's copy hold the texts without outer
    // spaces.
    for (QLineEdit* b : {EmailBox, NickNameBox, FirstNameBox, LastNameBox, CityBox, ZipBox, HomePageBox, PhoneBox})
        b->setText(b->text().trimmed());
    CommentsBox->setPlainText(CommentsBox->toPlainText().trimmed());
    SaveREGSettings();
    return true;
}

bool RegForm::CheckStep4() {
    if (PasswordBox->text().isEmpty()) {
        Failed("Password Please", "Please Enter Password");
        return false;
    }
    if (PasswordBox->text() != ConfirmPasswordBox->text()) {
        Failed("Passwords do not Match", "Passwords do not match. Please enter Password.");
        return false;
    }
    // Puts the masked password on step 5 at once, without waiting for the next tick of Timer1.
    lblPassword2->setText(MaskedPassword());
    SaveREGSettings();
    return true;
}

// Gives the buttons, step labels, progress page and side caption other fonts, and adds a picture
// above the caption. A second run makes no second picture, as it ends when a child named "Image1"
// is already there.
void RegForm::PlainLook() {
    using namespace FormControls;
    // Starts from the widget's present font and changes family and size only, so bold and the
    // other traits stay.
    const auto face = [](QWidget* w, const QString& family, qreal size) {
        QFont f = w->font();
        f.setFamily(family);
        f.setPointSizeF(size);
        w->setFont(f);
    };
    for (QPushButton* b : {BackBtn, NextBtn, CancelBtn}) face(b, "MS Sans Serif", 8.25);
    for (int i = 1; i <= Steps; ++i) face(StepLabel[i], "MS Sans Serif", 8.25);
    // The progress page: its frame, text and caption.
    if (auto* process = Text1->parentWidget()) face(process, "Arial", 9.75);
    auto* side = findChild<QLabel*>("Label17");
    if (!side) return;
    face(side, "Arial", 9.75);
    QFont bold = side->font();
    bold.setBold(true);
    side->setFont(bold);
    setForeColor(side, QColor(Qt::red));
    if (side->parentWidget()->findChild<QLabel*>("Image1")) return;
    auto* icon = label(QString(), side->parentWidget(), 60, 3600, 480, 480);
    icon->setObjectName("Image1");
    // Fits either picture into the 480 twips square, as the engine's own may have another size
    // than the standard icon.
    icon->setScaledContents(true);
    icon->setPixmap(engine_ && !engine_->imgMain.isNull()
                        ? engine_->imgMain
                        : style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(twips(480)));
}

// The ZIP codes are looked at only if the edition offers weather alerts and there is an engine
// that uses them. In other cases the step passes and the boxes are stored as they are.
bool RegForm::CheckStep5() {
    if (EditionProfile::current().weatherAlertsOffered && engine_ && engine_->UseNimbaraZipCodes()) {
        const ZipCodeProblem problem = ZipCodeProblem::Of({txtZIP[0]->text(), txtZIP[1]->text(), txtZIP[2]->text()});
        if (!problem.text.isEmpty()) {
            SystemBox("Information", problem.caption, problem.text);
            return false;
        }
    }
    SaveREGSettings();
    return true;
}

// Runs the check of the current step, ticks the step off and shows the next. A refused check
// returns before step_ changes, so the member stays where the message applies.
void RegForm::NextBtn_Click() {
    // Enter calls this directly from keyPressEvent, past the button's own state. Without the test,
    // Enter on the last step would start another send although the button is disabled.
    if (!NextBtn->isEnabled() || !NextBtn->isVisible()) return;
    const int s = step_;
    if (s == 1) {
        CheckStep1();
        // A missing, unreadable or zero NBuddys gives 0 and skips loading the contacts.
        if (engine_ && platform::settings().get(EngineStoreApp, EngineSettingsSection, "NBuddys", "0").toInt() > 0)
            engine_->GetBuddysFromRegistry();
    } else if (s == 2) {
        if (!CheckStep2()) return;
    } else if (s == 3) {
        if (!CheckStep3()) return;
    } else if (s == 4) {
        if (!CheckStep4()) return;
    } else {
        // The result is kept while Text1 is emptied, so the text of an earlier try is gone even if
        // the step is refused.
        const bool passed = CheckStep5();
        Text1->clear();
        if (!passed) return;
        SetStepImage(5, 2);
        SetStepImage(6, 1);
        SendCaption->clear();
        ShowStep(6);
        SendArrow->show();
        NextBtn->setEnabled(false);
        // Only starts the pause and returns. The lines below move step_ to 6 before Register runs.
        SendAfterPause();
    }
    if (s < Steps) SetStepImage(s, 2);
    step_ = qMin(s + 1, Steps);
    SetStepImage(step_, 1);
    if (step_ != Steps) BackBtn->show();
    ShowStep(step_);
}

void RegForm::SendAfterPause() {
    // A second before sending, as the member sees the last step come up.
    const quint64 run = ++run_;
    // If this start took number 4 and BackBtn_Click or closeEvent raises run_ to 5 within the
    // second, the numbers differ and nothing is sent.
    platform::singleShot(1000, this, [this, run] {
        if (run == run_) Register();
    });
}

// Goes back one step without checking or saving. From step 6 it clears that step's arrow, sets the
// arrow on step 5 and enables "&Next" again, which leads to a new send. Leaving step 2 hides the
// button, as nothing comes before step 1.
void RegForm::BackBtn_Click() {
    NextBtn->setEnabled(true);
    if (step_ == 2) BackBtn->hide();
    ++run_;   // a send still waiting for its pause is not wanted now
    SetStepImage(step_, 0);
    step_ = qMax(step_ - 1, 1);
    SetStepImage(step_, 1);
    ShowStep(step_);
}

// Saves, prepares the link and sends the request. SaveREGSettings must come first because it fills
// the engine's settings, from which the request is made, and InitializeZorSock must come before
// ZorSocketSend is used. The method does not wait for an answer; that is shown by ShowOutcome.
void RegForm::Register() {
    if (!engine_) return;
    engine_->session().PasswordAccepted = true;
    DogTimer.start();
    SendArrow->show();
    SaveREGSettings();
    engine_->session().DeveloperName = engine_->DeveloperName();
    // The link as the engine's start sets it up: the identity just saved and the stored contacts.
    engine_->InitializeZorSock(true);
    EngineSettings& s = engine_->settings();
    // Changes the engine's copy only; the stored text, written just before, keeps its line breaks.
    // The request takes the first 254 characters, so a comment of 300 loses its last 46.
    s.Comments = ZorWire::StripLineBreaks(s.Comments);
    // Written before the request goes out. If no answer ever comes, a wizard opened later finds
    // the mark and tmrReRegister_Timer sends again.
    platform::settings().save(EngineStoreApp, EngineSettingsSection, "RegisterTRY", "1");
    engine_->session().RegisterPending = true;
    engine_->ZorSocketSend().Register(engine_->DeveloperName(), s.EmailAddress, s.NickName, s.FirstName, s.LastName,
                                      s.SUPswd, s.AuthReq, s.FireWall, s.City, QString(), s.Country, s.ZIP, s.Age,
                                      s.Gender, s.Phone, s.Homepage, txtWireLessEmail->text(), s.Comments.left(254),
                                      s.EZIP1, s.EZIP2, s.EZIP3);
}

// Ends the progress display and shows the answer. After a success the count-down to closing
// starts. After a failure "&Next" is still disabled, so another try goes back to step 5 first.
void RegForm::ShowOutcome(bool success, const QString& caption, const QString& text) {
    SendCaption->setText(caption);
    SendArrow->hide();
    DogTimer.stop();
    Text1->setPlainText(text);
    if (!success) return;   // "&Back" stays, to go back to the notice and send again
    NextBtn->hide();
    BackBtn->hide();
    SetStepImage(6, 2);
    CloseTimer.start();
}

// Without an engine, or once registered, the window closes at once; otherwise the member is asked.
// The answer arrives in a callback, when the window may already be gone, so the lambda holds it by
// QPointer and tests it.
void RegForm::CancelBtn_Click() {
    DogTimer.stop();
    if (!engine_ || engine_->Registered()) {
        closing_ = true;
        close();
        return;
    }
    engine_->ShowMsgBox("Y/N", "Quit Registration ?", "Are you sure you want to cancel the registration ?",
                        [self = QPointer<RegForm>(this)](MsgBoxAnswer a) {
                            if (!self || a != MsgBoxAnswer::Yes) return;
                            // Copied before close(), so the lines after it use no member of a
                            // window that may be going away. The pointer is tested again in case
                            // closing ended the engine too.
                            QPointer<ZorEngine> engine = self->engine_;
                            self->closing_ = true;
                            self->close();
                            if (!engine) return;
                            engine->ZorSocketSend().setMyStatus(OFFLINE);
                            engine->ShutDownParent();
                        });
}

void RegForm::NewUserOpt_Click() {
    cmdConfigFile->hide();
    cmdConfigHelp->hide();
}

// A configuration file brings settings from another installation, so its two buttons show only for
// this choice and NewUserOpt_Click hides them again.
void RegForm::OldUserOpt_Click() {
    cmdConfigFile->show();
    cmdConfigHelp->show();
}

void RegForm::cmdConfigHelp_Click() {
    SystemBox("Question", QString(),
              "If you are using this program on another computer, go to the Preferences Section\rand in the General "
              "Settings select Create Config File. This will create a text file\rthat you can use to set up  this "
              "version exactly like your previous version.");
}

void RegForm::cmdConfigFile_Click() {
    // The path comes in a callback. If the wizard has been destroyed by then, self is null and the
    // path is dropped.
    platform::FileOpenDialog(this, "Load Previous Settings", platform::windowsFolder(), "Zor Files (*.zor)",
                             [self = QPointer<RegForm>(this)](const QString& path) {
                                 if (self) self->LoadConfigFile(path);
                             });
}

// Tests the file, stores its contents and reloads the boxes. Nothing is written before
// ZorConfigFile::Read has accepted it, so a refused file leaves the settings as they were. The
// first test that fails gives the reason shown in the message.
void RegForm::LoadConfigFile(const QString& path) {
    QString problem;
    ZorConfigFile::Contents contents;
    bool good = false;
    const QFileInfo info(path);
    if (path.isEmpty()) {
        problem = "no file was chosen";
    } else if (!info.isFile()) {
        problem = "not a regular file";
    } else if (info.size() > ZorConfigFile::MaxBytes) {
        problem = "the file is larger than 1 MB";
    } else {
        QFile file(path);
        // The read has its own limit of MaxBytes + 1, so a file that grew after the size test
        // still cannot fill the memory.
        if (!file.open(QIODevice::ReadOnly)) problem = "the file cannot be opened";
        else good = ZorConfigFile::Read(file.read(ZorConfigFile::MaxBytes + 1), &contents, &problem);
    }
    if (!good) {
        SystemBox("Critical", "Problem Reading Zor_Configuration File",
                  "There Was a Problem Reading Your Zor_Configuration File\rPlease Verify That The File Location "
                  "and Name are Correct\r\r" + problem);
        return;
    }
    // All of it at once, the passwords protected.
    QList<QPair<QString, QString>> values = contents.settings;
    // Contacts are numbered from 0: three of them are stored as Buddy0, Buddy1 and Buddy2.
    for (int i = 0; i < contents.contacts.size(); ++i) values.append({"Buddy" + QString::number(i), contents.contacts[i]});
    auto& store = platform::settings();
    store.saveAll(EngineStoreApp, EngineSettingsSection, values);
    for (const auto& [key, password] : contents.passwords)
        store.saveSecret(EngineStoreApp, EngineSettingsSection, key, password);
    // Has to follow the saves. The boxes still show the old values, and the next press of "&Next"
    // stores all boxes, which would overwrite what the file just brought.
    GetREGSettings();
    SystemBox("Question", "Retrieval Successful",
              "Configuration File Retrieval Successful\rPlease Click on the Next Button to Proceed with "
              "Re-Registration\rand Verify That All Information is Correct\rAll of Your Previous Settings, "
              "Including Your Contact List,  Will Be Restored.");
}

void RegForm::cmdViewExamples_Click() {
    if (engine_) engine_->windows().ShowExWireless();
}

void RegForm::FireWallYesNo_Click() { ShowFirewallFrames(); }

// The index is the stored type itself. It is kept in fireWallType_, where SaveREGSettings, the
// checks and the test read it.
void RegForm::FireWallOpt_Click(int index) {
    fireWallType_ = index;
    ShowFirewallFrames();
}

// The version affects only the boxes inside the SOCKS frame, so the frames themselves are not
// worked out again.
void RegForm::SocksOpt_Click(int index) {
    socksChoice_ = index;
    ShowSocksBoxes();
}

void RegForm::SocksUserPassOpt_Click() { ShowSocksBoxes(); }

// The labels come second because they copy the state that FirewallSettings has just given their
// boxes.
void RegForm::ShowFirewallFrames() {
    FirewallSettings::ShowFramesOn(*this, fireWallType_, socksChoice_);
    showSocksLabels();
}

void RegForm::ShowSocksBoxes() {
    FirewallSettings::ShowSocksBoxesOn(*this, socksChoice_);
    showSocksLabels();
}

// The wizard's SOCKS labels stand apart from their boxes: each shows with its box.
void RegForm::showSocksLabels() {
    // Asks isHidden, not isVisible: a box counts as invisible while its window or frame is not
    // shown, and Form_Load gets here before the window may be up. "Username :" and "Password :"
    // both follow the user name box.
    for (QLabel* l : fraSocks->findChildren<QLabel*>())
        l->setVisible(!(l->text() == "Socks User ID:" ? SocksIDBox : SocksUserNameBox)->isHidden());
}

// Tries the typed SOCKS settings with a real connection. The method only starts the try; the
// result comes through the socket's signals or tmrFirewall, which all lead to FirewallTestEnded.
void RegForm::btnTest_Click() {
    if (testing_) return;
    if (ProxyServerBox->text().isEmpty()) {
        SystemBox("Critical", "Firewall Name ?", "Please enter a Firewall DNS Name or IP Address");
        return;
    }
    if (ProxyServerPortBox->text().isEmpty()) {
        SystemBox("Critical", "Firewall Port Number ?", "Please enter a Firewall Port Number");
        return;
    }
    // Only a SOCKS proxy can be tried from here; the others would fail whatever their settings.
    if (!FireWallYesOpt->isChecked() || fireWallType_ != 2) {
        SystemBox("Information", "Firewall Test",
                  "The firewall test is for SOCKS proxies only.\rHTTP, HTTPS and FTP tunnelling settings cannot be "
                  "tested here.");
        return;
    }
    btnTest->setEnabled(false);
    imgTest->show();
    lblTest->show();
    lblTest->clear();
    SaveREGSettings();
    bool portOk = false;
    const int port = ProxyServerPortBox->text().trimmed().toInt(&portOk);
    // Must be set before the port is judged, because FirewallTestEnded ignores calls while it is
    // false. A port such as 0 or 70000 then ends as a failed test, and the button is enabled again
    // in the same place as after a real one.
    testing_ = true;
    if (!portOk || port < 1 || port > 65535) {
        FirewallTestEnded(false);
        return;
    }
    delete socks_;
    socks_ = new platform::NetSocks(this);
    socks_->setSocksServer(ProxyServerBox->text().trimmed());
    socks_->setSocksPort(port);
    // The target behind the proxy is the first host of the stored GLOBAL_ZORVANTCP entry, so
    // success means that the proxy let a connection through to it.
    socks_->setRemoteHost(
        ServerList::FirstHost(platform::settings().get(EngineStoreApp, EngineSettingsSection, "GLOBAL_ZORVANTCP")));
    socks_->setRemotePort(FirewallTestPort);
    if (socksChoice_ == 0) {
        socks_->setSocksProtocol(platform::NetSocks::Socks4);
        socks_->setUserID(SocksIDBox->text());
    } else {
        // SOCKS-5 gets a name and password only when authentication is ticked; SOCKS-4 has no
        // password and takes the user ID alone.
        socks_->setSocksProtocol(platform::NetSocks::Socks5);
        if (SocksUserPassOpt->isChecked()) {
            socks_->setUserName(SocksUserNameBox->text());
            socks_->setPassword(SocksPasswordBox->text());
        }
    }
    // One try can raise several of these, for instance an error followed by a disconnect. The
    // first ends the test, and testing_ makes the later ones do nothing.
    connect(socks_, &platform::NetSocks::Connected, this, [this] { FirewallTestEnded(true); });
    connect(socks_, &platform::NetSocks::Error, this, [this](const QString&) { FirewallTestEnded(false); });
    connect(socks_, &platform::NetSocks::AuthenticationFailed, this, [this] { FirewallTestEnded(false); });
    connect(socks_, &platform::NetSocks::Disconnected, this, [this] { FirewallTestEnded(false); });
    lblTest->setText(QString("Testing... %1 secs").arg(FirewallTestSeconds));
    tmrFirewall.start();
    // A failed start may already have raised Error. The second call then finds testing_ false and
    // returns, so the member sees one message.
    if (!socks_->Connect()) FirewallTestEnded(false);
}

void RegForm::tmrFirewall_Timer() { FirewallTestEnded(false); }

// The common end of a test: it stops the time limit, drops the socket, reports the result and puts
// the controls back for another try.
void RegForm::FirewallTestEnded(bool ok) {
    if (!testing_) return;
    testing_ = false;
    tmrFirewall.stop();
    if (socks_) {
        // The member is emptied and the signals are cut before Disconnect(), so its Disconnected
        // signal cannot lead back here. deleteLater is needed because this may be running inside a
        // signal of the same object.
        platform::NetSocks* s = std::exchange(socks_, nullptr);
        s->disconnect(this);
        s->Disconnect();
        s->deleteLater();
    }
    if (ok)
        SystemBox("Information", "Firewall Success",
                  "It Works !! You successfully traversed\ryour firewall. Click Next to finish\rthe registration "
                  "process.");
    else
        SystemBox("Critical", "Firewall Failure",
                  "It Failed !! Cannot get around your firewall.\rPlease consult you network administrator\rfor "
                  "proper firewall settings.\r\rThis registration process is doomed.");
    btnTest->setEnabled(true);
    imgTest->hide();
    lblTest->hide();
    lblTest->clear();
}

void RegForm::picLogo_Click() { look_.OpenSideLogoURL(); }

// Runs once, 1.5 seconds after Form_Load, and does nothing unless RegisterTRY is "1". It passes
// over the steps' checks and works from the stored values, with "&Next" disabled so that the send
// at the end of ReRegisterStep is the only one.
void RegForm::tmrReRegister_Timer() {
    if (platform::settings().get(EngineStoreApp, EngineSettingsSection, "RegisterTRY", "0") != u"1") return;
    // A registration sent before and never answered: it goes again.
    step_ = Steps;
    ShowStep(Steps);
    show();
    GetREGSettings();
    if (engine_ && platform::settings().get(EngineStoreApp, EngineSettingsSection, "NBuddys", "0").toInt() > 0)
        engine_->GetBuddysFromRegistry();
    SendCaption->clear();
    SendArrow->show();
    NextBtn->setEnabled(false);
    ReRegisterStep(1);
}

// Ticks off steps 1 to 5, calling itself again after 400 ms each time, so Register runs about two
// seconds after the first call. Each round takes a new number from run_, and closing the window
// raises it once more, which breaks the chain.
void RegForm::ReRegisterStep(int i) {
    SetStepImage(i, 2);
    const quint64 run = ++run_;
    platform::singleShot(400, this, [this, i, run] {
        if (run != run_) return;
        Text1->setPlainText("Checking Registration Step " + QString::number(i));
        if (i < 5) {
            ReRegisterStep(i + 1);
            return;
        }
        SetStepImage(Steps, 1);
        Text1->setPlainText(
            "Trying to Register with Server at IP address " +
            ServerList::FirstHost(platform::settings().get(EngineStoreApp, EngineSettingsSection, "GLOBAL_ZORVANTCP")));
        Register();
        // Form_Load hid this button and the jump to the last step did not go through
        // NextBtn_Click, which shows it otherwise. Without it a refused registration would leave
        // no way back to the boxes.
        BackBtn->show();
        BackBtn->setEnabled(true);
    });
}

void RegForm::DogTimer_Timer() {
    SendCaption->setText("R E G I S T E R I N G ...");
    sendArrowFrame_ = !sendArrowFrame_;
    SendArrow->setPixmap(style()
                             ->standardIcon(sendArrowFrame_ ? QStyle::SP_MediaSeekForward : QStyle::SP_ArrowRight)
                             .pixmap(twips(480)));
    sendArrowLeft_ += 200;
    // From 60 the arrow moves 200 twips a tick as far as 4060; the next position, 4260, is past
    // the limit and becomes 60 again. One round takes 21 ticks of 250 ms, a little over five
    // seconds.
    if (sendArrowLeft_ >= 4240) sendArrowLeft_ = 60;
    SendArrow->move(twips(sendArrowLeft_), SendArrow->y());
}

// Lowers the count kept in the engine's session once a second and shows it before testing it. From
// 3 the button reads 2, 1 and 0, and at 0 the window closes.
void RegForm::CloseTimer_Timer() {
    if (!engine_) return;
    const int left = --engine_->session().RegCloseSeconds;
    CancelBtn->setText("Closing in " + QString::number(left) + " Sec.");
    if (left > 0) return;
    closing_ = true;
    close();
}

// Makes the masked password blink, half a second on and half a second off. The mask is built from
// PasswordBox each time, so it follows a password changed after going back.
void RegForm::Timer1_Timer() {
    passwordShown_ = !passwordShown_;
    lblPassword2->setText(passwordShown_ ? MaskedPassword() : QString());
}

// Gives the length away but not the text: "abc" becomes "***".
QString RegForm::MaskedPassword() const { return QString(PasswordBox->text().size(), u'*'); }

// The panel in view lies at -120, so that its contents, which begin at 120, start at the form's
// upper edge. The others go to RegOutOfSight.
void RegForm::ShowStep(int step) {
    for (int i = 1; i <= Steps; ++i) place(Panel[i], 2040, i == step ? -120 : RegOutOfSight, 4980, 4740);
}

// Picture 0 clears the mark, 1 is the arrow of the current step and 2 the tick of a finished one.
// The test keeps the index within the filled part of StepImage. The number is also kept as a
// property, since the pixmap does not tell which one it is.
void RegForm::SetStepImage(int step, int picture) {
    if (step < 1 || step > Steps) return;
    QPixmap p;
    if (picture == 1) p = style()->standardIcon(QStyle::SP_ArrowRight).pixmap(twips(300));
    if (picture == 2) p = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(twips(300));
    StepImage[step]->setPixmap(p);
    StepImage[step]->setProperty("step", picture);
}

// Without an engine nothing is shown. The checks that call this return false on their own, so they
// refuse a step even then.
void RegForm::SystemBox(const QString& icon, const QString& caption, const QString& text) {
    if (engine_) engine_->windows().ShowSystemBox(icon, caption, text, {});
}

void RegForm::Failed(const QString& caption, const QString& text) { SystemBox("Question", caption, text); }

// Serves the line edits registered in the constructor. The event still goes to the base class, so
// the focus change itself takes its normal course, and a box deleted before the timer fires gets
// no call.
bool RegForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* b = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, b, &QLineEdit::selectAll);   // after the click that gave the focus
    return Form::eventFilter(watched, event);
}

// Escape takes the same way as "&Cancel", question included. Enter acts as "&Next" except in the
// comments box, where it belongs to the text.
void RegForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        CancelBtn_Click();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() != CommentsBox) {
        NextBtn_Click();
        return;
    }
    Form::keyPressEvent(event);
}

void RegForm::closeEvent(QCloseEvent* event) {
    // Nothing is saved here: what was passed is already stored, and a cancelled wizard writes nothing.
    tmrReRegister.stop();
    DogTimer.stop();
    CloseTimer.stop();
    Timer1.stop();
    tmrFirewall.stop();
    // A pending send or re-registration step now finds its number outdated and does nothing after
    // the window has closed.
    ++run_;
    // Cleared so that a late result shows no message on a closed wizard. The socket object is not
    // deleted here; the form is its parent and takes it along.
    testing_ = false;
    if (socks_) {
        socks_->disconnect(this);
        socks_->Disconnect();
    }
    event->accept();
}

}  // namespace ZorXQEN
