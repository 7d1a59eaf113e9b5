// The settings the engine loads at start and on registration.
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "EngineSettings.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "platform/SettingsStore.h"

namespace {

// Reads and writes in this file's helpers share one application and section, so callers name only
// the key.
QString get(const QString& key, const QString& def = QString()) {
    return platform::settings().get(EngineStoreApp, EngineSettingsSection, key, def);
}

void put(const QString& key, const QString& value) {
    platform::settings().save(EngineStoreApp, EngineSettingsSection, key, value);
}

std::optional<bool> boolValue(const QString& text) { return EngineSettings::BoolValue(text); }

// A colour number, decimal or "&H" hexadecimal; empty or other text is no value.
std::optional<quint32> colourValue(const QString& text) {
    // "&HFF00&" loses its prefix and closing ampersand and is read as hexadecimal FF00, which is
    // 65280. "&H" alone leaves an empty text, which fails to convert and gives no value, as do
    // more than 32 bits.
    QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        if (t.endsWith(QLatin1Char('&'))) t.chop(1);
        const quint32 v = t.toUInt(&ok, 16);
        return ok ? std::optional<quint32>(v) : std::nullopt;
    }
    // Decimal text is read as 64 bits and then cut to 32, so a negative number is accepted: "-1"
    // becomes FFFFFFFF.
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<quint32>(quint32(v)) : std::nullopt;
}

}  // namespace

// Runs in a fixed order: the member's own settings first, then the pushed appearance, then menus
// and the event to the host, which depend on both. Most values go through setters, so the display
// follows as they are read.
void ZorEngine::LoadSettings() {
    platform::SettingsStore& store = platform::settings();
    // Each section read once: the member's settings (the mirror's and the keys below), then the appearance the
    // server pushed. The mirror writes back none of the keys read here.
    const platform::SettingsStore::Section stored = store.section(EngineStoreApp, EngineSettingsSection);
    // The ticker and the player count as included only if the profile reads these flags as well.
    const bool viewFlags = profile().readsViewFlags;
    settings_.LoadSettings(store, stored, HasStockTickerIncluded_ && viewFlags, HasMPlayerIncluded_ && viewFlags);
    session_.PasswordAccepted = false;
    MyNickName_ = settings_.NickName;
    MyEmailAddress_ = settings_.EmailAddress;
    const platform::SettingsStore::Section appearance = store.section(EngineStoreApp, EngineAppearanceSection);
    // An empty value means not registered and a recognised one is taken over. Any other text
    // leaves Registered_ as it was, unlike in LoadRegistration, where it counts as false.
    const QString registered = stored.get(QStringLiteral("Registered"));
    if (registered.isEmpty())
        Registered_ = false;
    else if (const auto b = boolValue(registered))
        Registered_ = *b;

    // The minute count starts again from zero with the timer. With "NEVER" the timer is not
    // started here.
    if (settings_.MailCheckInterval.compare(QLatin1String("NEVER"), Qt::CaseInsensitive) != 0) {
        MailCheckMinutes = 0;
        tmrCheckMail.start();
    }

    const QString wirelessEmail = stored.get(QStringLiteral("WirelessEmail"));
    if (profile().wirelessOffered) {
        // HasWirelessDelivery_ still has its earlier value at this point; the pushed switch is
        // read further down and decides again.
        if (settings_.ShowWirelessIcons && HasWirelessDelivery_) RefreshPagerIcons();
        if (HasWirelessDelivery_) imgRemindMe->setVisible(settings_.ShowWirelessIcons && !wirelessEmail.isEmpty());
    }

    setPopUpNotify(settings_.PopUpNotify);
    const QString useMSend = stored.get(QStringLiteral("UseMSend"), QStringLiteral("True"));
    // The default is written back so that the key exists from then on; a value the store already
    // holds is not saved again.
    if (!stored.holds(QStringLiteral("UseMSend"), useMSend)) put(QStringLiteral("UseMSend"), useMSend);
    // Any text but "FALSE", in either case, means a window for each conversation, and a profile
    // with multiWindowAlways overrides even that.
    setUseMultiSendWindow(profile().multiWindowAlways || useMSend.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0);

    // 11. Appearance pushed by the server.
    auto look = [&](const char* key, const QString& def = QString()) {
        return appearance.get(QString::fromLatin1(key), def);
    };
    const QString borders = look("BordersVisible", QStringLiteral("Y")).toUpper();
    setBordersVisible(EngineSettings::StartsWithT(borders) || borders == QLatin1String("Y") ||
                      borders == QLatin1String("1"));
    auto colour = [&](const char* key, void (ZorEngine::*setter)(quint32)) {
        // A missing or unreadable colour calls no setter, so the colour in use stays.
        if (const auto c = colourValue(look(key))) (this->*setter)(*c);
    };
    colour("BorderColorInner", &ZorEngine::setBorderColorInner);
    colour("BorderColorOuter", &ZorEngine::setBorderColorOuter);
    colour("BackColor", &ZorEngine::setBackColor);
    colour("WaitingColor", &ZorEngine::setBuddyWaitingForeColor);
    colour("OfflineColor", &ZorEngine::setBuddyOffLineForeColor);
    colour("OnlineColor", &ZorEngine::setBuddyOnlineForeColor);
    colour("CaptionForeColor", &ZorEngine::setCaptionForeColor);
    // One pushed key colours both the heading and the divider, so the two calls belong together.
    colour("CaptionForeColor", &ZorEngine::setBuddyDividerForeColor);
    setCaption(look("Caption"));

    // 12. The heading's font. The host hears the colours in use and the font the heading had.
    QFont heading = CaptionFont();
    // Bold, italic and underline are switched off when their key is missing, while a missing
    // family keeps the present one.
    heading.setBold(look("CaptionBoldYN") == QLatin1String("Y"));
    heading.setItalic(look("CaptionItalicYN") == QLatin1String("Y"));
    const QString family = look("CaptionFont").toUpper();
    if (!family.isEmpty()) heading.setFamily(family);
    heading.setPointSize(HeadingPointSize(look("CaptionSize")));
    heading.setUnderline(look("CaptionUnderline") == QLatin1String("Y"));
    // This has to stay ahead of setCaptionFont, or the host would be told the new family.
    emit RcvdColoring(BackColor_, CaptionForeColor_, CaptionFont().family());
    setCaptionFont(heading);

    // 13. The menu style decides whether the button row shows.
    const QString menuStyle = look("MenuStyle", QStringLiteral("1"));
    setShowControlButtons(menuStyle != QLatin1String("1"));
    emit RcvdMenuStyle(menuStyle);

    // 14. Feature switches.
    setShowChangeUser(EngineSettings::StartsWithT(look("ShwChangeUser", QStringLiteral("True"))));
    setBroadcastsEnabled(EngineSettings::StartsWithT(look("BCastsEnabled", QStringLiteral("True"))));
    const bool wireless = EngineSettings::StartsWithT(look("HasWlessDelivery", QStringLiteral("False")));
    // Wireless delivery needs both the pushed switch and a profile that offers it. The other
    // branch also hides the reminder picture that may have been shown above.
    if (wireless && profile().wirelessOffered) {
        setHasWirelessDelivery(true);
        if (!wirelessEmail.isEmpty()) imgRemindMe->show();
    } else {
        setHasWirelessDelivery(false);
        imgRemindMe->hide();
    }
    // One switch governs both the section in the preferences and the menu item for checking mail.
    const bool emailSection = EngineSettings::StartsWithT(look("ShowEmailSectInPreferences", QStringLiteral("True")));
    setShowEmailSectionInPreferences(emailSection);
    ShowCheckEmailMenuItem(emailSection);
    setShowProfileInPreferences(EngineSettings::StartsWithT(look("ShowProfSection", QStringLiteral("True"))));

    // 15.
    const bool invitations = look("CanAllowEmailInvitations", QStringLiteral("Y")).startsWith(QLatin1Char('Y'));
    setAllowEmailInvitations(invitations);
    emit CanAllowEmailInvitations(invitations);

    // 16.
    setAllowSearchOtherUsers(stored.get(QStringLiteral("SearchZorvanURLYN"), QStringLiteral("N")) == QLatin1String("Y"));
    setAllowAddBuddys(look("AllowAddBuddys", QStringLiteral("1")) != QLatin1String("0"));

    // 17. Menus, then the host hears the display preferences.
    BuildPopupMenus();
    // Settings that are neither true nor false in a recognised form are reported to the host as
    // false.
    RaiseEventUserSettings(boolValue(settings_.AlwaysOnTop).value_or(false), boolValue(settings_.ShowStockTicker).value_or(false),
                           boolValue(settings_.ShowMPlayerSet).value_or(false), settings_.ShowWirelessIcons, false, false, false,
                           false);
}

