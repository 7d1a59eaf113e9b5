// The settings the engine loads at start and on registration.
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "Module1.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "platform/SettingsStore.h"

namespace {

const QString kApp = QStringLiteral("ZorXKLD");
const QString kSettings = QStringLiteral("Settings");
const QString kAppearance = QStringLiteral("Appearance");

// The maker's domain name and web address, where the system gives no other.
const QString kMakerDomain = QStringLiteral("www.zorvan.com");
const QString kMakerWebAddress = QStringLiteral("http://www.zorvan.com");
const QString kPop3Placeholder = QStringLiteral("mail.yourprovider.com");

QString get(const QString& key, const QString& def = QString()) {
    return platform::settings().get(kApp, kSettings, key, def);
}

void put(const QString& key, const QString& value) { platform::settings().save(kApp, kSettings, key, value); }

// The usual text-to-Boolean reading: "True"/"False" in any letter case, or a number (0 is False).
std::optional<bool> boolValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (ok) return n != 0;
    return std::nullopt;
}

// A 16-bit whole number; anything else is no value.
std::optional<int> shortValue(const QString& text) {
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok || n < -32768.5 || n > 32767.5) return std::nullopt;
    return int(qRound(n));
}

// A colour number, decimal or "&H" hexadecimal; empty or other text is no value.
std::optional<quint32> colourValue(const QString& text) {
    QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        if (t.endsWith(QLatin1Char('&'))) t.chop(1);
        const quint32 v = t.toUInt(&ok, 16);
        return ok ? std::optional<quint32>(v) : std::nullopt;
    }
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<quint32>(quint32(v)) : std::nullopt;
}

// Reads a Boolean setting into target; a value that will not convert leaves it as it was.
void readBool(const QString& key, const QString& def, bool& target) {
    if (const auto b = boolValue(get(key, def))) target = *b;
}

void readShort(const QString& key, const QString& def, int& target) {
    if (const auto n = shortValue(get(key, def))) target = *n;
}

bool startsWithT(const QString& text) { return text.startsWith(QLatin1Char('T'), Qt::CaseInsensitive); }

}  // namespace

