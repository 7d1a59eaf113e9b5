// What the server pushes to configure the messenger: client settings, colouring, general properties and the
// e-mail invitation switch. Each takes effect at once and is stored, so that SetAppearance puts it back at the
// next start.
#include <QFont>
#include <QFrame>
#include <QLabel>

#include "EngineSettings.h"
#include "FieldArray.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "clsFromZorSock.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"

namespace {

// Values written here go to EngineAppearanceSection, while the client settings line is stored in
// EngineSettingsSection. A reader must use the section its key was saved in, as SetAppearance does
// when it fetches SearchZorvanURLYN separately.
void saveLook(const QString& key, const QString& value) {
    platform::settings().save(EngineStoreApp, EngineAppearanceSection, key, value);
}
QString look(const QString& key, const QString& def = QString()) {
    return platform::settings().get(EngineStoreApp, EngineAppearanceSection, key, def);
}

// The store holds two spellings of a boolean. Switches saved as True or False are read back
// through StartsWithT, those saved as Y or N are compared with "Y". Changing the writer of a key
// therefore means changing its reader in SetAppearance too.
QString pushTrueFalse(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
QString yesNo(bool b) { return b ? QStringLiteral("Y") : QStringLiteral("N"); }

}  // namespace

void ZorEngine::WirePushes() {
    tmrLoadNimbaraADURL.setInterval(3000);
    connect(&tmrLoadNimbaraADURL, &platform::Timer::timeout, this, &ZorEngine::tmrLoadNimbaraADURL_Timer);
}

// ZorReceiver must be set by now, because the connections are made on that object. A second call
// for the same object would connect each handler twice, and one push would then be applied and
// announced twice.
void ZorEngine::WirePushEvents() {
    clsFromZorSock* r = ZorReceiver;
    connect(r, &clsFromZorSock::RcvdClientSettings, this, &ZorEngine::ZorReceiver_RcvdClientSettings);
    connect(r, &clsFromZorSock::RcvdGenColor, this, &ZorEngine::ZorReceiver_RcvdGenColor);
    connect(r, &clsFromZorSock::RcvdGenProps, this, &ZorEngine::ZorReceiver_RcvdGenProps);
    connect(r, &clsFromZorSock::RcvdAllowInvites, this, &ZorEngine::ZorReceiver_RcvdAllowInvites);
    connect(r, &clsFromZorSock::RcvdRefreshGraphics, this, &ZorEngine::ZorReceiver_RcvdRefreshGraphics);
}

// Fields are taken by number, so the meaning of a value rests on its position in the line alone. A
// short line is not refused: the fields it lacks read as empty and overwrite what the store held
// for them.
void ZorEngine::ZorReceiver_RcvdClientSettings(const QString& TheSettings) {
    const FieldArray s = ZorWire::SplitToArray(TheSettings);   // a missing field reads as empty

    // Everything the line stores, in one write, before anything below tells the host: its handlers read the store
    // as this line leaves it.
    settings_.AppTitle = QStringLiteral("ZorMessenger");
    QList<QPair<QString, QString>> stored = {
        {QStringLiteral("SideLogoText"), settings_.AppTitle},
        {QStringLiteral("SideLogoURL"), s(8)},
        {QStringLiteral("SearchZorvanURLYN"), s(2)},
        {QStringLiteral("SearchZorvanURL"), QString()},
        {QStringLiteral("SearchURLText"), s(4).trimmed()},
        {QStringLiteral("ClientHeaderURL"), s(5)},
        {QStringLiteral("BCastLogoURL"), s(6)},
        {QStringLiteral("StartColor"), s(9)},   // as received; the strip falls back to its own colours
        {QStringLiteral("EndColor"), s(10)},
        {QStringLiteral("SysLogoURL"), s(15)},
        {QStringLiteral("NimbaraAdURL"), s(16)},
        {QStringLiteral("ZorvanAdURL"), s(17)},
        {QStringLiteral("HelpURL"), s(30)},
        {QStringLiteral("URLAd1"), s(24)},
        {QStringLiteral("URLAd2"), s(25)},
        {QStringLiteral("URLAd3"), s(26)},
        {QStringLiteral("IncludeNews"), s(31)},
        {QStringLiteral("NewsURL"), s(32)},
    };
    // The loop ties names to consecutive fields: i = 0 stores field 33 as ShowMPlayer, i = 4
    // stores field 37 as MPLaunchChan. A new name needs a higher loop bound and a field that
    // directly follows.
    static const char* const player[] = {"ShowMPlayer", "MPChan1", "MPChan2", "MPChan3", "MPLaunchChan"};
    for (int i = 0; i < 5; ++i) stored.append({QString::fromLatin1(player[i]), s(33 + i)});
    platform::settings().saveAll(EngineStoreApp, EngineSettingsSection, stored);

    settings_.SideLogoText = settings_.AppTitle;
    settings_.SideLogoURL = s(8);   // opened by a click on the logo bars
    if (profile().homePageFromClientSettings) setDeveloperHomePage(s(8));
    setAllowSearchOtherUsers(s.view(2) == u"Y");
    settings_.SearchZorvanURL.clear();
    const bool tell = profile().hostHearsPushedWebSettings;   // otherwise only stored
    if (tell && !s.view(5).isEmpty()) emit DownloadHeaderURLNow(s(5), QString());
    // The default colours go into settings_ only. With an empty field 9 the store holds an empty
    // StartColor while the running engine uses &H800000.
    settings_.StartColor = s.view(9).isEmpty() ? QStringLiteral("&H800000") : s(9);
    settings_.EndColor = s.view(10).isEmpty() ? QStringLiteral("&HFF0000") : s(10);

    setEmailInvitationNote(s(13).trimmed());
    setEmailInvitationHTMLLink(s(14).trimmed());

    // The timer's signal carries no address, so the handler reads this member when the timer
    // fires. An address that arrives before then replaces the earlier one, and an empty address
    // starts no timer.
    NimbaraAdURL_ = s(16);
    if (!NimbaraAdURL_.isEmpty()) tmrLoadNimbaraADURL.start(3000);

    setAddButtonLaunchAllUsersPage(s.view(12) == u"1");

    // The ticker's range takes in fields that also serve elsewhere: 22 and 23 make up the news
    // signal below, and 24 to 26 were stored above as URLAd1 to URLAd3. Renumbering one use
    // touches the others.
    if (tell) emit RcvdStockTickerSettings(s.range(18, 29));
    if (tell) emit RcvdNewsURL(s.view(22) == u"Y", s(23));

    // Only the exact texts "1957" and "80" change the port; an empty or different field 37 leaves
    // it as it was. The same field is stored as MPLaunchChan and passed on in the media player
    // signal.
    if (s.view(37) == u"1957" || s.view(37) == u"80") setZorXServerHTTPPort(s(37));
    // The arguments do not follow the field order: 41 to 43 come before 38 to 40. Field 33 is
    // turned from "Y" into "True", and from anything else into "False".
    if (tell)
        emit RcvdMediaPlayerSettings(pushTrueFalse(s.view(33) == u"Y"), s(34), s(35), s(36), s(37), s(41), s(42), s(43),
                                     s(38), s(39), s(40));
}

// Stopping the timer first makes this a single request for each start instead of one every three
// seconds. The profile is asked here and not where the timer is started, so without that setting
// the timer runs out silently.
void ZorEngine::tmrLoadNimbaraADURL_Timer() {
    tmrLoadNimbaraADURL.stop();
    if (!profile().hostHearsPushedWebSettings) return;
    emit DownloadNimbaraAdURLNow(NimbaraAdURL_, QString());
}

// Both the push and SetAppearance end up here, the first with store true, the second with store
// false so that texts just read are not written back. Both fill Colouring by position, so a change
// to the order of its members must be made in both callers.
void ZorEngine::applyColouring(const Colouring& c, bool store) {
    auto keep = [store](const char* key, const QString& value) {
        if (store) saveLook(QString::fromLatin1(key), value);
    };
    // Upper-casing first lets "y" count like "Y". The store keeps the text as received, and
    // SetAppearance sends it through this same test, so both runs reach the same answer.
    const QString borders = c.BordersVisibleYN.toUpper();
    setBordersVisible(EngineSettings::StartsWithT(borders) || borders == QLatin1String("Y") ||
                      borders == QLatin1String("1"));
    keep("BordersVisible", c.BordersVisibleYN);

    // A colour that is no number leaves the property as it was.
    auto colour = [&](const char* key, const QString& text, void (ZorEngine::*setter)(quint32)) {
        // The text is stored even when it gives no number. The running colour then stays, and at
        // the next start the same text again leaves the property at whatever value it had before
        // SetAppearance.
        if (const auto n = platform::colorNumberIfAny(text)) (this->*setter)(*n);
        keep(key, text);
    };
    colour("BorderColorInner", c.BCInner, &ZorEngine::setBorderColorInner);
    colour("BorderColorOuter", c.BCOuter, &ZorEngine::setBorderColorOuter);
    colour("BackColor", c.BckColor, &ZorEngine::setBackColor);
    QList<QWidget*> backed{picLogoBar, frameAnon, lblAnon};
    if (!store) backed << picSideBar1;   // the side-logo box takes it at start
    // Painting has to follow the BackColor step above, since it uses the member and not the pushed
    // text. If that text was no number, the widgets are painted with the colour already in force.
    for (QWidget* w : backed) paintBack(w, BackColor_);
    if (const auto n = platform::colorNumberIfAny(c.CapColor))
        platform::Form::setForeColor(lblAnon, platform::oleColor(*n));
    colour("WaitingColor", c.WaitColor, &ZorEngine::setBuddyWaitingForeColor);
    colour("OfflineColor", c.OffColor, &ZorEngine::setBuddyOffLineForeColor);
    colour("OnlineColor", c.OnColor, &ZorEngine::setBuddyOnlineForeColor);
    colour("CaptionForeColor", c.CapColor, &ZorEngine::setCaptionForeColor);
    // The divider colour has no key of its own. It follows the caption colour, so the stored
    // CaptionForeColor brings back the caption, the divider and the colour of lblAnon together.
    if (const auto n = platform::colorNumberIfAny(c.CapColor)) setBuddyDividerForeColor(*n);
    setCaption(c.CaptionText);
    keep("Caption", c.CaptionText);

    // Starting from the current font means that an empty family keeps the one in use. Bold, italic
    // and underline need exactly "Y"; a "y" gives a plain font and is stored as "N", so the store
    // agrees with what is shown.
    QFont font = CaptionFont();
    font.setBold(c.CaptionBoldYN == QLatin1String("Y"));
    font.setItalic(c.CaptionItalicYN == QLatin1String("Y"));
    const QString family = c.CaptionFnt.toUpper();
    if (!family.isEmpty()) font.setFamily(family);
    font.setPointSize(HeadingPointSize(c.CaptionSize));
    font.setUnderline(c.CaptionUnderlineYN == QLatin1String("Y"));
    keep("CaptionBoldYN", yesNo(font.bold()));
    keep("CaptionItalicYN", yesNo(font.italic()));
    keep("CaptionSize", c.CaptionSize.isEmpty() ? QStringLiteral("9") : c.CaptionSize);
    keep("CaptionUnderline", yesNo(font.underline()));
    keep("CaptionFont", family);
    // The family goes out in capitals, and empty if none was given. The signal precedes
    // setCaptionFont, so a handler that runs directly and asks for CaptionFont() still gets the
    // former font.
    emit RcvdColoring(BackColor_, CaptionForeColor_, family);
    setCaptionFont(font);
}

void ZorEngine::ZorReceiver_RcvdGenColor(QStringView BordersVisibleYN, QStringView BCInner, QStringView BCOuter,
                                         QStringView BckColor, QStringView WaitColor, QStringView OffColor,
                                         QStringView OnColor, QStringView CapColor, QStringView CaptionText,
                                         QStringView CaptionBoldYN, QStringView CaptionFnt,
                                         QStringView CaptionItalicYN, QStringView CaptionSize,
                                         QStringView CaptionUnderlineYN) {
    applyColouring({BordersVisibleYN.toString(), BCInner.toString(), BCOuter.toString(), BckColor.toString(),
                    WaitColor.toString(), OffColor.toString(), OnColor.toString(), CapColor.toString(),
                    CaptionText.toString(), CaptionBoldYN.toString(), CaptionFnt.toString(),
                    CaptionItalicYN.toString(), CaptionSize.toString(), CaptionUnderlineYN.toString()},
                   true);
}

void ZorEngine::ZorReceiver_RcvdGenProps(const QString& MenuStyle, bool ShwChangeUser, bool BCastsEnabled,
                                         bool HasWlessDelivery, bool ShowEmailSectInPreferences,
                                         bool ShowProfSection, bool, bool, const QString&, bool, bool,
                                         const QStringList& OtherProps) {
    emit RcvdMenuStyle(MenuStyle);
    saveLook(QStringLiteral("MenuStyle"), MenuStyle);
    setShowControlButtons(MenuStyle != QLatin1String("1"));
    if (MenuStyle == QLatin1String("2")) ShowCheckEmailMenuItem(false);   // and the menus leave out "Preferences"

    saveLook(QStringLiteral("ShwChangeUser"), pushTrueFalse(ShwChangeUser));
    setShowChangeUser(ShwChangeUser);
    saveLook(QStringLiteral("BCastsEnabled"), pushTrueFalse(BCastsEnabled));
    setBroadcastsEnabled(BCastsEnabled);
    saveLook(QStringLiteral("HasWlessDelivery"), pushTrueFalse(HasWlessDelivery));
    // The store keeps the server's word, and the profile is applied on top. A pushed true under a
    // profile without wireless is saved as "True" but leaves delivery off; SetAppearance combines
    // the two in the same way.
    setHasWirelessDelivery(HasWlessDelivery && profile().wirelessOffered);
    ArrangeBuddys();
    SortBuddyGroups();

    saveLook(QStringLiteral("ShowEmailSectInPreferences"), pushTrueFalse(ShowEmailSectInPreferences));
    setShowEmailSectionInPreferences(ShowEmailSectInPreferences);
    // The style read here is the one saved at the top of this handler, so that save must stay
    // ahead of this line. With style "2" the item stays hidden even when the e-mail section is
    // shown, for instance true && false gives false.
    ShowCheckEmailMenuItem(ShowEmailSectInPreferences && look(QStringLiteral("MenuStyle")) != QLatin1String("2"));

    saveLook(QStringLiteral("ShowProfSection"), pushTrueFalse(ShowProfSection));
    setShowProfileInPreferences(ShowProfSection);

    // QStringList::value gives an empty text when the list has fewer than 13 elements. Since only
    // "0" forbids adding, a short list leaves adding contacts allowed.
    const QString allowAdd = OtherProps.value(12);   // element 13
    saveLook(QStringLiteral("AllowAddBuddys"), allowAdd);
    setAllowAddBuddys(allowAdd != QLatin1String("0"));

    // Both calls come last for a reason: RaiseServerSettings reads AllowAddBuddys back from the
    // store, and the menus are rebuilt after the properties above have their new values.
    RaiseServerSettings();
    BuildPopupMenus();
}

void ZorEngine::RaiseServerSettings() {
    const QStringList sets{look(QStringLiteral("AllowAddBuddys"), QStringLiteral("1"))};
    if (profile().hostHearsServerSettings) emit RcvdSvrSets(sets);
}

void ZorEngine::ZorReceiver_RcvdAllowInvites(bool YesAllow) {
    setAllowEmailInvitations(YesAllow);
    BuildPopupMenus();
    saveLook(QStringLiteral("CanAllowEmailInvitations"), yesNo(YesAllow));
    emit CanAllowEmailInvitations(YesAllow);
}

// Rebuilds the look from the store without help from the server. The defaults count on a first
// run, when nothing is saved: borders visible, menu style "1", broadcasts on, wireless off,
// invitations allowed, search for other users off.
void ZorEngine::SetAppearance() {
    applyColouring({look(QStringLiteral("BordersVisible"), QStringLiteral("Y")), look(QStringLiteral("BorderColorInner")),
                    look(QStringLiteral("BorderColorOuter")), look(QStringLiteral("BackColor")),
                    look(QStringLiteral("WaitingColor")), look(QStringLiteral("OfflineColor")),
                    look(QStringLiteral("OnlineColor")), look(QStringLiteral("CaptionForeColor")),
                    look(QStringLiteral("Caption")), look(QStringLiteral("CaptionBoldYN")),
                    look(QStringLiteral("CaptionFont")), look(QStringLiteral("CaptionItalicYN")),
                    look(QStringLiteral("CaptionSize")), look(QStringLiteral("CaptionUnderline"))},
                   false);

    const QString menuStyle = look(QStringLiteral("MenuStyle"), QStringLiteral("1"));
    setShowControlButtons(menuStyle != QLatin1String("1"));
    emit RcvdMenuStyle(menuStyle);

    setShowChangeUser(EngineSettings::StartsWithT(look(QStringLiteral("ShwChangeUser"), QStringLiteral("True"))));
    setBroadcastsEnabled(EngineSettings::StartsWithT(look(QStringLiteral("BCastsEnabled"), QStringLiteral("True"))));
    const bool wireless =
        EngineSettings::StartsWithT(look(QStringLiteral("HasWlessDelivery"), QStringLiteral("False"))) &&
        profile().wirelessOffered;
    setHasWirelessDelivery(wireless);
    // The reminder picture needs both conditions: wireless delivery in force and a stored
    // WirelessEmail address. The address alone does not show it.
    imgRemindMe->setVisible(
        wireless &&
        !platform::settings().get(EngineStoreApp, EngineSettingsSection, QStringLiteral("WirelessEmail")).isEmpty());

    setShowEmailSectionInPreferences(
        EngineSettings::StartsWithT(look(QStringLiteral("ShowEmailSectInPreferences"), QStringLiteral("True"))));
    setShowProfileInPreferences(
        EngineSettings::StartsWithT(look(QStringLiteral("ShowProfSection"), QStringLiteral("True"))));

    const bool invitations = look(QStringLiteral("CanAllowEmailInvitations"), QStringLiteral("Y")) == QLatin1String("Y");
    setAllowEmailInvitations(invitations);
    emit CanAllowEmailInvitations(invitations);

    setAllowSearchOtherUsers(platform::settings().get(EngineStoreApp, EngineSettingsSection,
                                                      QStringLiteral("SearchZorvanURLYN"),
                                                      QStringLiteral("N")) == QLatin1String("Y"));
}
