// What the main window does on the engine's events and the customer-care control's requests, its link bar, and
// the web edition's news and banner.
#include <QStyle>
#include <QUrl>

#include "ZorCS.h"
#include "frmMain.h"
#include "platform/SettingsStore.h"
#include "platform/ZorHTML.h"

namespace {

// The value is read from the store at each call, so the news address uses the settings as they
// stand when the pause ends.
QString relaySetting(const QString& key, const QString& missing = QString()) {
    return platform::settings().get("ZorXKLD", "Settings", key, missing);
}

}  // namespace

// ---------------------------------------------------------------- the engine's events

void frmMain::connectEngine() {
    ZorEngine* e = ZorEngine1;
    connect(e, &ZorEngine::MyStatusChanged, this, &frmMain::ZorEngine1_MyStatusChanged);
    connect(e, &ZorEngine::RcvdLogOnResponse, this, &frmMain::ZorEngine1_RcvdLogOnResponse);
    // Both double-click signals carry ten arguments, of which the first (address), fourth
    // (nickname) and tenth (wireless address) are kept. Caption and icon share this one handler,
    // so a double click on either opens the same message form.
    auto dblClick = [this](const QString& email, const QString&, const QString&, const QString& nick, Presence,
                           const QString&, const QString&, const QString&, const QString&,
                           const QString& wireless) { ZorEngine1_BuddyDblClick(email, nick, wireless); };
    connect(e, &ZorEngine::BuddyCaptionDblClick, this, dblClick);
    connect(e, &ZorEngine::BuddyIconDblClick, this, dblClick);
    connect(e, &ZorEngine::BuddyRightClick, this,
            [this](const QString& email, const QString&, const QString&, const QString&, Presence, const QString&,
                   const QString&, const QString&, const QString&, float X, float Y) {
                ZorEngine1_BuddyRightClick(email, X, Y);
            });
    connect(e, &ZorEngine::RcvdZorStrings, this, &frmMain::ZorEngine1_RcvdZorStrings);
    connect(e, &ZorEngine::UserClickedHelp, e, &ZorEngine::SendUserToHelpPage);
    // Of the eight flags only the first matters to the window; the other seven are dropped here.
    connect(e, &ZorEngine::UserPreferenceSettings, this,
            [this](bool AlwaysOnTop, bool, bool, bool, bool, bool, bool, bool) {
                ZorEngine1_UserPreferenceSettings(AlwaysOnTop);
            });
    connect(e, &ZorEngine::RcvdColoring, this, &frmMain::ZorEngine1_RcvdColoring);
    connect(e, &ZorEngine::RcvdMenuStyle, this, &frmMain::ZorEngine1_RcvdMenuStyle);
    connect(e, &ZorEngine::CanAllowEmailInvitations, this, &frmMain::ZorEngine1_CanAllowEmailInvitations);
    connect(e, &ZorEngine::LoadPicTitleBar, this, &frmMain::ZorEngine1_LoadPicTitleBar);
    connect(e, &ZorEngine::RcvdSvrSets, this, &frmMain::ZorEngine1_RcvdSvrSets);
    connect(e, &ZorEngine::UserWantsToExit, this, &frmMain::StopNow);
    // The handlers for the banner and the news use ZorHTML1 and WBNews without a null test, so
    // they must stay connected for the web edition only. The other editions follow the end of the
    // contact list instead.
    if (edition_.kind == HostEdition::Web) {
        connect(e, &ZorEngine::DownloadHeaderURLNow, this, &frmMain::ZorEngine1_DownloadHeaderURLNow);
        connect(e, &ZorEngine::RcvdNewsURL, this, &frmMain::ZorEngine1_RcvdNewsURL);
    } else {
        connect(e, &ZorEngine::ListBottomPositionChanged, this, &frmMain::ZorEngine1_ListBottomPositionChanged);
    }
    if (edition_.kind == HostEdition::Care) connect(e, &ZorEngine::RcvdUNKN, this, &frmMain::ZorEngine1_RcvdUNKN);
}

void frmMain::connectCustSvc() {
    // Without the customer-care control there is nothing to connect, so the call does no harm in
    // the other editions.
    if (!ZorCS1) return;
    connect(ZorCS1, &ZorCS::SendToServerTCP, this, &frmMain::ZorCS1_SendToServerTCP);
    connect(ZorCS1, &ZorCS::ShowStatusMenu, this, &frmMain::ZorCS1_ShowStatusMenu);
    connect(ZorCS1, &ZorCS::ShowSendMsgForm, this, &frmMain::ZorCS1_ShowSendMsgForm);
}

void frmMain::ZorEngine1_MyStatusChanged(Presence, Presence NewStatus) {
    static const QStringList captions = {"I'm Available", "I'm Away", "DND Me", "I'm Offline"};
    if (NewStatus >= 0 && NewStatus < captions.size()) lblBottom->setText(captions[NewStatus]);
    // The label is fitted to its new text here, as Form_Load does after setting its first
    // captions.
    if (edition_.kind == HostEdition::Plain) lblBottom->adjustSize();
    if (ZorCS1 && ZorEngine1->HasCustSvc()) ZorCS1->SyncMyStat(NewStatus);
}

