// The engine's pop-up menus: the status, contact and tools menus with their side strips, built at run time and
// kept under their names so that ticks and enabled states last from one showing to the next; the tray menu and
// the simple contact menu of the second menu style.
#include <QAction>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <cmath>
#include <functional>

#include "ZorEngine.h"
#include "cLogo.h"
#include "clsZorSocketSend.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "platform/StandardIcon.h"
#include "platform/cPSave.h"

namespace {

// Store files a built menu under its name and Restore fetches it before each showing. Both must
// use the same name, because a Restore that returns false ends the showing without a menu.
const QString StatusMenuName = QStringLiteral("mnuVBAStatus");
const QString BuddyMenuName = QStringLiteral("mnuVBABuddy");
const QString ToolsMenuName = QStringLiteral("mnuVBATools");

// The side strips: 255 twips beside the status menu, 330 beside the contact and tools menus.
constexpr int StatusStripWidth = 255 / platform::TwipsPerPixel;
constexpr int MenuStripWidth = 330 / platform::TwipsPerPixel;

// Asked afresh at each use, not kept in a member. A store without the value counts as style "1",
// so only the exact text "2" switches to the simple contact menu.
QString menuStyle() { return platform::settings().get("ZorXKLD", "Appearance", "MenuStyle", "1"); }

// Hands a right-button release on a widget to one of the engine's mouse-up handlers, in twips.
class RightButtonUp : public QObject {
public:
    using Handler = std::function<void(int Button, int Shift, float X, float Y)>;
    // The watched widget is also the parent, so the filter is deleted with it and the callers of
    // new need not keep the pointer.
    RightButtonUp(QObject* watched, Handler handler) : QObject(watched), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

protected:
    // Only listens in: the base class's answer is returned even after the handler has run, so the
    // widget still gets the release itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::RightButton) {
                const QPointF at = e->position() * platform::TwipsPerPixel;
                // 2 is the number the mouse-up handlers test for the right button. The Shift
                // argument is a fixed 0, so a handler cannot learn from it which keys were held.
                handler_(2, 0, float(at.x()), float(at.y()));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Handler handler_;
};

}  // namespace

// Must run before BuildPopupMenus, which uses the three menu objects and mnuTrayPref without
// testing them. The preferences button and the two frames must already exist here, as they are
// connected and watched at the end.
void ZorEngine::WireMenus() {
    cPStatus = new platform::cPSave(this);
    cPBuddy = new platform::cPSave(this);
    cPTools = new platform::cPSave(this);
    const auto icons = [](std::initializer_list<QStyle::StandardPixmap> which) {
        QList<QIcon> list;
        for (QStyle::StandardPixmap w : which) list.append(platform::StandardIcon(w));
        return list;
    };
    // The position in this list is the image number that BuildPopupMenus gives to AddItem: "ASK
    // AGAIN" passes 3 and gets SP_BrowserReload, "REMOVE" passes 5 and gets SP_TrashIcon. An icon
    // put in the middle shifts the pictures of the items after it, so add new ones at the end.
    ilsIcons = icons({QStyle::SP_MessageBoxInformation, QStyle::SP_FileDialogListView, QStyle::SP_FileIcon,
                      QStyle::SP_BrowserReload, QStyle::SP_FileDialogDetailedView, QStyle::SP_TrashIcon,
                      QStyle::SP_FileDialogInfoView, QStyle::SP_FileDialogContentsView, QStyle::SP_ArrowDown});
    // Numbered from 0 in the same way for the tools menu. The numbers need not follow the menu's
    // order: "CHANGEUSER" stands above "LEGEND" but takes the last picture, 7.
    ilsIcons2 = icons({QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxWarning,
                       QStyle::SP_FileDialogContentsView, QStyle::SP_DialogYesButton, QStyle::SP_FileDialogListView,
                       QStyle::SP_DialogHelpButton, QStyle::SP_MessageBoxInformation, QStyle::SP_DirHomeIcon});

    mnuTray = new QMenu(QStringLiteral("Tray Menu"), this);
    mnuStatus = mnuTray->addMenu(QStringLiteral("Status"));
    // The captions of these four also identify them: POPUpTrayMenu compares each text with
    // TrayItemTicked(). A changed caption, or an added "&", would lose its tick unless that
    // function changes too.
    mnuTrayAvailable = mnuStatus->addAction(QStringLiteral("Available"), this, &ZorEngine::mnuTrayAvailable_Click);
    mnuTrayAway = mnuStatus->addAction(QStringLiteral("Away"), this, &ZorEngine::mnuTrayAway_Click);
    mnuTrayDND = mnuStatus->addAction(QStringLiteral("Do Not Disturb"), this, &ZorEngine::mnuTrayDND_Click);
    mnuTrayOffline = mnuStatus->addAction(QStringLiteral("Offline"), this, &ZorEngine::mnuTrayOffline_Click);
    // Without this setChecked would do nothing. A click flips the tick of a checkable action by
    // itself, which is why POPUpTrayMenu sets all four again before each showing.
    for (QAction* a : {mnuTrayAvailable, mnuTrayAway, mnuTrayDND, mnuTrayOffline}) a->setCheckable(true);
    mnuTrayPref = mnuTray->addAction(QStringLiteral("Preferences"), this, &ZorEngine::mnuTrayPref_Click);
    mnuCheckEmail = mnuTray->addAction(QStringLiteral("&Check Email"), this, &ZorEngine::mnuCheckEmail_Click);
    mnuTray->addSeparator();
    mnuExit = mnuTray->addAction(QStringLiteral("&Exit"), this, &ZorEngine::mnuExit_Click);

    mnuSimple = new QMenu(this);
    mnuSimpleRemove = mnuSimple->addAction(QStringLiteral("Remove"), this, &ZorEngine::mnuSimpleRemove_Click);
    mnuSimpleRename = mnuSimple->addAction(QStringLiteral("Rename"), this, &ZorEngine::mnuSimpleRename_Click);

    connect(btnPref, &QPushButton::clicked, this, &ZorEngine::btnPref_Click);
    new RightButtonUp(this, [this](int b, int s, float x, float y) { UserControl_MouseUp(b, s, x, y); });
    new RightButtonUp(BigFrame, [this](int b, int s, float x, float y) { BigFrame_MouseUp(b, s, x, y); });
    new RightButtonUp(EnclosureFrame, [this](int b, int s, float x, float y) { EnclosureFrame_MouseUp(b, s, x, y); });
}

