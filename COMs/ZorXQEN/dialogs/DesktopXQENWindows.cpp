/*
 * Puts the engine's requests on the desktop as Qt windows. The usual path of a request is to stop
 * when there is no widget application, to raise or refill the window already open for that Kind,
 * and otherwise to create one, register it with SetOpen, run its Form_Load and show it. Windows
 * that may be open several times over are kept in lists and maps of guarded pointers instead,
 * which turn null when a window deletes itself on closing. Calls that only deliver a result look
 * the window up and do nothing when it is gone. The destructor deletes the windows still tracked,
 * message boxes first.
 */
#include "DesktopXQENWindows.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "AboutForm.h"
#include "AuthReqForm.h"
#include "BuddyPropForm.h"
#include "GenMsgBoxForm.h"
#include "IncomingMsgForm.h"
#include "LegendForm.h"
#include "MsgForm.h"
#include "NewPasswordForm.h"
#include "PrefForm.h"
#include "ProfileDataForm.h"
#include "ZorEngine.h"
#include "frmBCast.h"
#include "frmBCastWebPage.h"
#include "platform/SettingsStore.h"
#include "PswdForm.h"
#include "RegForm.h"
#include "SendContactsForm.h"
#include "StatusForm.h"
#include "WindowLook.h"
#include "frmChangeEmailAddress.h"
#include "frmChangeUser.h"
#include "frmExWireless.h"
#include "frmMsgBox.h"
#include "frmPrevBCasts.h"
#include "frmPhoneMsg.h"
#include "frmRing.h"
#include "TrayForm.h"
#include "frmTrayMsg.h"
#include "frmPrevMsgs.h"
#include "frmPushWebPage.h"
#include "frmRemindMe.h"
#include "frmViewOldMsgs.h"
#include "frmWebReq.h"
#include "frmSendFTP.h"
#include "frmRcvFTP.h"
#include "frmEmailSig.h"
#include "frmIncomingEmail.h"
#include "frmSendJettoMail.h"
#include "frmAddList.h"
#include "frmLoggingOtherNet.h"
#include "frmSearchOther.h"
#include "frmWhosLists.h"
#include "AddPersonForm.h"
#include "LookUpForm.h"
#include "SendInviteForm.h"

namespace ZorXQEN {

namespace {

// Widgets can exist only under a QApplication. In a process with a plain QCoreApplication, or with
// no application object at all, the cast gives null and the callers leave without creating a
// window.
bool haveScreen() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Brought forward without taking the keyboard from another program: only while this one is active.
void toFront(QWidget* w) {
    // raise() changes only the stacking order; it is activateWindow() that takes the keyboard. In
    // the other case alert() marks the window as wanting attention.
    w->raise();
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) w->activateWindow();
    else QApplication::alert(w);
}

}  // namespace

DesktopXQENWindows::DesktopXQENWindows(ZorEngine& engine) : engine_(engine) {}

DesktopXQENWindows::~DesktopXQENWindows() {
    // The engine is going: its windows go without answering, as nothing of it may act on an answer now.
    for (const QPointer<frmMsgBox>& b : std::as_const(boxes_)) {
        if (!b) continue;
        // Has to come before the delete, so that the callback is dropped while the box still
        // exists.
        b->forgetAnswer();
        delete b.data();
    }
    // Walks every Kind from 0 up to KindCount. Deleting null does nothing, so kinds with no open
    // window need no test.
    for (int k = 0; k < KindCount; ++k) delete Open(Kind(k));
    for (const QPointer<MsgForm>& f : std::as_const(conversations_)) delete f.data();
    delete ringSend_.data();
    for (const QPointer<frmPhoneMsg>& f : std::as_const(phoneMsgs_)) delete f.data();
    // The newest of these was also registered under its Kind and is already deleted by the loop
    // above. Its guarded pointer reads null by now, so it is not deleted twice.
    for (const QPointer<frmWebReq>& f : std::as_const(webReqs_)) delete f.data();
}

// Null has two meanings here: no window of this Kind is open, or the one that is open has another
// class. ShowBCast relies on the second, as two classes share its Kind.
template <typename W>
W* DesktopXQENWindows::window(Kind kind) const {
    return qobject_cast<W*>(Open(kind));
}

// True tells the caller that its work is done: the open window is in view with its contents
// untouched, and no second one may be made. The window is raised but not activated.
bool DesktopXQENWindows::raiseOpen(Kind kind) {
    auto* w = qobject_cast<QWidget*>(Open(kind));
    if (!w) return false;
    w->show();
    w->raise();
    return true;
}

// Each window is created when shown and goes when closed.
template <typename W>
W* DesktopXQENWindows::newWindow(Kind kind) {
    // The window has no parent and belongs to itself: closing it deletes it. A pointer to it must
    // therefore not be kept across a return to the event loop unless it is guarded.
    auto* w = new W(&engine_);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Registered before the caller runs Form_Load, so that a lookup made during loading already
    // finds this window.
    SetOpen(kind, w);
    return w;
}