// The groups are requested only after a successful log-on, and only when the control exists and
// the engine reports customer service as well.
void frmMain::ZorEngine1_RcvdLogOnResponse(ZorEngine::ZorOutCome Outcome, ZorEngine::ZorLogOnReason) {
    if (ZorCS1 && Outcome == ZorEngine::Zor_Success && ZorEngine1->HasCustSvc()) ZorCS1->RequestMyGroups();
}

void frmMain::ZorEngine1_BuddyDblClick(const QString& BuddyEmailAddress, const QString& BuddyNickName,
                                       const QString& WirelessEmailAddress) {
    ZorEngine1->ShowSendMessageForm(BuddyEmailAddress, BuddyNickName, WirelessEmailAddress);
}

void frmMain::ZorEngine1_BuddyRightClick(const QString& BuddyEmailAddress, float X, float Y) {
    ZorEngine1->ShowBuddyMenu(BuddyEmailAddress, X, Y);
}

void frmMain::ZorEngine1_RcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                        const QStringList& ZorStringArray) {
    // A contact's program asks the member to add it: the window comes forward with the request.
    if (ZorStringArray.value(0) != u"KESTO") return;
    // Brings the window back whether it was hidden or iconified, before the form opens.
    showNormal();
    ZorEngine1->ShowAuthAddForm(FromBuddyEmailAddress, FromBuddyNickName);
}

void frmMain::ZorEngine1_UserPreferenceSettings(bool AlwaysOnTop) { setTopmost(AlwaysOnTop); }

// The font named by the engine is ignored: the four links get underlined Arial 9 at each
// colouring. The window takes converted colours, while the customer-care control is given the raw
// numbers.
void frmMain::ZorEngine1_RcvdColoring(quint32 TheBackColor, quint32 TheForeColor, const QString&) {
    const QColor back = platform::oleColor(TheBackColor), fore = platform::oleColor(TheForeColor);
    setBackColor(back);
    for (QWidget* w : std::initializer_list<QWidget*>{picTitlebar, picStretch, picControls}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, back);
        w->setPalette(p);
    }
    setForeColor(lblBottom, fore);
    QFont font(QStringLiteral("Arial"), 9);
    font.setUnderline(true);
    for (QLabel* l : {lblMenu, lblAdd, lblStatus, lblInvite}) {
        l->setFont(font);
        setForeColor(l, fore);
    }
    if (ZorCS1 && ZorEngine1->HasCustSvc()) {
        ZorCS1->setBColor(TheBackColor);
        ZorCS1->setFColor(TheForeColor);
    }
}

// The style is stored before any layout runs, and ZorEngine1_ListBottomPositionChanged reads it
// again later.
void frmMain::ZorEngine1_RcvdMenuStyle(const QString& TheStyle) {
    menuStyle_ = TheStyle;
    if (edition_.kind == HostEdition::Web) {
        Form_Resize();
        return;
    }
    // The other editions place the link bar and the engine only.
    laying_ = true;
    edition_.kind == HostEdition::Care ? careMenuLayout() : plainMenuLayout();
    laying_ = false;
}

void frmMain::ZorEngine1_CanAllowEmailInvitations(bool CanAllowEmailInvitations) {
    lblInvite->setVisible(CanAllowEmailInvitations);
}

void frmMain::ZorEngine1_LoadPicTitleBar(const QString& TheTitlebarFile) {
    const QPixmap picture(TheTitlebarFile);
    // A file that is missing or can't be read as a picture gives a null pixmap, and the title bar
    // then keeps the picture it has.
    if (!picture.isNull()) picTitlebar->setPixmap(picture);
}

// Only a first entry of "0" takes the add link away. An empty list yields a null string from
// value(0), so the link stays.
void frmMain::ZorEngine1_RcvdSvrSets(const QStringList& Sets) { placeLinks(Sets.value(0) != u"0"); }

// The position itself is not used; the signal only prompts a new layout in the customer-care
// edition. In the plain edition, menu style "2" turns the engine's control buttons off, and the
// test skips the call once they are off.
void frmMain::ZorEngine1_ListBottomPositionChanged(float) {
    if (edition_.kind == HostEdition::Care) {
        careControlLayout();
        return;
    }
    if (menuStyle_ == u"2" && ZorEngine1->ShowControlButtons()) ZorEngine1->setShowControlButtons(false);
}

// The word before the first "|" decides whether the control gets the text. It is passed on whole,
// so for "CUSTSVC|A|B" ProcessStrIN receives the leading word too.
void frmMain::ZorEngine1_RcvdUNKN(const QString& Text) {
    if (ZorCS1 && Text.section(u'|', 0, 0) == u"CUSTSVC") ZorCS1->ProcessStrIN(Text);
}

void frmMain::ZorCS1_SendToServerTCP(const QString& str2Send) { ZorEngine1->SendToServerTCP(str2Send); }