// ---------------------------------------------------------------- building

void ZorEngine::BuildPopupMenus() {
    // The condition covers both tests: the picture is used only if the setting and the profile
    // both allow it, otherwise an empty pixmap is passed.
    const QPixmap background = UsePicMnuBckGrnd() && profile().menuBackground ? picMnuBck : QPixmap();

    platform::cPSave& status = *cPStatus;
    // The same menu object is filled again at each build, so the old items must go first or they
    // would appear twice.
    status.Clear();
    status.SetBackground(background);
    status.AddItem("-My Status");
    status.AddItem("Available", "AVAILABLE");
    status.AddItem("Away", "AWAY");
    status.AddItem("Do Not Disturb", "DND");
    status.AddItem("Offline", "OFFLINE");
    // Items are numbered from 1 and the heading takes a number too, so Available to Offline are 2
    // to 5. A row added above or among them means changing this range.
    for (int i = 2; i <= 5; ++i) status.SetRadio(i);
    // The menus are built again on every pushed setting: the tick stays on the member's own presence.
    status.SetTicked(StatusMenuTicked(), true);
    status.Store(StatusMenuName);

    platform::cPSave& buddy = *cPBuddy;
    buddy.Clear();
    buddy.SetImageList(ilsIcons);
    buddy.SetBackground(background);
    buddy.AddItem("-Send Stuff");
    // The second text is the key that buddyChosen compares and the number is the place in
    // ilsIcons. A key renamed here must be renamed there and in ShowBuddyMenu's IndexOfKey calls.
    buddy.AddItem("Send &Message", "SEND MESSAGE", 0);
    buddy.AddItem("Send &Contacts", "SEND CONTACTS", 1);
    buddy.AddItem("&Ask Again", "ASK AGAIN", 3);
    buddy.AddItem("-Contacts Options");
    buddy.AddItem("Re&Name", "RENAME", 4);
    buddy.AddItem("Re&Move", "REMOVE", 5);
    buddy.AddItem("&Set Properties", "SET PROPERTIES", 6);
    // An item left out moves those below it: "ALPHABETIC" is item 11 with this one and 10 without.
    // Choices are therefore told apart by key, not by number.
    if (ShowProfileInPreferences()) buddy.AddItem("&Get Profile", "GET PROFILE", 7);
    buddy.AddItem("-Sort");
    buddy.AddItem("&Alphabetic", "ALPHABETIC", 8);
    buddy.Store(BuddyMenuName);

    platform::cPSave& tools = *cPTools;
    tools.Clear();
    tools.SetImageList(ilsIcons2);
    tools.SetBackground(background);
    tools.AddItem("-My Options");
    tools.AddItem("&Preferences", "PREFERENCES", 0);
    if (BroadcastsEnabled()) tools.AddItem("&BroadCast History", "BROADCAST", 1);
    tools.AddItem("&Message History", "MESSAGE", 2);
    if (AllowEmailInvitations()) tools.AddItem("&Invite Friend", "INVITE", 3);
    if (ShowChangeUser()) tools.AddItem("&Change User", "CHANGEUSER", 7);
    tools.AddItem("-More Info");
    tools.AddItem("&Legend", "LEGEND", 4);
    tools.AddItem("&Help", "HELP", 5);
    tools.AddItem("A&bout", "ABOUT", 6);
    tools.Store(ToolsMenuName);

    // The second menu style leaves the preferences out of the tray menu.
    mnuTrayPref->setVisible(menuStyle() != QLatin1String("2"));
    // The strips come last because the status strip is made from the finished items and the height
    // of the menu they fill.
    sizeSideStrips();
    paintStatusStrip();
}

