/*
 * Stands in for the engine's windows in tests: calls to show or close something are written as
 * lines of text into one list, in call order, and tests compare or search that list. Message boxes
 * also carry a callback the engine depends on, which runs at once or is held until the test
 * releases it. Details too large for a line are kept whole beside the list, and optional function
 * members pass some calls on to real windows. A shared placeholder object marks kinds of window as
 * open. The fixture at the end puts an engine on top of the fake and takes the engine down first.
 */
#pragma once
#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

#include "ZorEngine.h"
#include "ZorXQENWindows.h"

// Records what the engine would show. By default every box is answered at once (OK, or Yes to a
// question); with holdAnswers set the boxes stay open until the test answers them, in any order.
class FakeXQENWindows : public ZorXQENWindows {
public:
    // Tests match these texts literally, by whole entry or by substring, so a changed prefix,
    // separator or argument order breaks them. A search for "MsgBox" also finds "CloseMsgBoxes"
    // and "GenMsgBox(...)".
    QStringList shown;
    int hostToFront = 0;   // requests for the member's attention to the host's window
    // Read at the moment a box is shown: switching it off later does not release boxes already
    // held, which wait for answer() or CloseMsgBoxes().
    bool holdAnswers = false;
    // Applies to "Y/N" boxes that are answered at once. A held one gets what the test passes to
    // answer(), or No from CloseMsgBoxes().
    MsgBoxAnswer questionAnswer = MsgBoxAnswer::Yes;

    // A held box owns the callback moved out of the show call. The mode is kept because
    // CloseMsgBoxes() picks its answer from it.
    struct OpenBox {
        QString mode, caption, text;
        MsgBoxAnswered answered;
    };
    // Oldest first, which decides both the box that answer() finds among equal captions and the
    // order in which CloseMsgBoxes() releases them.
    QList<OpenBox> open;

    void ShowMsgBox(const QString& mode, const QString& caption, const QString& text,
                    MsgBoxAnswered answered) override {
        shown << "MsgBox(" + mode + "," + caption + "," + text + ")";
        if (holdAnswers) {
            open.append({mode, caption, text, std::move(answered)});
            return;
        }
        // The callback runs inside this call, so whatever it shows is recorded after this box and
        // before the caller goes on. An empty callback is skipped.
        if (answered) answered(mode == "Y/N" ? questionAnswer : MsgBoxAnswer::OK);
    }
    // Answers the open box with this caption (the first one if several share it).
    bool answer(const QString& caption, MsgBoxAnswer a) {
        for (qsizetype i = 0; i < open.size(); ++i)
            if (open[i].caption == caption) {
                // The callback is taken out and its entry removed before it runs, because it may
                // show another held box or close the boxes, and either would change the list under
                // the index.
                MsgBoxAnswered f = std::move(open[i].answered);
                open.removeAt(i);
                if (f) f(a);
                return true;
            }
        return false;
    }
    void CloseMsgBoxes() override {
        shown << "CloseMsgBoxes";
        // Taking the first box until none is left, instead of iterating, also catches boxes that a
        // callback opens meanwhile. With a "Y/N" box held before an "OK" box, the first callback
        // gets No and the second OK; questionAnswer plays no part here.
        while (!open.isEmpty()) {
            OpenBox b = open.takeFirst();
            if (b.answered) b.answered(b.mode == "Y/N" ? MsgBoxAnswer::No : MsgBoxAnswer::OK);
        }
    }

    // Counted apart from `shown`, so comparisons of the whole list are not disturbed by it.
    void BringHostToFront(QWidget*) override { ++hostToFront; }

    // The system's box is answered OK at once, or held like the themed ones.
    void ShowSystemBox(const QString& icon, const QString& caption, const QString& text,
                       MsgBoxAnswered answered) override {
        shown << "SystemBox(" + icon + "," + caption + "," + text + ")";
        if (holdAnswers) {
            // Held under the mode "OK", so closing the boxes answers it OK. The icon survives in
            // the recorded text alone.
            open.append({"OK", caption, text, std::move(answered)});
            return;
        }
        if (answered) answered(MsgBoxAnswer::OK);
    }