void ZorEngine::LoadSettings() {
    Module1::State& s = Module1::state();
    platform::SettingsStore& store = platform::settings();

    // 1. Title, side logo and the strip colours, written back as read.
    s.AppTitle = QStringLiteral("ZorMessenger");
    s.SideLogoURL = get(QStringLiteral("SideLogoURL"), kMakerDomain);
    s.StartColor = get(QStringLiteral("StartColor"), QStringLiteral("&H800000"));
    if (s.StartColor.isEmpty()) s.StartColor = QStringLiteral("&H800000");
    s.EndColor = get(QStringLiteral("EndColor"), QStringLiteral("&H800000"));
    if (s.EndColor.isEmpty()) s.EndColor = QStringLiteral("&HFF0000");
    put(QStringLiteral("StartColor"), s.StartColor);
    put(QStringLiteral("EndColor"), s.EndColor);

    // 2. Identity.
    readBool(QStringLiteral("UseSysLogo"), QStringLiteral("False"), s.UseSysLogo);
    s.EmailAddress = get(QStringLiteral("Email Address"));
    s.NickName = get(QStringLiteral("NickName"));
    MyNickName_ = s.NickName;
    s.FirstName = get(QStringLiteral("FirstName"));
    s.LastName = get(QStringLiteral("LastName"));
    s.SUPswd = store.getSecret(kApp, kSettings, QStringLiteral("SUPswd"));
    s.PasswordAccepted = false;

    // 3. Profile and connection. A missing FireWall first leaves the mirror as it was; the second read
    // gives the default.
    readBool(QStringLiteral("FireWall"), QString(), s.FireWall);
    readBool(QStringLiteral("AuthReq"), QStringLiteral("True"), s.AuthReq);
    const QString registered = get(QStringLiteral("Registered"));
    if (registered.isEmpty())
        Registered_ = false;
    else if (const auto b = boolValue(registered))
        Registered_ = *b;
    readBool(QStringLiteral("AuthReq"), QStringLiteral("True"), s.AuthReq);
    readShort(QStringLiteral("AwayStatusTime"), QStringLiteral("0"), s.AwayStatusTime);
    readBool(QStringLiteral("EnableAutoResp"), QStringLiteral("True"), s.EnableAutoResp);
    s.AwayMsg = get(QStringLiteral("AwayMsg"), QStringLiteral("I'm away from my PC at the moment ..."));
    s.DNDMsg = get(QStringLiteral("DNDMsg"), QStringLiteral("I'm busy now, please do not disturb me ..."));
    readBool(QStringLiteral("PromptForPassword"), QStringLiteral("False"), s.PromptForPassword);
    s.FirstName = get(QStringLiteral("FirstName"));
    s.LastName = get(QStringLiteral("LastName"));
    s.NickName = get(QStringLiteral("NickName"));
    s.City = get(QStringLiteral("City"));
    s.Country = get(QStringLiteral("Country"), QStringLiteral("United States"));
    s.Age = get(QStringLiteral("Age"));
    s.Gender = get(QStringLiteral("Gender"));
    s.Homepage = get(QStringLiteral("Homepage"));
    s.Phone = get(QStringLiteral("Phone"));
    s.Comments = get(QStringLiteral("Comments"));
    readBool(QStringLiteral("FireWall"), QStringLiteral("False"), s.FireWall);
    readShort(QStringLiteral("FireWallType"), QStringLiteral("3"), s.FireWallType);
    s.ProxyServerName = get(QStringLiteral("ProxyServerName"));
    s.ProxyServerPort = get(QStringLiteral("ProxyServerPort"), QStringLiteral("80"));
    readShort(QStringLiteral("SocksChoice"), QStringLiteral("0"), s.SocksChoice);
    s.SocksUserID = get(QStringLiteral("SocksUserID"));
    s.SocksUserName = get(QStringLiteral("SocksUserName"));
    s.SocksPassword = store.getSecret(kApp, kSettings, QStringLiteral("SocksPassword"));
    readBool(QStringLiteral("SocksUserPass"), QStringLiteral("True"), s.SocksUserPass);

    // 4. Mail check.
    s.MailCheckInterval = get(QStringLiteral("MailCheckInterval"), QStringLiteral("Never"));
    if (s.MailCheckInterval.compare(QLatin1String("NEVER"), Qt::CaseInsensitive) != 0) {
        MailCheckMinutes = 0;
        tmrCheckMail.start();
    }
    s.POP3ServerName = get(QStringLiteral("POP3ServerName"), kPop3Placeholder);
    s.POP3UserName = get(QStringLiteral("POP3UserName"));
    s.POP3Password = store.getSecret(kApp, kSettings, QStringLiteral("POP3Password"));
    s.AlwaysOnTop = get(QStringLiteral("AlwaysOnTop"), QStringLiteral("False"));

    // 5.
    s.AppTitle = QStringLiteral("ZorMessenger");
    s.SideLogoURL = get(QStringLiteral("SideLogoURL"), kMakerWebAddress);
    MyEmailAddress_ = s.EmailAddress;
    s.BroadCastPriority = get(QStringLiteral("BroadCastPriority"), QStringLiteral("0"));
    s.BroadCastacceptance = get(QStringLiteral("BroadCastacceptance"), QStringLiteral("0"));
    s.AlwaysOnTop = get(QStringLiteral("AlwaysOnTop"), QStringLiteral("False"));

    // 6. Only what the host includes can be shown.
    s.ShowStockTicker = HasStockTickerIncluded_ ? get(QStringLiteral("ShowStockTicker"), QStringLiteral("True"))
                                                : QStringLiteral("False");
    s.ShowMPlayerSet = HasMPlayerIncluded_ ? get(QStringLiteral("ShowMPlayerSet"), QStringLiteral("True"))
                                           : QStringLiteral("False");

    // 7. Wireless icons.
    readBool(QStringLiteral("ShowWirelessIcons"), QStringLiteral("True"), s.ShowWirelessIcons);
    const QString wirelessEmail = get(QStringLiteral("WirelessEmail"));
    if (s.ShowWirelessIcons && HasWirelessDelivery_) RefreshPagerIcons();
    if (HasWirelessDelivery_) imgRemindMe->setVisible(s.ShowWirelessIcons && !wirelessEmail.isEmpty());

    // 8.
    s.EZIP1 = get(QStringLiteral("EZIP1"));
    s.EZIP2 = get(QStringLiteral("EZIP2"));
    s.EZIP3 = get(QStringLiteral("EZIP3"));

    // 9. A first start is told to pop up.
    if (!store.contains(kApp, kSettings, QStringLiteral("PopUpNotify"))) {
        put(QStringLiteral("PopUpNotify"), QStringLiteral("True"));
        s.PopUpNotify = true;
        setPopUpNotify(true);
    } else if (const auto b = boolValue(get(QStringLiteral("PopUpNotify"), QStringLiteral("True")))) {
        s.PopUpNotify = *b;
        setPopUpNotify(*b);
    }

    // 10.
    readBool(QStringLiteral("PlaySiren"), QStringLiteral("True"), s.PlaySiren);
    const QString useMSend = get(QStringLiteral("UseMSend"), QStringLiteral("True"));
    put(QStringLiteral("UseMSend"), useMSend);
    setUseMultiSendWindow(useMSend.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0);

    // 11. Appearance pushed by the server.
    auto look = [&](const char* key, const QString& def = QString()) {
        return store.get(kApp, kAppearance, QString::fromLatin1(key), def);
    };
    const QString borders = look("BordersVisible", QStringLiteral("Y")).toUpper();
    setBordersVisible(startsWithT(borders) || borders == QLatin1String("Y") || borders == QLatin1String("1"));
    auto colour = [&](const char* key, void (ZorEngine::*setter)(quint32)) {
        if (const auto c = colourValue(look(key))) (this->*setter)(*c);
    };
    colour("BorderColorInner", &ZorEngine::setBorderColorInner);
    colour("BorderColorOuter", &ZorEngine::setBorderColorOuter);
    colour("BackColor", &ZorEngine::setBackColor);
    colour("WaitingColor", &ZorEngine::setBuddyWaitingForeColor);
    colour("OfflineColor", &ZorEngine::setBuddyOffLineForeColor);
    colour("OnlineColor", &ZorEngine::setBuddyOnlineForeColor);
    colour("CaptionForeColor", &ZorEngine::setCaptionForeColor);
    colour("CaptionForeColor", &ZorEngine::setBuddyDividerForeColor);
    setCaption(look("Caption"));

    // 12. The heading's font. The host hears the colours in use and the font the heading had.
    QFont heading = CaptionFont();
    heading.setBold(look("CaptionBoldYN") == QLatin1String("Y"));
    heading.setItalic(look("CaptionItalicYN") == QLatin1String("Y"));
    const QString family = look("CaptionFont").toUpper();
    if (!family.isEmpty()) heading.setFamily(family);
    const QString sizeText = look("CaptionSize");
    bool sizeOk = false;
    const double size = sizeText.trimmed().toDouble(&sizeOk);
    heading.setPointSize(sizeText.isEmpty() || !sizeOk || int(size) < 1 ? 9 : int(size));
    heading.setUnderline(look("CaptionUnderline") == QLatin1String("Y"));
    emit RcvdColoring(BackColor_, CaptionForeColor_, CaptionFont().family());
    setCaptionFont(heading);

    // 13. The menu style decides whether the button row shows.
    const QString menuStyle = look("MenuStyle", QStringLiteral("1"));
    setShowControlButtons(menuStyle != QLatin1String("1"));
    emit RcvdMenuStyle(menuStyle);

    // 14. Feature switches.
    setShowChangeUser(startsWithT(look("ShwChangeUser", QStringLiteral("True"))));
    setBroadcastsEnabled(startsWithT(look("BCastsEnabled", QStringLiteral("True"))));
    if (startsWithT(look("HasWlessDelivery", QStringLiteral("False")))) {
        setHasWirelessDelivery(true);
        if (!wirelessEmail.isEmpty()) imgRemindMe->show();
    } else {
        setHasWirelessDelivery(false);
        imgRemindMe->hide();
    }
    const bool emailSection = startsWithT(look("ShowEmailSectInPreferences", QStringLiteral("True")));
    setShowEmailSectionInPreferences(emailSection);
    ShowCheckEmailMenuItem(emailSection);
    setShowProfileInPreferences(startsWithT(look("ShowProfSection", QStringLiteral("True"))));

    // 15.
    const bool invitations = look("CanAllowEmailInvitations", QStringLiteral("Y")).startsWith(QLatin1Char('Y'));
    setAllowEmailInvitations(invitations);
    emit CanAllowEmailInvitations(invitations);

    // 16.
    setAllowSearchOtherUsers(get(QStringLiteral("SearchZorvanURLYN"), QStringLiteral("N")) == QLatin1String("Y"));
    setAllowAddBuddys(look("AllowAddBuddys", QStringLiteral("1")) != QLatin1String("0"));

    // 17. Menus, then the host hears the display preferences.
    BuildPopupMenus();
    RaiseEventUserSettings(boolValue(s.AlwaysOnTop).value_or(false), boolValue(s.ShowStockTicker).value_or(false),
                           boolValue(s.ShowMPlayerSet).value_or(false), s.ShowWirelessIcons, false, false, false,
                           false);
}