// Ends in one of three ways: already registered, registered now from the identity ZorGetCookie1
// holds, or offline and waiting for a registration.
void ZorEngine::LoadRegistration() {
    const QString registered = get(QStringLiteral("Registered"));
    Registered_ = registered.isEmpty() ? false : boolValue(registered).value_or(false);
    if (Registered_) return;

    if (ZorGetCookie1.HoldsIdentity()) {
        // The identity goes to the store only; settings_ and the engine's own copies of name and
        // address are not changed here.
        put(QStringLiteral("Email Address"), ZorGetCookie1.EmailAddress);
        put(QStringLiteral("NickName"), ZorGetCookie1.NickName);
        platform::settings().saveSecret(EngineStoreApp, EngineSettingsSection, QStringLiteral("SUPswd"),
                                        ZorGetCookie1.Password);
        put(QStringLiteral("GLOBAL_ZORVANTCP"), QStringLiteral("GLOBAL_ZORVANTCP|1|1|") +
                                                    ZorWire::FieldText(ZorGetCookie1.ServerAddress) +
                                                    QStringLiteral("|1961|||\n"));
        // An identity without an address is saved but does not count as a registration. The code
        // then goes on to the unregistered display below.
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
    if (UseTrayIcon_) SetTrayToolTip(settings_.AppTitle + QStringLiteral("  (No Presence Yet)"));
    ImgSys->setPixmap(BuddyOffLineImage);
    btnClientStatus->setText(QStringLiteral("Register"));
    // The form opens by itself only with AutomaticRegister_; otherwise the button captioned
    // "Register" is what the member sees.
    if (AutomaticRegister_) windows().ShowRegForm();
}

// Turns the pushed size into whole points from 1 to MaxHeadingPoints: "12.7" gives 12, while
// "0.5", "abc" and an empty text give 9.
int ZorEngine::HeadingPointSize(const QString& text) {
    bool ok = false;
    const double size = text.trimmed().toDouble(&ok);
    if (!ok || !(size >= 1)) return 9;   // no number, below 1 or not a number at all
    // The limit is tested before the conversion, because turning a double too large for an int
    // into one is undefined.
    return size >= MaxHeadingPoints ? MaxHeadingPoints : int(size);
}
