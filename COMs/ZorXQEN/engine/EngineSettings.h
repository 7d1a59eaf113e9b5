#pragma once
#include <QString>
#include <optional>

#include "platform/SettingsStore.h"

// Where the engine keeps the member's settings and its appearance in the store.
inline const QString EngineStoreApp = QStringLiteral("ZorXKLD");
inline const QString EngineSettingsSection = QStringLiteral("Settings");
inline const QString EngineAppearanceSection = QStringLiteral("Appearance");

// The member's settings as the engine and its windows read them: a mirror of the store, filled at the start
// and on registration. Passwords are held in clear in memory only; the store keeps them protected.
class EngineSettings {
public:
    // Reads the mirror from the store; the strip colours and a first start's pop-up choice are written back.
    // The stock ticker and the media player show only where the host includes them.
    void LoadSettings(platform::SettingsStore& store, bool stockTickerIncluded, bool mediaPlayerIncluded);
    // The same from the section as the caller has just read it.
    void LoadSettings(platform::SettingsStore& store, const platform::SettingsStore::Section& stored,
                      bool stockTickerIncluded, bool mediaPlayerIncluded);

    // "True"/"False" in any letter case, or a number (0 is False); anything else is no value.
    static std::optional<bool> BoolValue(const QString& text);
    // A stored switch read by its first letter: "T" in any letter case is on.
    static bool StartsWithT(const QString& text);
    // A 16-bit whole number; anything else, a number too large included, is no value.
    static std::optional<int> ShortValue(const QString& text);

    QString AppTitle;
    QString SideLogoURL, StartColor, EndColor;
    bool UseSysLogo = false;
    QString EmailAddress, NickName, FirstName, LastName;
    QString SUPswd;
    bool FireWall = false;
    bool AuthReq = true;
    int AwayStatusTime = 0;
    bool EnableAutoResp = true;
    QString AwayMsg, DNDMsg;
    bool PromptForPassword = false;
    QString City, Country, Age, Gender, Homepage, Phone, Comments, ZIP;
    int FireWallType = 3;
    QString ProxyServerName, ProxyServerPort;
    int SocksChoice = 0;
    QString SocksUserID, SocksUserName;
    QString SocksPassword;
    bool SocksUserPass = true;
    QString MailCheckInterval;
    QString POP3ServerName, POP3UserName;
    QString POP3Password;
    QString AlwaysOnTop;
    QString BroadCastPriority, BroadCastacceptance;
    QString ShowStockTicker, ShowMPlayerSet;
    bool ShowWirelessIcons = true;
    QString EZIP1, EZIP2, EZIP3;
    bool PopUpNotify = true;
    bool PlaySiren = true;
    QString SideLogoText, SearchZorvanURL, LookUpText;
};
