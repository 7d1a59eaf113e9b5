/*
 * Fills the settings mirror from one copy of the store's section, turning each text into the type
 * its field needs. A value passes through get, then for switches and numbers through BoolValue or
 * ShortValue, and lands in the field only if it converts. Passwords take another path, straight
 * from the store. The few values that go back are collected while reading and written together at
 * the end, so the mirror is complete before the store changes.
 */
#include "EngineSettings.h"

#include <QList>
#include <QPair>

#include "EditionProfile.h"
#include "platform/SettingsStore.h"

namespace {

// The maker's domain name and web address, where the system gives no other.
const QString kMakerDomain = QStringLiteral("www.zorvan.com");
const QString kEngineMakerWebAddress = QStringLiteral("http://www.zorvan.com");
const QString kPop3Placeholder = QStringLiteral("mail.yourprovider.com");

}  // namespace

// Nothing is trimmed here, unlike in BoolValue: "true" and "T" are on, while " True" with a
// leading blank and "1" are off.
bool EngineSettings::StartsWithT(const QString& text) { return text.startsWith(QLatin1Char('T'), Qt::CaseInsensitive); }

std::optional<bool> EngineSettings::BoolValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (ok) return n != 0;
    return std::nullopt;
}

std::optional<int> EngineSettings::ShortValue(const QString& text) {
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    // The test is a negated range so that a NaN, for which both comparisons are false, is refused
    // as well. The check comes before qRound, because a very large double would not fit the int it
    // returns.
    if (!ok || !(n >= -32768.5 && n <= 32767.5)) return std::nullopt;
    // Fractions are rounded, not refused: "12.6" gives 13.
    return int(qRound(n));
}

// Takes the section once and hands it on, so a caller that already holds the section can use the
// other overload and spare the read.
void EngineSettings::LoadSettings(platform::SettingsStore& store, bool stockTickerIncluded,
                                  bool mediaPlayerIncluded) {
    LoadSettings(store, store.section(EngineStoreApp, EngineSettingsSection), stockTickerIncluded, mediaPlayerIncluded);
}