    void ShowPswdForm() override { shown << "PswdForm"; }
    void ShowStatusForm(const QString& caption, const QString& reason) override {
        shown << "StatusForm(" + caption + "," + reason + ")";
    }
    void ShowGenMsgBox(const QString& text) override { shown << "GenMsgBox(" + text + ")"; }
    void ShowAboutForm() override { shown << "AboutForm"; }
    void ShowLegendForm() override { shown << "LegendForm"; }
    // The windows of later work show nothing, as on the desktop; a test may stand one in as open.
    void ShowRegForm() override { shown << "RegForm"; }
    void CloseRegForm() override {
        shown << "CloseRegForm";
        // A null window marks the kind as no longer open, whether a placeholder or a real window
        // had been set.
        SetOpen(Kind::RegForm, nullptr);
    }
    void ShowRegOutcome(bool success, const QString& caption, const QString& text) override {
        shown << "RegOutcome(" + QString(success ? "True" : "False") + "," + caption + "," + text + ")";
        if (regOutcome) regOutcome(success, caption, text);
    }
    // Where a test passes the outcome on to a real wizard it stood in.
    std::function<void(bool, const QString&, const QString&)> regOutcome;
    void ShowNewPasswordForm() override { shown << "NewPasswordForm"; }
    void CloseNewPasswordForm() override {
        shown << "CloseNewPasswordForm";
        // A real window a test stood in is closed as the desktop would.
        if (auto* w = qobject_cast<QWidget*>(Open(Kind::NewPasswordForm))) w->close();
        // The placeholder is a QObject but no QWidget, so the cast above yields null for it and
        // this line alone ends its being open.
        SetOpen(Kind::NewPasswordForm, nullptr);
    }
    void ShowPrefForm(const QString& key) override { shown << "PrefForm(" + key + ")"; }
    QStringList prefTabKeys;   // what the engine last built the preferences' tab strip from
    std::function<void(const QStringList&)> prefTabs;
    void ConfigurePrefForm(const QStringList& keys) override {
        prefTabKeys = keys;
        if (prefTabs) prefTabs(keys);
    }
    int prefStockAndPlayerHidden = 0;
    void HidePrefStockAndPlayer() override { ++prefStockAndPlayerHidden; }
    void ShowEmailTestLine(const QString& line) override {
        shown << "EmailTestLine(" + line + ")";
        if (emailTestLine) emailTestLine(line);
    }
    std::function<void(const QString&)> emailTestLine;
    void ShowWhosLists() override { shown << "WhosLists"; }
    void ShowPrevMsgs() override { shown << "PrevMsgs"; }
    void ShowViewOldMsgs(const QString& record, int row) override {
        shown << "frmViewOldMsgs(" + record + "," + QString::number(row) + ")";
    }
    void ShowPrevBCasts() override { shown << "PrevBCasts"; }
    void AddWhoListEntry(const QString& countLine, const QString& entry) override {
        shown << "WhoListEntry(" + countLine + "," + entry + ")";
    }
    void FillAddListModify(const QString& listName, const QString& listPassword, const QStringList& entries) override {
        // Semicolons inside brackets keep the entries apart from the commas between arguments:
        // entries a and b read `[a;b]`.
        shown << "AddListModify(" + listName + "," + listPassword + ",[" + entries.join(';') + "])";
    }
    void ShowAddPersonForm(bool searchOther) override {
        shown << "AddPersonForm(" + QString(searchOther ? "True" : "False") + ")";
        // Without this mark AddPersonSearching() stays false, whatever its flag says.
        SetOpen(Kind::AddPersonForm, &standIn_);
    }
    void ShowAddPersonNoMatch(const QString& searched) override { shown << "AddPersonNoMatch(" + searched + ")"; }
    // The open contact search waits for an answer unless a test says it gave its search up.
    bool addPersonSearching = true;
    bool AddPersonSearching() const override { return IsOpen(Kind::AddPersonForm) && addPersonSearching; }
    void CloseAddPersonForm() override {
        shown << "CloseAddPersonForm";
        SetOpen(Kind::AddPersonForm, nullptr);
    }
    QList<QStringList> lookUpRows;
    void ShowLookUpForm(const QList<QStringList>& rows, const QString& total) override {
        // Kept here because the recorded line carries the total but not the rows.
        lookUpRows = rows;
        shown << "LookUpForm(" + total + ")";
        SetOpen(Kind::LookUpForm, &standIn_);
    }
    void ShowAddList() override { shown << "frmAddList"; }
    void CloseLookUpForm() override {
        shown << "CloseLookUpForm";
        SetOpen(Kind::LookUpForm, nullptr);
    }
    void ShowLoggingOtherNet(const QString& name, bool loggedOut) override {
        shown << "LoggingOtherNet(" + name + "," + QString(loggedOut ? "True" : "False") + ")";
    }
    void ShowLoggingOtherNetOutcome(bool loggedIn) override {
        shown << "LoggingOtherNetOutcome(" + QString(loggedIn ? "True" : "False") + ")";
    }
    void ShowLoggingOtherNetPassProblem() override { shown << "LoggingOtherNetPassProblem"; }
    void ShowSearchOther() override { shown << "SearchOther"; }
    void ShowChangeUser() override { shown << "ChangeUser"; }
    void ShowChangeEmailAddress() override { shown << "ChangeEmailAddress"; }
    void ShowExWireless() override { shown << "ExWireless"; }
    void ShowPhoneMsg(int slot, const QString& date, const QString& from, const QString& text) override {
        shown << "frmPhoneMsg(" + QStringList{QString::number(slot), date, from, text}.join(',') + ")";
    }
    void ShowInviteForm() override { shown << "SendInviteForm"; }
    void ShowPersonalProfileInputs() override { shown << "PersonalProfileInputs"; }
    void ShowRemindMe() override { shown << "frmRemindMe"; }
    void ShowSimpleMenu(const QPoint&) override { shown << "mnuSimple"; }
    void ShowBuddyPropForm(const QString& address) override { shown << "BuddyPropForm(" + address + ")"; }
    void ShowSendContactsForm(const QString& address) override { shown << "SendContactsForm(" + address + ")"; }
    // The whole fill, for checks on what the recorded line leaves out: that gives just the address
    // and the number of contacts.
    ReceivedContactsFill lastContacts;
    void ShowReceivedContacts(const ReceivedContactsFill& f) override {
        lastContacts = f;
        shown << "ReceivedContacts(" + f.email + "," + QString::number(f.contacts.size()) + ")";
    }
    void ContactsSendOutcome(bool delivered, bool last) override {
        shown << "ContactsSendOutcome(" + QString(delivered ? "True" : "False") + "," + QString(last ? "True" : "False") +
                     ")";
    }
    ProfileFill lastProfile;
    void ShowProfileData(const ProfileFill& f) override {
        lastProfile = f;
        shown << "ProfileData(" + f.EmailAddress + ")";
    }
    void ShowSearchOtherResult(const QString& email, const QString& uin, const QString& nick, const QString& first,
                               const QString& last) override {
        shown << "SearchOtherResult(" + QStringList{email, uin, nick, first, last}.join(',') + ")";
        if (searchOtherResult) searchOtherResult(email, uin, nick, first, last);
    }
    // Where a test passes a result on to a real search window it stood in.
    std::function<void(const QString&, const QString&, const QString&, const QString&, const QString&)>
        searchOtherResult;
    // Lets a test begin with a window of this kind open although the engine has not shown it;
    // closeStandIn() undoes it.
    void openStandIn(Kind kind) { SetOpen(kind, &standIn_); }
    // Stands a real window in as the open one of its kind (the seam forgets it when it is freed).
    void openAs(Kind kind, QObject* window) { SetOpen(kind, window); }
    IncomingMsgFill lastIncoming;
    void ShowIncomingMsgForm(const IncomingMsgFill& f) override {
        lastIncoming = f;
        shown << "IncomingMsgForm(" + QStringList{f.name, f.email, f.date, f.time, f.message, f.link}.join(',') + ")";
        SetOpen(Kind::IncomingMsgForm, &standIn_);
    }
    AuthReqFill lastAuth;
    void ShowAuthReqForm(const AuthReqFill& f) override {
        lastAuth = f;
        shown << "AuthReqForm(" + QStringList{QString::number(f.panel), f.name, f.email, f.text}.join(',') + ")";
        if (authReqForm) authReqForm(f);
    }
    // Where a test passes the fill on to a real authorisation window it stood in.
    std::function<void(const AuthReqFill&)> authReqForm;
    void ShowIncomingEmail(const QString& sender, const QString& text, const QString& date,
                           const QString& time) override {
        shown << "frmIncomingEmail(" + QStringList{sender, text, date, time}.join(',') + ")";
    }
    void ShowWebReq(const QString& nick, const QString& address) override {
        shown << "frmWebReq(" + nick + "," + address + ")";
    }
    void ShowTrayMsgForm(const QString& text) override { shown << "TrayMsgForm(" + text + ")"; }
    void HideTrayMsgForm() override { shown << "HideTrayMsgForm"; }
    void ShowSendJettoMail(const QString& address, const QString& subject) override {
        shown << "frmSendJettoMail(" + address + "," + subject + ")";
    }
    void ShowEmailSig(const QString& addressesPage) override { shown << "frmEmailSig(" + addressesPage + ")"; }
    void ShowTrayMenu() override { shown << "TrayMenu"; }