void ZorEngine::ShowCheckEmailMenuItem(bool shown) { mnuCheckEmail->setVisible(shown); }

// The contact and tools menus' strip: the side picture on the control's back colour.
void ZorEngine::sizeSideStrips() {
    // Colour and picture are read again at each call. The tools and contact menus call this before
    // opening, so a change made since the build shows without building them again.
    const QColor back = platform::oleColor(BackColor());
    for (platform::cPSave* menu : {cPBuddy, cPTools}) {
        menu->SetSideStrip(back, MenuStripWidth);
        menu->SetSidePicture(picSideBar3->pixmap());
    }
}

// The status menu's strip: the logo bar's gradient, as tall as the menu. Its height takes making the menu, so
// the strip is painted again only when what it is made from has changed (the start builds the menus twice).
void ZorEngine::paintStatusStrip() {
    // A text of everything the picture depends on: both colours, the font and, from the loop
    // below, each item. Whatever else comes to influence the painting must be added here, or the
    // old strip stays.
    QString made = settings_.EndColor + u'|' + settings_.StartColor + u'|' + font().toString();
    for (int i = 1; i <= cPStatus->Count(); ++i) {
        const platform::cPSave::Item item = cPStatus->ItemAt(i);
        // The five flags are packed into one character as bits 1, 2, 4, 8 and 16. An enabled radio
        // item gives 4 + 16 = 20, and with the tick 28, so moving the tick alone changes the text
        // and has the strip painted again.
        made += u'|' + item.caption + u',' + QString::number(item.iconIndex) + u',' +
                QChar(u'0' + (item.separator | item.heading << 1 | item.radio << 2 | item.ticked << 3 | item.enabled << 4));
    }
    if (made != statusStripMadeOf_ || statusStrip_.isNull()) {
        // At least one pixel high, since an image of height 0 is null and could not be painted on.
        QImage strip(StatusStripWidth, qMax(1, cPStatus->MenuHeight()), QImage::Format_RGB32);
        cLogo logo;
        // The colours go in crosswise: the strip's gradient starts with the EndColor setting and
        // ends with StartColor.
        logo.setStartColor(platform::colorNumber(settings_.EndColor));
        logo.setEndColor(platform::colorNumber(settings_.StartColor));
        logo.Paint(strip, font(), Qt::black);
        statusStrip_ = QPixmap::fromImage(strip);
        statusStripMadeOf_ = made;
    }
    // Done even when the kept picture is still good: the back colour is not part of the comparison
    // text, so a change of it must get through here.
    cPStatus->SetSideStrip(platform::oleColor(BackColor()), StatusStripWidth);
    cPStatus->SetSidePicture(statusStrip_);
}

// Takes twips measured from the control's own top left corner and gives screen pixels, rounded to
// the nearest instead of cut off.
QPoint ZorEngine::controlPoint(double xTwips, double yTwips) const {
    return mapToGlobal(QPoint(int(std::lround(xTwips / platform::TwipsPerPixel)),
                              int(std::lround(yTwips / platform::TwipsPerPixel))));
}

// ---------------------------------------------------------------- the status menu

void ZorEngine::ShowStatusMenu(int Xx, int Yy) {
    if (halfStarted_ || !EntryChecksPass()) return;   // a start that stopped built no menus
    if (!cPStatus->Restore(StatusMenuName)) return;
    // The restored menu carries the tick it was stored with, and the presence may have changed
    // since. The tick is set before the strip is painted because it counts in the comparison
    // there.
    cPStatus->SetTicked(StatusMenuTicked(), true);
    paintStatusStrip();
    // The menu waits for its choice; anything may run meanwhile, the engine's end included.
    const QPointer<ZorEngine> self(this);
    const int chosen = cPStatus->Show(controlPoint(Xx, Yy));
    // The pointer is tested first: if the engine ended while the menu was open, no member may be
    // touched. A result of 0 or less means nothing was chosen.
    if (!self || chosen <= 0) return;
    statusChosen(chosen);
}