void EngineSettings::LoadSettings(platform::SettingsStore& store, const platform::SettingsStore::Section& stored,
                                  bool stockTickerIncluded, bool mediaPlayerIncluded) {
    // One read of the section; the values written back below are not read again.
    auto get = [&stored](const QString& key, const QString& def = QString()) { return stored.get(key, def); };
    // Written back, in one write at the end, only where the store does not hold the value already.
    QList<QPair<QString, QString>> changed;
    // Compares with the section as it was read, not with what is already queued; each key is
    // therefore put at most once in a run.
    auto put = [&stored, &changed](const QString& key, const QString& value) {
        if (!stored.holds(key, value)) changed.append({key, value});
    };
    // A value that will not convert leaves the mirror as it was.
    auto readBool = [&get](const QString& key, const QString& def, bool& target) {
        if (const auto b = BoolValue(get(key, def))) target = *b;
    };
    auto readShort = [&get](const QString& key, const QString& def, int& target) {
        if (const auto n = ShortValue(get(key, def))) target = *n;
    };

    // Title, side logo and the strip colours, written back as read.
    AppTitle = QStringLiteral("ZorMessenger");
    SideLogoURL = get(QStringLiteral("SideLogoURL"), kMakerDomain);
    StartColor = get(QStringLiteral("StartColor"), QStringLiteral("&H800000"));
    // Empty text is replaced before put sees it, so an empty colour neither stays in the mirror
    // nor goes back to the store.
    if (StartColor.isEmpty()) StartColor = QStringLiteral("&H800000");
    EndColor = get(QStringLiteral("EndColor"), QStringLiteral("&H800000"));
    if (EndColor.isEmpty()) EndColor = QStringLiteral("&HFF0000");
    put(QStringLiteral("StartColor"), StartColor);
    put(QStringLiteral("EndColor"), EndColor);

    // Identity.
    readBool(QStringLiteral("UseSysLogo"), QStringLiteral("False"), UseSysLogo);
    EmailAddress = get(QStringLiteral("Email Address"));
    NickName = get(QStringLiteral("NickName"));
    FirstName = get(QStringLiteral("FirstName"));
    LastName = get(QStringLiteral("LastName"));
    // Secrets are fetched from the store itself, not from the section copy. The section passed in
    // must therefore come from this same store and the same application and section names, or the
    // passwords would belong to other settings.
    SUPswd = store.getSecret(EngineStoreApp, EngineSettingsSection, QStringLiteral("SUPswd"));

    // Profile and connection. A missing FireWall first leaves the mirror as it was; the second read gives the
    // default.
    readBool(QStringLiteral("FireWall"), QString(), FireWall);
    readBool(QStringLiteral("AuthReq"), QStringLiteral("True"), AuthReq);
    readShort(QStringLiteral("AwayStatusTime"), QStringLiteral("0"), AwayStatusTime);
    readBool(QStringLiteral("EnableAutoResp"), QStringLiteral("True"), EnableAutoResp);
    AwayMsg = get(QStringLiteral("AwayMsg"), QStringLiteral("I'm away from my PC at the moment ..."));
    DNDMsg = get(QStringLiteral("DNDMsg"), QStringLiteral("I'm busy now, please do not disturb me ..."));
    readBool(QStringLiteral("PromptForPassword"), QStringLiteral("False"), PromptForPassword);
    City = get(QStringLiteral("City"));
    Country = get(QStringLiteral("Country"), QStringLiteral("United States"));
    Age = get(QStringLiteral("Age"));
    Gender = get(QStringLiteral("Gender"));
    Homepage = get(QStringLiteral("Homepage"));
    Phone = get(QStringLiteral("Phone"));
    Comments = get(QStringLiteral("Comments"));
    // With FireWall absent, the first read hands BoolValue an empty text, which gives no value;
    // here "False" converts and the field ends as false. A stored text that will not convert
    // leaves the field alone both times.
    readBool(QStringLiteral("FireWall"), QStringLiteral("False"), FireWall);
    readShort(QStringLiteral("FireWallType"), QStringLiteral("3"), FireWallType);
    ProxyServerName = get(QStringLiteral("ProxyServerName"));
    ProxyServerPort = get(QStringLiteral("ProxyServerPort"), QStringLiteral("80"));
    readShort(QStringLiteral("SocksChoice"), QStringLiteral("0"), SocksChoice);
    SocksUserID = get(QStringLiteral("SocksUserID"));
    SocksUserName = get(QStringLiteral("SocksUserName"));
    SocksPassword = store.getSecret(EngineStoreApp, EngineSettingsSection, QStringLiteral("SocksPassword"));
    readBool(QStringLiteral("SocksUserPass"), QStringLiteral("True"), SocksUserPass);

    // Mail check.
    MailCheckInterval = get(QStringLiteral("MailCheckInterval"), QStringLiteral("Never"));
    POP3ServerName = get(QStringLiteral("POP3ServerName"), kPop3Placeholder);
    POP3UserName = get(QStringLiteral("POP3UserName"));
    POP3Password = store.getSecret(EngineStoreApp, EngineSettingsSection, QStringLiteral("POP3Password"));

    // The side logo leads to the maker's web address once the settings are read.
    SideLogoURL = get(QStringLiteral("SideLogoURL"), kEngineMakerWebAddress);
    BroadCastPriority = get(QStringLiteral("BroadCastPriority"), QStringLiteral("0"));
    BroadCastacceptance = get(QStringLiteral("BroadCastacceptance"), QStringLiteral("0"));
    // This switch and the two below stay as text and skip BoolValue, so a stored "1" is kept as
    // "1". The default for a missing key follows the current edition.
    AlwaysOnTop = get(QStringLiteral("AlwaysOnTop"), (EditionProfile::current().alwaysOnTopByDefault ? QStringLiteral("True") : QStringLiteral("False")));

    // Only what the host includes can be shown.
    ShowStockTicker = stockTickerIncluded ? get(QStringLiteral("ShowStockTicker"), QStringLiteral("True"))
                                          : QStringLiteral("False");
    // When the host leaves the player out, the stored choice is neither read nor overwritten, so
    // it is still there for a host that includes it.
    ShowMPlayerSet = mediaPlayerIncluded ? get(QStringLiteral("ShowMPlayerSet"), QStringLiteral("True"))
                                         : QStringLiteral("False");

    readBool(QStringLiteral("ShowWirelessIcons"), QStringLiteral("True"), ShowWirelessIcons);
    EZIP1 = get(QStringLiteral("EZIP1"));
    EZIP2 = get(QStringLiteral("EZIP2"));
    EZIP3 = get(QStringLiteral("EZIP3"));

    // A first start is told to pop up.
    if (!stored.contains(QStringLiteral("PopUpNotify"))) {
        put(QStringLiteral("PopUpNotify"), QStringLiteral("True"));
        // Set directly, because the value just queued does not appear in the section copy that
        // readBool would look at.
        PopUpNotify = true;
    } else {
        readBool(QStringLiteral("PopUpNotify"), QStringLiteral("True"), PopUpNotify);
    }
    readBool(QStringLiteral("PlaySiren"), QStringLiteral("True"), PlaySiren);
    // If the colours and the pop-up choice are already stored as they stand, nothing was queued
    // and the store is not written at all.
    if (!changed.isEmpty()) store.saveAll(EngineStoreApp, EngineSettingsSection, changed);
}