    // Unlike the single `last...` fills, these pile up in call order, including the fills that
    // just restore a window.
    QList<MsgFormFill> msgForms;
    void ShowMsgForm(const MsgFormFill& f) override {
        msgForms << f;
        // Restoring slot 2 reads `MsgForm(2)`, while opening it reads
        // `MsgForm(2,caption,name,email)`, so the entry alone tells the two apart.
        shown << (f.restoreOnly ? "MsgForm(" + QString::number(f.slot) + ")"
                                : "MsgForm(" + QStringList{QString::number(f.slot), f.caption, f.name, f.email}.join(',') + ")");
    }
    void PostToMsgForm(int slot, const QString& text, const QString& nick) override {
        shown << "PostToMsgForm(" + QStringList{QString::number(slot), text, nick}.join(',') + ")";
    }
    void ShowRing(bool incoming, const QString& address, const QString& name, const QString& text) override {
        shown << "frmRing(" + QStringList{incoming ? "IN" : "OUT", address, name, text}.join(',') + ")";
    }
    void ShowPushWebPage(const QString& name, const QString& address) override {
        shown << "frmPushWebPage(" + name + "," + address + ")";
    }
    QList<BCastFill> bcasts;
    void ShowBCast(const BCastFill& f) override {
        bcasts << f;
        // The parts are not padded: 0 days, 1 hour, 5 minutes and 9 seconds read `0:1:5:9`.
        const QString counter = QString::asprintf("%d:%d:%d:%d", f.days, f.hours, f.minutes, f.seconds);
        shown << QString(f.webPage ? "frmBCastWebPage(" : "frmBCast(") +
                     QStringList{f.subject, f.priority, counter, f.banner, f.moreInfoLink}.join(',') + ")";
    }