void ZorEngine::LoadRegistration() {
    Module1::State& s = Module1::state();
    const QString registered = get(QStringLiteral("Registered"));
    Registered_ = registered.isEmpty() ? false : boolValue(registered).value_or(false);
    if (Registered_) return;

    if (ZorGetCookie1.HoldsIdentity()) {
        put(QStringLiteral("Email Address"), ZorGetCookie1.EmailAddress);
        put(QStringLiteral("NickName"), ZorGetCookie1.NickName);
        platform::settings().saveSecret(kApp, kSettings, QStringLiteral("SUPswd"), ZorGetCookie1.Password);
        put(QStringLiteral("GLOBAL_ZORVANTCP"), QStringLiteral("GLOBAL_ZORVANTCP|1|1|") +
                                                    ZorWire::FieldText(ZorGetCookie1.ServerAddress) +
                                                    QStringLiteral("|1961|||\n"));
        if (!ZorGetCookie1.EmailAddress.isEmpty()) {
            put(QStringLiteral("Registered"), QStringLiteral("True"));
            Registered_ = true;
            return;
        }
        put(QStringLiteral("Registered"), QStringLiteral("False"));
        Registered_ = false;
    }

    // Not registered: offline, waiting for a registration. The status display follows the own presence
    // (caption, system picture, tray); the registration's own caption and picture then go over it.
    MyStatus_ = OFFLINE;
    ReflectMyStatus();
    if (UseTrayIcon_) SetTrayToolTip(s.AppTitle + QStringLiteral("  (No Presence Yet)"));
    ImgSys->setPixmap(BuddyOffLineImage);
    btnClientStatus->setText(QStringLiteral("Register"));
    if (AutomaticRegister_) Module1::windows().ShowRegForm();
}