// The control reports a point relative to itself, in twips, and its place in the window is added
// to it. With the control at left 0 and top 3000, the point 100, 200 becomes 100, 2660 (200 + 3000
// - 540).
void frmMain::ZorCS1_ShowStatusMenu(int MyX, int MyY) {
    const QRectF cs = Twips(ZorCS1);
    ZorEngine1->ShowStatusMenu(MyX + int(cs.left()), MyY + int(cs.top()) - 540);
}

// The control supplies no wireless address, so an empty one is passed.
void frmMain::ZorCS1_ShowSendMsgForm(const QString& BuddyEmailAddress, const QString& BuddyNickName) {
    ZorEngine1->ShowSendMessageForm(BuddyEmailAddress, BuddyNickName, QString());
}

// ---------------------------------------------------------------- the link bar

void frmMain::lblMenu_Click() { ZorEngine1->ShowMainMenu(0, 0); }
void frmMain::lblAdd_Click() { ZorEngine1->ShowBuddyLookUpForm(); }
void frmMain::lblStatus_Click() { ZorEngine1->ShowStatusMenu(0, 0); }
void frmMain::lblInvite_Click() { ZorEngine1->ShowInviteForm(); }

// Only the plain edition opens the status menu from the bottom label. It is asked for at the
// engine's lower edge: an engine at top 600 with height 4000 gives 4600.
void frmMain::lblBottom_Click() {
    if (edition_.kind != HostEdition::Plain) return;
    const QRectF engine = Twips(ZorEngine1);
    ZorEngine1->ShowStatusMenu(0, int(engine.top() + engine.height()));
}

// ---------------------------------------------------------------- the web edition's news and banner

void frmMain::addTabs() {
    // Form_Load and ZorEngine1_RcvdNewsURL can both ask for the tabs; tabsAdded_ keeps them from
    // being added twice.
    if (tabsAdded_ || !tabMain) return;
    tabMain->addTab(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("CONTACTS"));
    tabMain->addTab(style()->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("NEWS"));
    // This only records a place in twips and does not move the tab strip itself.
    twips_.insert(tabMain, QRectF(0, 960, 2355, 0));
    tabMain->show();
    tabsAdded_ = true;
}

void frmMain::tabMain_Click(int number) {
    if (!tabMain) return;
    // Both rectangles are taken before anything is changed. The tab strip keeps its recorded top
    // and height, and the news page is sized from the engine: an engine of 2340 by 4000 gives a
    // page of 2220 by 3910.
    const QRectF engine = Twips(ZorEngine1);
    const QRectF tab = Twips(tabMain);
    twips_.insert(tabMain, QRectF(0, tab.top(), 2235, tab.height()));
    place(WBNews, -20, Twips(WBNews).top(), engine.width() - 120, engine.height() - 90);
    // A number other than 1 or 2 changes neither view, though the places above are recorded and
    // the layout still runs.
    if (number == 2) {
        ZorEngine1->show();
        WBNews->hide();
    } else if (number == 1) {
        ZorEngine1->hide();
        WBNews->setVisible(newsAvailable_);
    }
    Form_Resize();
}

void frmMain::ZorEngine1_RcvdNewsURL(bool IncludeNews, const QString& TheURL) {
    // The address is stored before the timer starts, because tmrNavigateToNews_Timer reads it only
    // when the pause ends. A newer address that arrives in between is therefore the one opened.
    newsURL_ = TheURL;
    news_ = IncludeNews;
    newsAvailable_ = IncludeNews;
    if (IncludeNews) {
        addTabs();
        tmrNavigateToNews.start();
    }
    Form_Resize();
}

QString frmMain::NewsAddress(const QString& url, const QString& bcastLogoURL, const QString& email) {
    // The member's address is left out altogether in this case, and the URL is returned without
    // being parsed or encoded again.
    if (bcastLogoURL == u"0") return url;
    QUrl address(url);
    QString query = address.query(QUrl::FullyEncoded);
    if (!query.isEmpty()) query += u'&';
    // Encoding the address first keeps characters such as "&" or "+" from being read as part of
    // the query's own syntax. With the query "a=1" and the address "x@y" the result is
    // "a=1&Username=x%40y". StrictMode then takes the query as already encoded.
    query += "Username=" + QString::fromLatin1(QUrl::toPercentEncoding(email));
    address.setQuery(query, QUrl::StrictMode);
    return address.toString(QUrl::FullyEncoded);
}

void frmMain::tmrNavigateToNews_Timer() {
    // Stopping first makes each start of the timer lead to a single navigation.
    tmrNavigateToNews.stop();
    // A missing "BCastLogoURL" reads as "0", so the member's address is added only when the
    // setting holds something else.
    WBNews->Navigate(NewsAddress(newsURL_, relaySetting("BCastLogoURL", "0"), relaySetting("Email Address")));
}

void frmMain::ZorEngine1_DownloadHeaderURLNow(const QString& TheURL, const QString& LoadGifFile) {
    if (!LoadGifFile.isEmpty()) return;   // the picture beside the program is shown already
    ZorHTML1->Navigate(TheURL);
}