// Returns at once in both cases, without waiting for the member. The result reaches the caller
// only through the callback, which may be empty.
void DesktopXQENWindows::ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                                    MsgBoxAnswered answered) {
    if (!haveScreen()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        // Answered as soon as the caller has returned, as a box closed without a button would be.
        if (answered) {
            // A question is answered No and every other mode OK, so a process without a screen
            // never agrees to anything by itself.
            const MsgBoxAnswer a = mode == "Y/N" ? MsgBoxAnswer::No : MsgBoxAnswer::OK;
            // A delay of 0 runs the callback on the next turn of the event loop, after the caller
            // has finished its own work. The callback is copied, as the parameter is gone by then.
            QTimer::singleShot(0, QCoreApplication::instance(), [answered, a] { answered(a); });
        }
        return;
    }
    auto* box = new frmMsgBox(&engine_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setMessage(mode, caption, text, std::move(answered));
    // Drops the entries of boxes that have been deleted, which read null. Without it the list
    // would grow by one with each box shown.
    boxes_.removeAll(nullptr);
    boxes_ << box;
    box->Form_Load();
    box->show();
}

void DesktopXQENWindows::CloseMsgBoxes() {
    // Each box answers as if closed without a button; an answer may open or close other boxes.
    const QList<QPointer<frmMsgBox>> boxes = std::exchange(boxes_, {});
    for (const QPointer<frmMsgBox>& b : boxes)
        if (b) b->close();
}

// A box that was closed lives on until the event loop deletes it, so a pointer that is not null
// does not prove an open box; the visibility test leaves such boxes out.
QList<frmMsgBox*> DesktopXQENWindows::openBoxes() const {
    QList<frmMsgBox*> open;
    for (const QPointer<frmMsgBox>& b : boxes_)
        if (b && b->isVisible()) open << b;
    return open;
}

PswdForm* DesktopXQENWindows::pswdForm() const { return window<PswdForm>(Kind::PswdForm); }
StatusForm* DesktopXQENWindows::statusForm() const { return window<StatusForm>(Kind::StatusForm); }
GenMsgBoxForm* DesktopXQENWindows::genMsgBoxForm() const { return window<GenMsgBoxForm>(Kind::GenMsgBox); }
AboutForm* DesktopXQENWindows::aboutForm() const { return window<AboutForm>(Kind::AboutForm); }
AuthReqForm* DesktopXQENWindows::authReqForm() const { return window<AuthReqForm>(Kind::AuthReqForm); }
LegendForm* DesktopXQENWindows::legendForm() const { return window<LegendForm>(Kind::LegendForm); }
NewPasswordForm* DesktopXQENWindows::newPasswordForm() const {
    return window<NewPasswordForm>(Kind::NewPasswordForm);
}
PrefForm* DesktopXQENWindows::prefForm() const { return window<PrefForm>(Kind::PrefForm); }
RegForm* DesktopXQENWindows::regForm() const { return window<RegForm>(Kind::RegForm); }
frmChangeUser* DesktopXQENWindows::changeUser() const { return window<frmChangeUser>(Kind::frmChangeUser); }
frmChangeEmailAddress* DesktopXQENWindows::changeEmailAddress() const {
    return window<frmChangeEmailAddress>(Kind::frmChangeEmailAddress);
}
frmPrevBCasts* DesktopXQENWindows::prevBCasts() const { return window<frmPrevBCasts>(Kind::frmPrevBCasts); }

// Asks for attention only: the host is neither raised nor given the keyboard. A null or hidden
// host is left alone.
void DesktopXQENWindows::BringHostToFront(QWidget* host) {
    if (host && host->isVisible()) QApplication::alert(host);
}

void DesktopXQENWindows::ShowPswdForm() {
    // The pattern of the windows that take no data: raiseOpen runs only when there is a screen,
    // and a second request shows the open window again with what was typed in it.
    if (!haveScreen() || raiseOpen(Kind::PswdForm)) return;
    auto* f = newWindow<PswdForm>(Kind::PswdForm);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::ShowStatusForm(const QString& caption, const QString& reason) {
    if (!haveScreen()) return;
    // Noted before newWindow runs, because from then on the Kind counts as open and Form_Load
    // below would be skipped.
    const bool open = IsOpen(Kind::StatusForm);
    StatusForm* f = open ? statusForm() : newWindow<StatusForm>(Kind::StatusForm);
    f->setWindowTitle(caption);
    // Any caption but AwayCaption gets the DND picture, so a changed away caption has to be
    // changed in StatusForm::AwayCaption too.
    f->picReason->setPixmap(
        WindowLook(&engine_).StatusPicture(caption == StatusForm::AwayCaption ? "AWAY" : "DND"));
    if (!open) f->Form_Load();
    // Set after Form_Load and for an open window as well, so the latest reason is the one shown.
    f->ReasonBox->setPlainText(reason);
    f->show();
}

void DesktopXQENWindows::ShowGenMsgBox(const QString& /*text*/) {
    // The window shows no text of its own: the notice is the window and its advertisement band.
    if (!haveScreen() || raiseOpen(Kind::GenMsgBox)) return;
    auto* f = newWindow<GenMsgBoxForm>(Kind::GenMsgBox);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::ShowAboutForm() {
    if (!haveScreen() || raiseOpen(Kind::AboutForm)) return;
    auto* f = newWindow<AboutForm>(Kind::AboutForm);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::ShowLegendForm() {
    if (!haveScreen() || raiseOpen(Kind::LegendForm)) return;
    auto* f = newWindow<LegendForm>(Kind::LegendForm);
    // The position decides the row: entry 0, "AVAIL", goes to Image[0] and entry 4, "AUTH", to
    // Image[4]. A larger LegendForm::Rows without a name added here would leave a null entry for
    // the loop.
    static const char* const presences[LegendForm::Rows] = {"AVAIL", "AWAY", "DND", "OFFLINE", "AUTH"};
    const WindowLook look(&engine_);
    for (int i = 0; i < LegendForm::Rows; ++i) f->Image[i]->setPixmap(look.StatusPicture(presences[i]));
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::ShowSystemBox(const QString& icon, const QString& caption, const QString& text,
                                      MsgBoxAnswered answered) {
    if (!haveScreen()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        if (answered) QTimer::singleShot(0, QCoreApplication::instance(), [answered] { answered(MsgBoxAnswer::OK); });
        return;
    }
    // An icon name that is not one of the three tested, an empty one included, gives the
    // information icon.
    const QMessageBox::Icon i = icon == "Critical" ? QMessageBox::Critical
                                : icon == "Warning"  ? QMessageBox::Warning
                                : icon == "Question" ? QMessageBox::Question
                                                     : QMessageBox::Information;
    QString shown = text;
    // The pair is replaced first. "a\r\nb" becomes one line break this way; with the single '\r'
    // replaced first it would become two.
    shown.replace("\r\n", "\n").replace('\r', '\n');
    auto* box = new QMessageBox(i, caption, shown, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // finished comes however the box is closed, by its button or by its frame, and the answer is
    // OK in each case.
    QObject::connect(box, &QMessageBox::finished, box, [answered](int) {
        if (answered) answered(MsgBoxAnswer::OK);
    });
    box->show();
}

void DesktopXQENWindows::ShowRegForm() {
    if (!haveScreen() || raiseOpen(Kind::RegForm)) return;
    auto* f = newWindow<RegForm>(Kind::RegForm);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::CloseRegForm() {
    if (auto* f = regForm()) f->close();
}

// An outcome that arrives after the member has closed the window is dropped: the window is not
// opened again for it.
void DesktopXQENWindows::ShowRegOutcome(bool success, const QString& caption, const QString& text) {
    if (auto* f = regForm()) f->ShowOutcome(success, caption, text);
}

void DesktopXQENWindows::ShowNewPasswordForm() {
    if (!haveScreen() || raiseOpen(Kind::NewPasswordForm)) return;
    auto* f = newWindow<NewPasswordForm>(Kind::NewPasswordForm);
    f->Form_Load();
    f->show();
}

// The preferences opened at the profile panel, which the page shows alone.
void DesktopXQENWindows::ShowPersonalProfileInputs() { ShowPrefForm(QStringLiteral("PROFILE")); }

void DesktopXQENWindows::CloseNewPasswordForm() {
    if (auto* f = newPasswordForm()) f->close();
}

// Returns the preferences loaded but not necessarily in view, so that callers can set up tabs and
// boxes before anything shows. Callers check for a screen first, as this creates a window without
// asking.
PrefForm* DesktopXQENWindows::loadedPrefForm() {
    // An open window comes back as it is: the two host options are checked once, when the window
    // is made.
    if (PrefForm* f = prefForm()) return f;
    PrefForm* f = newWindow<PrefForm>(Kind::PrefForm);
    f->Form_Load();
    if (engine_.profile().prefStockAndPlayerAlwaysHidden) return f;
    // The stock ticker and the media player are offered only by a host that has them.
    for (const auto& [box, included] : {std::pair{f->chkShowStocks, engine_.HasStockTickerIncluded()},
                                        std::pair{f->chkShowMPlayer, engine_.HasMPlayerIncluded()}}) {
        // setChecked changes the tick without the clicked signal, so this counts as setup and not
        // as a choice by the member. HidePrefStockAndPlayer uses click() for the opposite reason.
        if (!included) box->setChecked(false);
        box->setVisible(included);
    }
    return f;
}

void DesktopXQENWindows::ShowPrefForm(const QString& key) {
    if (!haveScreen()) return;
    PrefForm* f = loadedPrefForm();
    QString page = key;
    if (engine_.profile().prefTabsFromEngine) {
        // The engine sets up the tabs before the key is looked for among them; the other way
        // round, the test would run against tabs that are out of date.
        engine_.ConfigurePrefForm();
        // A page the engine does not offer (e-mail turned off) opens the window on its first page.
        if (!page.isEmpty() && !f->TabKeys().contains(page)) page = QStringLiteral("CONTACTS");
    }
    // An empty key selects nothing, so an open window stays on the page the member was looking at.
    if (!page.isEmpty()) f->SelectTab(page);
    f->show();
    f->raise();
}

void DesktopXQENWindows::ConfigurePrefForm(const QStringList& keys) {
    // May create the window, which then stays hidden until ShowPrefForm shows it.
    if (haveScreen()) loadedPrefForm()->Configure(keys);
}

void DesktopXQENWindows::HidePrefStockAndPlayer() {
    if (!haveScreen()) return;
    PrefForm* f = loadedPrefForm();
    // Unticked as the member would untick them, so that applying stores them off.
    for (QCheckBox* box : {f->chkShowStocks, f->chkShowMPlayer}) {
        // click() toggles, so it may run only on a ticked box; on an unticked one it would turn
        // the option on.
        if (box->isChecked()) box->click();
        box->hide();
    }
}

void DesktopXQENWindows::ShowEmailTestLine(const QString& line) {
    if (auto* f = prefForm()) f->AppendEmailTestLine(line);
}

void DesktopXQENWindows::ShowChangeUser() {
    if (!haveScreen() || raiseOpen(Kind::frmChangeUser)) return;
    auto* f = newWindow<frmChangeUser>(Kind::frmChangeUser);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::ShowChangeEmailAddress() {
    if (!haveScreen() || raiseOpen(Kind::frmChangeEmailAddress)) return;
    auto* f = newWindow<frmChangeEmailAddress>(Kind::frmChangeEmailAddress);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::ShowExWireless() {
    if (!haveScreen() || raiseOpen(Kind::frmExWireless)) return;
    // The shared window knows no engine: it is handed the engine's colours as it opens.
    auto* f = new frmExWireless;
    // Registered by hand, as newWindow passes the engine to the constructor and this window takes
    // none.
    SetOpen(Kind::frmExWireless, f);
    const WindowLook look(&engine_);
    f->SetMyColor(look.BackColor(), look.CaptionForeColor(), look.SideLogoBar(),
                  platform::oleColor(look.ReadStartColor()));
    f->Form_Load();
    f->show();
}

// Slot 0 is the conversation kept under its Kind; the other slots are in the map. value() returns
// null for an unknown slot and adds no entry, and an entry whose window has closed reads null too.
MsgForm* DesktopXQENWindows::msgForm(int slot) const {
    if (slot == 0) return window<MsgForm>(Kind::MsgForm);
    return conversations_.value(slot);
}

void DesktopXQENWindows::ShowMsgForm(const MsgFormFill& fill) {
    if (!haveScreen()) return;
    MsgForm* f = msgForm(fill.slot);
    // Only brings back a window that is already there: with none open for the slot nothing is
    // created, and the rest of the fill is not used. showNormal also undoes a minimised state.
    if (fill.restoreOnly) {
        if (f) {
            f->showNormal();
            toFront(f);
        }
        return;
    }
    if (!f) {
        f = new MsgForm(&engine_);
        f->setAttribute(Qt::WA_DeleteOnClose);
        // Has to follow the same split as msgForm, or the next call would not find this window and
        // would open a second one for the slot.
        if (fill.slot == 0) SetOpen(Kind::MsgForm, f);
        else conversations_.insert(fill.slot, f);
        // A new conversation is filled before it is loaded, the reverse of ShowIncomingMsgForm, so
        // Form_Load here runs with the conversation's data already in place.
        f->Fill(fill);
        f->Form_Load();
    } else {
        f->Fill(fill);
    }
    f->show();
    toFront(f);
}

void DesktopXQENWindows::PostToMsgForm(int slot, const QString& text, const QString& nick) {
    MsgForm* f = msgForm(slot);
    // A line for a slot without a window is not kept here; ShowMsgForm has to come first.
    if (!f) return;
    f->PostToDialog(text, nick);
    // A line arriving brings its window forward without taking the keyboard from the window the member is
    // typing in: a burst to many conversations would otherwise pass the focus from one to the next.
    f->raise();
    if (!f->isActiveWindow()) QApplication::alert(f);
}

void DesktopXQENWindows::FocusMsgForm() {
    // Reaches slot 0 only; the conversations in the map are not considered.
    if (MsgForm* f = msgForm(0)) toFront(f);
}

void DesktopXQENWindows::ShowIncomingMsgForm(const IncomingMsgFill& fill) {
    if (!haveScreen()) return;
    auto* f = window<IncomingMsgForm>(Kind::IncomingMsgForm);
    if (!f) {
        f = newWindow<IncomingMsgForm>(Kind::IncomingMsgForm);
        f->Form_Load();
    }
    // Runs for a new and for an open window alike, so a later message is shown in the same window.
    f->Fill(fill);
    f->show();
    toFront(f);
}

void DesktopXQENWindows::ShowAuthReqForm(const AuthReqFill& fill) {
    if (!haveScreen()) return;
    // One window for every authorisation: an open one is filled again.
    auto* f = authReqForm();
    if (!f) {
        f = newWindow<AuthReqForm>(Kind::AuthReqForm);
        f->Form_Load();
    }
    f->Fill(fill);
    f->show();
    toFront(f);
}

void DesktopXQENWindows::ShowBCast(const BCastFill& fill) {
    if (!haveScreen()) return;
    const WindowLook look(&engine_);
    // Copies the picture from one of the form's own three bell labels. The comparison is exact,
    // and a priority other than these three leaves the picture as it is.
    const auto bells = [&fill](QLabel* picture, QLabel* one, QLabel* two, QLabel* three) {
        if (fill.priority == u"HIGH") picture->setPixmap(three->pixmap());
        else if (fill.priority == u"MEDIUM") picture->setPixmap(two->pixmap());
        else if (fill.priority == u"LOW") picture->setPixmap(one->pixmap());
    };
    if (fill.webPage) {
        // Both broadcast windows use this one Kind. If the text window is the open one, the cast
        // gives null and a web page window is made and registered in its place.
        auto* w = qobject_cast<frmBCastWebPage*>(Open(Kind::frmBCast));
        if (!w) {
            w = new frmBCastWebPage;
            w->setAttribute(Qt::WA_DeleteOnClose);
            SetOpen(Kind::frmBCast, w);
            w->Form_Load();
            // Shown only when the profile offers weather alerts and the engine uses the zip codes;
            // either alone is not enough.
            w->imgNB->setVisible(engine_.profile().weatherAlertsOffered && engine_.UseNimbaraZipCodes());
        }
        w->lblPriority->setText(fill.priority);
        bells(w->picPriority, w->pic1Bell, w->pic2Bell, w->pic3Bell);
        w->lblSubject->setText(fill.subject);
        w->lblWebPageHOLD->setText(fill.pageLink);
        w->NameBox->setText(fill.fromName);
        w->EmailBox->setText(fill.email);
        // The start time is set before each Start, so a reused window counts from the age of the
        // new broadcast.
        w->ZorTimeCountUp1->SetStartTime(fill.days, fill.hours, fill.minutes, fill.seconds);
        w->ZorTimeCountUp1->Start();
        w->show();
        return;
    }
    auto* w = qobject_cast<frmBCast*>(Open(Kind::frmBCast));
    if (!w) {
        w = new frmBCast;
        w->setAttribute(Qt::WA_DeleteOnClose);
        SetOpen(Kind::frmBCast, w);
        w->Form_Load();
        const platform::SettingsStore& store = platform::settings();
        // This window has no engine, so it is handed all it needs for its looks in one structure.
        // That happens once, when it is made; later broadcasts change only the contents.
        frmBCast::Look l;
        l.back = look.BackColor();
        l.fore = look.CaptionForeColor();
        l.startColor = look.ReadStartColor();
        l.sideLogo = look.SideLogoBar();
        l.weatherMark = engine_.profile().weatherAlertsOffered && engine_.UseNimbaraZipCodes();
        // The two stored values are joined as they stand, so the separator between folder and file
        // name has to be part of one of them.
        l.issuerFile = store.get("ZorXKLD", "Settings", "AppPath") + store.get("ZorXKLD", "Graphics", "File_ABOUT");
        l.sideLogoURL = look.SideLogoURL();
        w->SetLook(l);
    }
    w->lblSubject->setText(fill.subject);
    w->NameBox->setText(fill.fromName);
    w->EmailBox->setText(fill.email);
    w->txtBCastMessage->setPlainText(fill.text);
    if (fill.justify == u"LEFT" || fill.justify == u"CENTER" || fill.justify == u"RIGHT") {
        // Alignment belongs to paragraphs and applies to the selected ones, so the text has to be
        // set first and then selected as a whole. Without the selection only the paragraph at the
        // cursor would move.
        w->txtBCastMessage->selectAll();
        w->txtBCastMessage->setAlignment(fill.justify == u"LEFT"     ? Qt::AlignLeft
                                         : fill.justify == u"CENTER" ? Qt::AlignHCenter
                                                                     : Qt::AlignRight);
        // Drops the selection and brings the view back to the first line.
        w->txtBCastMessage->moveCursor(QTextCursor::Start);
    }
    w->ZorTimeCountUp1->SetStartTime(fill.days, fill.hours, fill.minutes, fill.seconds);
    w->ZorTimeCountUp1->Start();
    // Without this flag the banner, priority and link values of the fill are not used, and the
    // window keeps the display it has.
    if (fill.setDisplay)
        w->SetDisplay(fill.banner, fill.priority, fill.allHTML, fill.hasMoreInfo, fill.weather, fill.moreInfoLink);
    w->show();
}

void DesktopXQENWindows::ShowPrevBCasts() {
    if (!haveScreen() || raiseOpen(Kind::frmPrevBCasts)) return;
    auto* f = newWindow<frmPrevBCasts>(Kind::frmPrevBCasts);
    f->Form_Load();
    f->show();
}

frmRing* DesktopXQENWindows::ringForm(bool incoming) const {
    // The two directions are tracked apart, so a call being sent and one coming in can be open
    // side by side.
    return incoming ? window<frmRing>(Kind::frmRing) : ringSend_.data();
}

// The map keeps the entry after its window has closed, but the guarded pointer in it then reads
// null, which makes ShowPhoneMsg create a new one for the slot.
frmPhoneMsg* DesktopXQENWindows::phoneMsg(int slot) const { return phoneMsgs_.value(slot); }

void DesktopXQENWindows::ShowRing(bool incoming, const QString& address, const QString& name, const QString& text) {
    if (!haveScreen()) return;
    // Each call rings in a window of its own (the engine rings one at a time); the call being sent is refilled.
    frmRing* f = incoming ? nullptr : ringSend_.data();
    if (!f) {
        f = new frmRing(&engine_);
        f->setAttribute(Qt::WA_DeleteOnClose);
        // Matches ringForm: the incoming call goes under its Kind, the outgoing one into
        // ringSend_, where the next outgoing call finds it for refilling.
        if (incoming) SetOpen(Kind::frmRing, f);
        else ringSend_ = f;
        f->Form_Load();
    }
    f->Fill(incoming, address, name, text);
    if (incoming) {
        // A ring asks for attention; the keyboard stays where the member is typing.
        f->setAttribute(Qt::WA_ShowWithoutActivating);
        f->show();
        f->raise();
        return;
    }
    f->show();
    toFront(f);
}

void DesktopXQENWindows::ShowPhoneMsg(int slot, const QString& date, const QString& from, const QString& text) {
    if (!haveScreen()) return;
    frmPhoneMsg* f = phoneMsg(slot);
    if (!f) {
        f = new frmPhoneMsg(&engine_);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setAttribute(Qt::WA_ShowWithoutActivating);
        phoneMsgs_.insert(slot, f);
        f->Form_Load();
    }
    f->lblDate->setText(date);
    f->lblFrom->setText(from);
    f->lblMsg->setText(text);
    // The slot number is kept in the window as text, which ties it to its entry in phoneMsgs_.
    f->lblMyID->setText(QString::number(slot));
    f->show();
}

// ---- The notification area: the tray notice, loaded once and only moved in and out of view, and the icon.

frmTrayMsg* DesktopXQENWindows::trayMsgForm() const { return window<frmTrayMsg>(Kind::frmTrayMsg); }

void DesktopXQENWindows::LoadTrayMsgForm() {
    // May be called any number of times: a notice already loaded is left alone. Loading does not
    // show it.
    if (!haveScreen() || IsOpen(Kind::frmTrayMsg)) return;
    newWindow<frmTrayMsg>(Kind::frmTrayMsg)->Form_Load();
}

void DesktopXQENWindows::ShowTrayMsgForm(const QString& text) {
    // Loads on demand, so no earlier LoadTrayMsgForm is needed. Without a screen nothing is
    // loaded, and the lookup on the next line gives null.
    LoadTrayMsgForm();
    if (frmTrayMsg* f = trayMsgForm()) f->ShowTrayMsgForm(text);
}

TrayForm& DesktopXQENWindows::tray() {
    // Made at the first picture or tooltip and then kept until this object goes.
    if (!tray_) tray_ = std::make_unique<TrayForm>(&engine_);
    return *tray_;
}

void DesktopXQENWindows::SetTrayImage(const QPixmap& picture) { tray().SetTrayImage(picture); }
void DesktopXQENWindows::SetTrayToolTip(const QString& text) { tray().SetTrayToolTip(text); }

void DesktopXQENWindows::DeleteTrayImage() {
    // Tests the pointer instead of calling tray(), which would create the icon just to delete it.
    if (tray_) tray_->DeleteTrayImage();
}

void DesktopXQENWindows::HideTrayMsgForm() {
    // Only takes the notice out of view; it stays loaded for the next ShowTrayMsgForm.
    if (frmTrayMsg* f = trayMsgForm()) f->HideNOW();
}

// ---- The e-mail windows.

frmSendJettoMail* DesktopXQENWindows::sendJettoMail() const {
    return window<frmSendJettoMail>(Kind::frmSendJettoMail);
}
frmIncomingEmail* DesktopXQENWindows::incomingEmail() const {
    return window<frmIncomingEmail>(Kind::frmIncomingEmail);
}
frmEmailSig* DesktopXQENWindows::emailSig() const { return window<frmEmailSig>(Kind::frmEmailSig); }

void DesktopXQENWindows::ShowSendJettoMail(const QString& address, const QString& subject) {
    if (!haveScreen()) return;
    frmSendJettoMail* f = sendJettoMail();
    if (!f) {
        f = newWindow<frmSendJettoMail>(Kind::frmSendJettoMail);
        f->Form_Load();
    }
    f->Fill(address, subject);
    f->show();
    toFront(f);
}

void DesktopXQENWindows::ShowIncomingEmail(const QString& sender, const QString& text, const QString& date,
                                           const QString& time) {
    if (!haveScreen()) return;
    frmIncomingEmail* f = incomingEmail();
    if (!f) {
        f = newWindow<frmIncomingEmail>(Kind::frmIncomingEmail);
        f->Form_Load();
    }
    f->Fill(sender, text, date, time);
    f->show();
    toFront(f);
}

void DesktopXQENWindows::ShowEmailSig(const QString& addressesPage) {
    if (!haveScreen() || raiseOpen(Kind::frmEmailSig)) return;
    auto* f = newWindow<frmEmailSig>(Kind::frmEmailSig);
    f->Form_Load();
    // Set only for a newly made window: when one is open, raiseOpen has returned above and that
    // window keeps the page it was given.
    f->Label3Tag = addressesPage;
    // It comes by itself a while after the start: the keyboard stays where the member is typing.
    f->setAttribute(Qt::WA_ShowWithoutActivating);
    f->show();
}

// The engine's own menus, popped up without waiting: each choice runs its action.
void DesktopXQENWindows::ShowTrayMenu() {
    if (haveScreen() && engine_.mnuTray) engine_.mnuTray->popup(QCursor::pos());
}

void DesktopXQENWindows::ShowSimpleMenu(const QPoint& screenAt) {
    if (haveScreen() && engine_.mnuSimple) engine_.mnuSimple->popup(screenAt);
}

// ---- The contact windows.

BuddyPropForm* DesktopXQENWindows::buddyPropForm() const { return window<BuddyPropForm>(Kind::BuddyPropForm); }
SendContactsForm* DesktopXQENWindows::sendContactsForm() const {
    return window<SendContactsForm>(Kind::SendContactsForm);
}
ProfileDataForm* DesktopXQENWindows::profileDataForm() const { return window<ProfileDataForm>(Kind::ProfileDataForm); }

void DesktopXQENWindows::ShowBuddyPropForm(const QString& address) {
    if (!haveScreen()) return;
    // One window: asked for another contact, it shows that one.
    BuddyPropForm* f = buddyPropForm();
    // Remembered because a new window and an open one part ways twice below: on failure, where
    // only a new one is deleted, and for Form_Load, which runs once.
    const bool made = !f;
    if (made) f = newWindow<BuddyPropForm>(Kind::BuddyPropForm);
    // A refusal leaves an open window on the contact it already showed, since SetPropForm changes
    // nothing when the address is not on the list.
    if (!f->SetPropForm(address)) {
        if (made) delete f;   // the contact has gone meanwhile
        return;
    }
    if (made) f->Form_Load();
    f->show();
    toFront(f);
}

void DesktopXQENWindows::ShowSendContactsForm(const QString& address) {
    if (!haveScreen()) return;
    SendContactsForm* f = sendContactsForm();
    const bool made = !f;
    if (made) {
        f = newWindow<SendContactsForm>(Kind::SendContactsForm);
        f->Form_Load();
    }
    // When sending is refused, a window made for this call is deleted before it was ever shown;
    // one that was already open stays.
    if (!f->ShowSending(address)) {
        if (made) delete f;
        return;
    }
    f->show();
    toFront(f);
}

void DesktopXQENWindows::ShowReceivedContacts(const ReceivedContactsFill& fill) {
    if (!haveScreen()) return;
    SendContactsForm* f = sendContactsForm();
    if (!f) {
        f = newWindow<SendContactsForm>(Kind::SendContactsForm);
        f->Form_Load();
    }
    // Received contacts use the same window as sending, so an open sending window is turned over
    // to them.
    f->ShowReceiving(fill);
    // They come unasked: in view, and the member alerted, while the keyboard stays where they are typing.
    f->setAttribute(Qt::WA_ShowWithoutActivating);
    f->show();
    f->raise();
    QApplication::alert(f);
}

void DesktopXQENWindows::ContactsSendOutcome(bool delivered, bool last) {
    // Reports go to whatever contacts window is open at the time; with none open they are dropped.
    if (SendContactsForm* f = sendContactsForm()) f->SendOutcome(delivered, last);
}

void DesktopXQENWindows::ShowProfileData(const ProfileFill& fill) {
    if (!haveScreen()) return;
    ProfileDataForm* f = profileDataForm();
    if (!f) {
        f = newWindow<ProfileDataForm>(Kind::ProfileDataForm);
        f->Form_Load();
    }
    f->Fill(fill);
    f->show();
    toFront(f);
}

frmSearchOther* DesktopXQENWindows::searchOther() const { return window<frmSearchOther>(Kind::frmSearchOther); }
frmLoggingOtherNet* DesktopXQENWindows::loggingOtherNet() const {
    return window<frmLoggingOtherNet>(Kind::frmLoggingOtherNet);
}
frmAddList* DesktopXQENWindows::addList() const { return window<frmAddList>(Kind::frmAddList); }
frmWhosLists* DesktopXQENWindows::whosLists() const { return window<frmWhosLists>(Kind::frmWhosLists); }

void DesktopXQENWindows::ShowSearchOther() {
    if (!haveScreen() || raiseOpen(Kind::frmSearchOther)) return;
    auto* f = newWindow<frmSearchOther>(Kind::frmSearchOther);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::ShowSearchOtherResult(const QString& email, const QString& uin, const QString& nick,
                                               const QString& first, const QString& last) {
    if (auto* f = searchOther()) f->ShowSearchResults(email, uin, nick, first, last);
}

void DesktopXQENWindows::ShowLoggingOtherNet(const QString& name, bool loggedOut) {
    if (!haveScreen()) return;
    // A new log-on (or log-off) starts its progress again in a window of its own.
    if (auto* open = loggingOtherNet()) open->close();
    auto* f = newWindow<frmLoggingOtherNet>(Kind::frmLoggingOtherNet);
    f->Form_Load();
    f->ShowFamiliarName(name);
    // Comes after ShowFamiliarName and before show(), so the window first appears in its
    // logged-out state.
    if (loggedOut) f->ShowLoggedOut();
    f->show();
}

void DesktopXQENWindows::ShowLoggingOtherNetOutcome(bool loggedIn) {
    if (auto* f = loggingOtherNet()) f->ShowOutcome(loggedIn);
}

void DesktopXQENWindows::ShowLoggingOtherNetPassProblem() {
    if (auto* f = loggingOtherNet()) f->ShowPassProblem();
}

void DesktopXQENWindows::ShowAddList() {
    if (!haveScreen() || raiseOpen(Kind::frmAddList)) return;
    auto* f = newWindow<frmAddList>(Kind::frmAddList);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::FillAddListModify(const QString& listName, const QString& listPassword,
                                           const QStringList& entries) {
    // Fills only a window that is already open, so ShowAddList has to come before it.
    if (auto* f = addList()) f->ShowModify(listName, listPassword, entries);
}

void DesktopXQENWindows::ShowWhosLists() {
    if (!haveScreen() || raiseOpen(Kind::frmWhosLists)) return;
    auto* f = newWindow<frmWhosLists>(Kind::frmWhosLists);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::AddWhoListEntry(const QString& countLine, const QString& entry) {
    // Adds one entry for each call; entries that arrive after the window was closed are dropped.
    if (auto* f = whosLists()) f->AddEntry(countLine, entry);
}

// ---- The contact search, its results and the invitation.

AddPersonForm* DesktopXQENWindows::addPersonForm() const { return window<AddPersonForm>(Kind::AddPersonForm); }
LookUpForm* DesktopXQENWindows::lookUpForm() const { return window<LookUpForm>(Kind::LookUpForm); }
SendInviteForm* DesktopXQENWindows::sendInviteForm() const { return window<SendInviteForm>(Kind::SendInviteForm); }

void DesktopXQENWindows::ShowAddPersonForm(bool /*searchOther*/) {
    // The window reads the other networks from the engine as it loads.
    if (!haveScreen() || raiseOpen(Kind::AddPersonForm)) return;
    auto* f = newWindow<AddPersonForm>(Kind::AddPersonForm);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::ShowAddPersonNoMatch(const QString& searched) {
    if (AddPersonForm* f = addPersonForm()) f->ShowNoMatch(searched);
}

bool DesktopXQENWindows::AddPersonSearching() const {
    const AddPersonForm* f = addPersonForm();
    // A closed window counts as not searching, even if a search was running when it was closed.
    return f && f->Searching();
}

void DesktopXQENWindows::CloseAddPersonForm() {
    if (AddPersonForm* f = addPersonForm()) f->close();
}

void DesktopXQENWindows::ShowLookUpForm(const QList<QStringList>& rows, const QString& total) {
    if (!haveScreen()) return;
    LookUpForm* f = lookUpForm();
    if (!f) {
        f = newWindow<LookUpForm>(Kind::LookUpForm);
        f->Form_Load();
    }
    // Each result goes into the same window, so a second search does not pile up windows.
    f->Fill(rows, total);
    f->show();
    toFront(f);
}

void DesktopXQENWindows::CloseLookUpForm() {
    if (LookUpForm* f = lookUpForm()) f->close();
}

void DesktopXQENWindows::ShowInviteForm() {
    if (!haveScreen() || raiseOpen(Kind::SendInviteForm)) return;
    auto* f = newWindow<SendInviteForm>(Kind::SendInviteForm);
    f->Form_Load();
    f->show();
}

frmSendFTP* DesktopXQENWindows::sendFTP() const { return window<frmSendFTP>(Kind::frmSendFTP); }
frmRcvFTP* DesktopXQENWindows::rcvFTP() const { return window<frmRcvFTP>(Kind::frmRcvFTP); }

void DesktopXQENWindows::ShowSendFTP() {
    if (!haveScreen()) return;
    frmSendFTP* f = sendFTP();
    if (!f) {
        f = newWindow<frmSendFTP>(Kind::frmSendFTP);
        f->Form_Load();
    }
    // Refresh takes no data from the caller, so calling this again is also the way to bring an
    // open window up to date.
    f->Refresh();
    f->show();
    toFront(f);
}

void DesktopXQENWindows::ShowRcvFTP() {
    if (!haveScreen()) return;
    frmRcvFTP* f = rcvFTP();
    if (!f) {
        f = newWindow<frmRcvFTP>(Kind::frmRcvFTP);
        f->Form_Load();
    }
    f->Refresh();
    // An offer that arrives asks for attention without taking the keyboard.
    f->setAttribute(Qt::WA_ShowWithoutActivating);
    f->show();
    // The window is not raised either, so one that is open behind others stays there and only asks
    // for attention.
    QApplication::alert(f);
}

void DesktopXQENWindows::CloseSendFTP() {
    if (frmSendFTP* f = sendFTP()) f->close();
}

void DesktopXQENWindows::CloseRcvFTP() {
    if (frmRcvFTP* f = rcvFTP()) f->close();
}

// ---- The message history, the reminder and the web visitors' windows.

frmPrevMsgs* DesktopXQENWindows::prevMsgs() const { return window<frmPrevMsgs>(Kind::frmPrevMsgs); }
frmViewOldMsgs* DesktopXQENWindows::viewOldMsgs() const { return window<frmViewOldMsgs>(Kind::frmViewOldMsgs); }
frmRemindMe* DesktopXQENWindows::remindMe() const { return window<frmRemindMe>(Kind::frmRemindMe); }
frmPushWebPage* DesktopXQENWindows::pushWebPage() const { return window<frmPushWebPage>(Kind::frmPushWebPage); }

// Goes by the address the window itself holds, not by the nick. The comparison is exact, and
// entries of closed windows are passed over as null.
frmWebReq* DesktopXQENWindows::webReq(const QString& address) const {
    for (const QPointer<frmWebReq>& f : webReqs_)
        if (f && f->lblWebEmailHOLD == address) return f;
    return nullptr;
}

void DesktopXQENWindows::ShowPrevMsgs() {
    if (!haveScreen() || raiseOpen(Kind::frmPrevMsgs)) return;
    auto* f = newWindow<frmPrevMsgs>(Kind::frmPrevMsgs);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::ShowViewOldMsgs(const QString& record, int row) {
    if (!haveScreen()) return;
    // One window: a second row opens in it.
    frmViewOldMsgs* f = viewOldMsgs();
    if (!f) {
        f = newWindow<frmViewOldMsgs>(Kind::frmViewOldMsgs);
        f->Form_Load();
    }
    // The open window is given the new record and its row together, so the two always belong to
    // each other.
    f->Fill(record, row);
    f->show();
    toFront(f);
}

void DesktopXQENWindows::ShowRemindMe() {
    if (!haveScreen() || raiseOpen(Kind::frmRemindMe)) return;
    auto* f = newWindow<frmRemindMe>(Kind::frmRemindMe);
    f->Form_Load();
    f->show();
}

void DesktopXQENWindows::ShowWebReq(const QString& nick, const QString& address) {
    if (!haveScreen()) return;
    // A second visitor's request never takes the place of one not yet answered.
    frmWebReq* f = webReq(address);
    if (!f) {
        // newWindow also registers it under its Kind, where it takes the place of an earlier
        // request. The full set is in webReqs_, which is why webReq searches that list.
        f = newWindow<frmWebReq>(Kind::frmWebReq);
        // Clears out the closed requests before adding one. With requests from a, b and again a,
        // the third call finds the first window and the list stays at two entries.
        webReqs_.removeAll(nullptr);
        webReqs_ << f;
        f->Form_Load();
    }
    f->Fill(nick, address);
    f->show();
    toFront(f);
}

void DesktopXQENWindows::ShowPushWebPage(const QString& name, const QString& address) {
    if (!haveScreen()) return;
    frmPushWebPage* f = pushWebPage();
    if (!f) {
        f = newWindow<frmPushWebPage>(Kind::frmPushWebPage);
        f->Form_Load();
    }
    // A later page replaces the name and address in the open window, so only the latest one is on
    // offer.
    f->Fill(name, address);
    f->show();
    toFront(f);
}

}  // namespace ZorXQEN