void ZorEngine::statusChosen(int item) {
    const QString key = cPStatus->ItemKey(item);
    const bool away = key == u"AWAY", dnd = key == u"DND";
    if ((away || dnd) && !session_.IsLoggedOn) return;   // not even the tick moves
    cPStatus->SetTicked(item, true);
    statusMenuTicked_ = item;
    if (key == u"AVAILABLE") {
        if (LinkIdleTimerOn()) ZorSocketSend().StartTheIdleTimer();
        GoAvailable();
    } else if (away) {
        GoAway();
    } else if (dnd) {
        GoDND();
    } else if (key == u"OFFLINE") {
        GoOffline();
    }
    // Keeps the moved tick for the next Restore. The refused Away or Do Not Disturb above returns
    // before this, leaving the stored menu as it was.
    cPStatus->Store(StatusMenuName);
}

// ---------------------------------------------------------------- the tools menu

void ZorEngine::ShowMainMenu(int Xx, int Yy) {
    if (!EntryChecksPass()) return;
    showToolsMenu(controlPoint(Xx, Yy));
}

void ZorEngine::btnPref_Click() {
    if (halfStarted_ || !EntryChecksPass()) return;   // a start that stopped built no menus
    // The lower left corner of the button, so the menu drops down beneath it.
    showToolsMenu(btnPref->mapToGlobal(QPoint(0, btnPref->height())));
}

void ZorEngine::showToolsMenu(const QPoint& screenAt) {
    if (!cPTools->Restore(ToolsMenuName)) return;
    sizeSideStrips();
    const QPointer<ZorEngine> self(this);
    const int chosen = cPTools->Show(screenAt);
    if (!self || chosen <= 0) return;
    toolsChosen(cPTools->ItemKey(chosen));
    // Tested a second time because the choice itself runs windows and the host's signal handlers,
    // during which the engine may end.
    if (self) cPTools->Store(ToolsMenuName);
}

void ZorEngine::toolsChosen(const QString& key) {
    if (key == u"PREFERENCES") {
        if (profile().prefStockAndPlayerAlwaysHidden) windows().HidePrefStockAndPlayer();
        windows().ShowPrefForm(QString());
    } else if (key == u"CHANGEUSER") {
        windows().ShowChangeUser();
    } else if (key == u"INVITE") {
        // An invitation needs a presence other than offline, so an offline member gets a box
        // saying so in place of the form.
        if (MyStatus() == OFFLINE)
            ShowMsgBox("OK", "Your Currently Offline", "You Need To Log-On or Set Your Status\rto Available to Invite");
        else
            ShowInviteForm();
    } else if (key == u"LEGEND") {
        ShowLegendForm();
    } else if (key == u"BROADCAST") {
        windows().ShowPrevBCasts();
    } else if (key == u"MESSAGE") {
        windows().ShowPrevMsgs();
    } else if (key == u"ABOUT") {
        windows().ShowAboutForm();
    } else if (key == u"HELP") {
        // The engine shows no help of its own; the host has to answer this signal.
        emit UserClickedHelp();
    }
}

void ZorEngine::UserControl_MouseUp(int Button, int, float, float) {
    // Opens the menu under the preferences button, not at the pointer: the position of the click
    // is ignored. Unlike the frames, the control's own surface does this in both menu styles.
    if (Button == 2) btnPref_Click();
}

void ZorEngine::BigFrame_MouseUp(int Button, int, float, float) {
    if (Button == 2 && menuStyle() != QLatin1String("2")) btnPref_Click();
}

void ZorEngine::EnclosureFrame_MouseUp(int Button, int Shift, float X, float Y) { BigFrame_MouseUp(Button, Shift, X, Y); }

// ---------------------------------------------------------------- the contact menu