    void ShowSendFTP() override {
        shown << "frmSendFTP";
        SetOpen(Kind::frmSendFTP, &standIn_);
    }
    void ShowRcvFTP() override {
        shown << "frmRcvFTP";
        SetOpen(Kind::frmRcvFTP, &standIn_);
    }
    void CloseSendFTP() override {
        shown << "CloseSendFTP";
        SetOpen(Kind::frmSendFTP, nullptr);
    }
    void CloseRcvFTP() override {
        shown << "CloseRcvFTP";
        SetOpen(Kind::frmRcvFTP, nullptr);
    }

    void closeStandIn(Kind kind) { SetOpen(kind, nullptr); }

private:
    // One placeholder serves several kinds at once, since it matters that a kind has an object set
    // and not which one. It belongs to the fake, so closing a kind does not delete it.
    QObject standIn_;
};

// A test on a fresh engine whose windows are the fake.
class Module1Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<ZorEngine>();
        // The engine is given the address of a member of this fixture, so it has to end before the
        // fake does.
        engine->setWindows(&fake);
    }
    // Reset here and not left to the destructor: members of derived fixtures are destroyed before
    // those of this class, and the engine should end while they still exist.
    void TearDown() override { engine.reset(); }
    FakeXQENWindows fake;
    std::unique_ptr<ZorEngine> engine;
};