void ZorEngine::ShowBuddyMenu(const QString& BuddyEmailAddress, float X, float Y) {
    const int row = FindBuddy(BuddyEmailAddress);
    // The row is used on two lists, the contacts and their frames, so it is checked against the
    // number of frames as well.
    if (row < 0 || row >= BuddyFrame.size()) return;
    // The contact is named by its address: its row may move while the menu is open.
    const QString address = contacts_.at(row).key;
    const TwipRect frame = Twips(BuddyFrame[row]);
    // Y counts from the contact's own frame, so the frame's top and half its height are added to
    // the fixed offset. With Y 0, Top 1200 and Height 300 the menu opens 0 + 300 + 1200 + 150 =
    // 1650 twips below the top of BigFrame.
    const QPoint at = BigFrame->mapToGlobal(
        QPoint(int(std::lround((X + 500) / platform::TwipsPerPixel)),
               int(std::lround((Y + 300 + frame.Top + frame.Height / 2) / platform::TwipsPerPixel))));
    // Set before the styles part, so the simple menu, which returns without a choice here, also
    // leaves the contact it was opened for on record.
    contacts_.MenuBuddyIndex = row;
    contacts_.MenuBuddyEmail = address;
    if (menuStyle() == QLatin1String("2")) {
        windows().ShowSimpleMenu(at);
        return;
    }

    platform::cPSave& menu = *cPBuddy;
    if (!menu.Restore(BuddyMenuName)) return;
    // Only the beginning of the record's text is compared. A waiting contact can be asked again
    // but not sent messages or contacts; for the others it is the reverse.
    const bool waiting = contacts_.at(row).record.text().startsWith(u"AUTH");
    // One stored menu serves all contacts, so these states are set at each showing; otherwise
    // those of the contact shown before would remain.
    menu.SetEnabled(menu.IndexOfKey("SEND MESSAGE"), !waiting);
    // With a single contact in the list there is no other one to send, so more than one is
    // required.
    menu.SetEnabled(menu.IndexOfKey("SEND CONTACTS"), !waiting && contacts_.count() > 1);
    menu.SetEnabled(menu.IndexOfKey("ASK AGAIN"), waiting);
    menu.SetEnabled(menu.IndexOfKey("SET PROPERTIES"), MyStatus() != OFFLINE);
    menu.Store(BuddyMenuName);
    sizeSideStrips();

    const QPointer<ZorEngine> self(this);
    const int chosen = menu.Show(at);
    if (!self || chosen <= 0) return;
    const QString key = menu.ItemKey(chosen);
    // Found again by its address: a presence change during the menu arranges the rows anew; a contact gone
    // meanwhile is acted on no more.
    const int now = contacts_.rowOfKey(address, Qt::CaseInsensitive);
    if (now < 0) return;
    // Written again because the row may be new and other code may have changed both fields while
    // the menu was open. The actions in buddyChosen take the contact from here.
    contacts_.MenuBuddyIndex = now;
    contacts_.MenuBuddyEmail = address;
    buddyChosen(key, now);
    if (self) cPBuddy->Store(BuddyMenuName);
}

// The row serves only "SEND MESSAGE", which goes the same way as a double click on the contact. It
// must be the row found after the menu closed, not the one it was opened on.
void ZorEngine::buddyChosen(const QString& key, int row) {
    if (key == u"RENAME") RenameBuddy();
    else if (key == u"REMOVE") RemoveBuddy();
    else if (key == u"SET PROPERTIES") ShowBuddyPropertiesForm();
    else if (key == u"GET PROFILE") GetPersonalProfile(contacts_.MenuBuddyEmail);
    else if (key == u"SEND MESSAGE") BuddyStat_DblClick(row);
    else if (key == u"SEND CONTACTS") ShowSendContactsForm();
    else if (key == u"ASK AGAIN") AskAgainForAuth();
    else if (key == u"ALPHABETIC") SortBuddyGroups();
}

// Takes no contact of its own: MenuBuddyEmail must have been set first, as ShowBuddyMenu does. The
// same holds for ShowSendContactsForm.
void ZorEngine::ShowBuddyPropertiesForm() { windows().ShowBuddyPropForm(contacts_.MenuBuddyEmail); }

void ZorEngine::ShowSendContactsForm() { windows().ShowSendContactsForm(contacts_.MenuBuddyEmail); }

// ---------------------------------------------------------------- the tray menu

void ZorEngine::POPUpTrayMenu() {
    const QString ticked = TrayItemTicked();
    // Each of the four is set, not just the matching one, so old ticks are cleared. A text that
    // matches none leaves the menu without a tick.
    for (QAction* a : {mnuTrayAvailable, mnuTrayAway, mnuTrayDND, mnuTrayOffline}) a->setChecked(a->text() == ticked);
    windows().ShowTrayMenu();
}

void ZorEngine::mnuTrayPref_Click() { windows().ShowPrefForm(QString()); }

// Does not ask the mailbox: it opens the preferences window with "EMAIL", where the tray's
// Preferences item passes an empty text. The check itself is sent by tmrCheckMail_Timer.
void ZorEngine::mnuCheckEmail_Click() { windows().ShowPrefForm(QStringLiteral("EMAIL")); }
