/*
 * Builds and runs a message window with two layouts in one form, a standard page and a
 * conversation page. Fill stores the recipient and the slot, and Form_Load reads that slot to
 * choose the layout, so Fill has to come first for a conversation window. From the standard page a
 * Send goes to the engine with a callback, and the outcomes are counted until the window can
 * close; the conversation page posts a line to its own transcript and sends it without waiting for
 * an outcome. The hold strings keep the real recipient while the visible boxes show something
 * else. Callbacks and pauses can outlive the window or an earlier Send, so they check a guarded
 * pointer and a run number before they touch anything.
 */
#include "MsgForm.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QTextCursor>

#include "AddressMarkers.h"
#include "EditionProfile.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "clsZorSocketSend.h"
#include "platform/PrintFile.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

using platform::twips;

namespace ZorXQEN {

namespace {

// Sizes here are in twips, not pixels. Code that reads width() or height() multiplies by
// TwipsPerPixel before it compares them with these or passes them to place.
constexpr int NarrowWidth = 6420;
constexpr int WideWidth = 8460;
constexpr int StandardHeight = 3650;
constexpr int MsgSendingHeight = 4050;
constexpr int ConversationHeight = 4035;
constexpr int MaxText = 600;

// The address between "<" and the last ">" of a list entry.
QString entryAddress(const QString& entry) {
    // The last "<" is taken, so a name that itself holds a "<" does no harm: "A<b <ann@x>" gives
    // "ann@x". An entry without a proper pair, such as "ann@x", comes back whole and trimmed; "<>"
    // gives an empty string.
    const qsizetype open = entry.lastIndexOf(u'<');
    const qsizetype close = entry.lastIndexOf(u'>');
    if (open < 0 || close <= open) return entry.trimmed();
    return entry.mid(open + 1, close - open - 1).trimmed();
}

QString appPath() { return platform::settings().get("ZorXKLD", "Settings", "AppPath"); }

}  // namespace

// Creates both layouts at once, as children of two frames, so that SetWindow can switch by showing
// one frame and hiding the other. The engine may be null here; later uses test the pointer.
MsgForm::MsgForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Window), engine_(engine), look_(engine) {
    setWindowTitle("Send Message");
    picLogo = new ClickLabel(this);
    frameStandard = new QFrame(this);
    Frame1 = new QGroupBox(" TO : ", frameStandard);
    Label1_1 = new QLabel("Name :", Frame1);
    Label1_2 = new QLabel("Email :", Frame1);
    NameBox = new QLineEdit(Frame1);
    EmailBox = new QLineEdit(Frame1);
    NameBox->setReadOnly(true);
    EmailBox->setReadOnly(true);
    lblTypeMsg = new QLabel("Instant Message to Desktop", Frame1);
    lblTypeMsg->setWordWrap(true);
    URLCaption = new QLabel("URL :  http://", frameStandard);
    URLBox = new QLineEdit(frameStandard);
    SendBox = new QPlainTextEdit(frameStandard);
    CancelBtn = new QPushButton("&Close", frameStandard);
    SendBtn = new QPushButton("S&end", frameStandard);
    OtherBtn = new QPushButton("&Others", frameStandard);
    btnOptions = new QPushButton("History", frameStandard);
    btnChat = new QPushButton("Chat", frameStandard);
    Frame2 = new QGroupBox(" Other Recipients ", frameStandard);
    OtherListBox = new QListWidget(Frame2);
    OtherListBox->setSortingEnabled(true);
    SendFrame = new QFrame(frameStandard);
    SendCaption = new QLabel(SendFrame);
    SendArrow = new QLabel(QStringLiteral("\u27a4"), SendFrame);

    frameMulti = new QFrame(this);
    txtDialog = new QTextEdit(frameMulti);
    txtDialog->setReadOnly(true);
    picControls = new QFrame(frameMulti);
    btnPhone = new QPushButton("Phone", picControls);
    btnPhone->setToolTip("Alert for Phone Call");
    btnFileTrans = new QPushButton("Files", picControls);
    btnFileTrans->setToolTip("Send File(s)");
    btnEmail = new QPushButton("Email", picControls);
    btnEmail->setToolTip("Send Email");
    btnPrint = new QPushButton("Print", picControls);
    btnPrint->setToolTip("Print");
    lblWho = new ClickLabel(picControls);
    txtSend = new QPlainTextEdit(frameMulti);
    // The filter sees keys before the text boxes do. Without it the edit box would take Enter as a
    // line break, and eventFilter could not turn it into a send.
    txtSend->installEventFilter(this);
    txtDialog->installEventFilter(this);
    btnMSend = new QPushButton("&Send", frameMulti);
    btnPushWebPage = new QPushButton("Web", frameMulti);
    btnPushWebPage->setToolTip("Push Web Page");
    lblSendInstructions = new QCheckBox("Enter Key Sends Message", frameMulti);
    chkSound = new QCheckBox("Sound", frameMulti);
    // A child of the form, not of frameStandard, so its position counts from the form's edge and
    // it has to be raised above that frame when Fill shows it.
    chkSendToWireless = new QCheckBox("Send to Wireless Device of", this);
    chkSendToWireless->hide();
    btnVoiceInvite = new QPushButton("&Tele Call", frameStandard);

    // Layout, in the system's figures.
    place(picLogo, 0, 0, 345, 6000);
    place(Frame1, 120, 60, 5760, 1035);
    place(Label1_1, 120, 240, 720, 255);
    place(Label1_2, 120, 540, 720, 255);
    place(NameBox, 840, 210, 2640, 285);
    place(EmailBox, 840, 510, 2640, 285);
    place(lblTypeMsg, 3600, 240, 2040, 555);   // two lines: "... to Wireless Device" does not fit one
    place(URLCaption, 120, 1170, 1200, 255);
    place(URLBox, 1320, 1140, 4560, 285);
    place(SendBox, 120, 1500, 5760, 975);
    place(CancelBtn, 120, 2580, 1000, 375);
    place(btnOptions, 1180, 2580, 1000, 375);
    place(SendBtn, 2280, 2580, 1000, 375);
    // Parked at 4000, below the standard height of 3650. Form_Load moves it up to 2580, into the
    // gap between Send and Chat, when voice calls are on offer.
    place(btnVoiceInvite, 3360, 4000, 1000, 375);
    place(btnChat, 4440, 2580, 700, 375);
    place(OtherBtn, 5160, 2580, 720, 375);
    // With frameStandard starting at 360, this list begins at 6360 and ends at 8260. The wide
    // window of 8460 has room for it; the narrow one of 6420 ends just after its left edge.
    place(Frame2, 6000, 60, 1900, 2895);
    place(OtherListBox, 90, 240, 1720, 2565);
    place(SendFrame, 120, 3000, 5760, 495);
    place(SendCaption, 120, 0, 5500, 255);
    place(SendArrow, 120, 255, 240, 240);

    // Tab order: the text first, then the link and the buttons.
    setTabOrder(SendBox, URLBox);
    setTabOrder(URLBox, SendBtn);
    setTabOrder(SendBtn, OtherBtn);
    setTabOrder(OtherBtn, CancelBtn);
    setTabOrder(txtSend, btnMSend);

    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(250);
    DogTimer.setInterval(220);
    tmrBlue.setInterval(500);
    // Single shot, because mPause promises one run of its step; a repeating timer would send the
    // same message again at each interval.
    Timer3.setSingleShot(true);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &MsgForm::tmrOnTop_Timer);
    connect(&DogTimer, &platform::Timer::timeout, this, &MsgForm::DogTimer_Timer);
    connect(&tmrBlue, &platform::Timer::timeout, this, &MsgForm::tmrBlue_Timer);
    connect(CancelBtn, &QPushButton::clicked, this, &MsgForm::CancelBtn_Click);
    connect(SendBtn, &QPushButton::clicked, this, &MsgForm::SendBtn_Click);
    connect(OtherBtn, &QPushButton::clicked, this, &MsgForm::OtherBtn_Click);
    connect(btnOptions, &QPushButton::clicked, this, &MsgForm::btnOptions_Click);
    connect(btnChat, &QPushButton::clicked, this, &MsgForm::btnChat_Click);
    connect(btnVoiceInvite, &QPushButton::clicked, this, &MsgForm::btnVoiceInvite_Click);
    connect(btnMSend, &QPushButton::clicked, this, &MsgForm::btnMSend_Click);
    connect(btnPhone, &QPushButton::clicked, this, &MsgForm::btnPhone_Click);
    connect(btnFileTrans, &QPushButton::clicked, this, &MsgForm::btnFileTrans_Click);
    connect(btnEmail, &QPushButton::clicked, this, &MsgForm::btnEmail_Click);
    connect(btnPrint, &QPushButton::clicked, this, &MsgForm::btnPrint_Click);
    connect(btnPushWebPage, &QPushButton::clicked, this, &MsgForm::btnPushWebPage_Click);
    // The clicked signal comes from the member's own click and not from setChecked, so loading the
    // setting in Form_Load does not write it back.
    connect(lblSendInstructions, &QCheckBox::clicked, this, &MsgForm::lblSendInstructions_Click);
    connect(lblWho, &ClickLabel::clicked, this, &MsgForm::lblWho_Click);
    connect(picLogo, &ClickLabel::clicked, this, &MsgForm::picLogo_Click);
    // Name and address both lead to NameBox_Change, since the label it builds holds the two
    // together.
    connect(NameBox, &QLineEdit::textChanged, this, &MsgForm::NameBox_Change);
    connect(EmailBox, &QLineEdit::textChanged, this, &MsgForm::NameBox_Change);
    // Setting the shortened text fires this handler again, but the text is then 600 long and the
    // inner call returns at once. Pasting 700 characters keeps the first 600. The caret ends up at
    // the end of the text, and setPlainText also clears the undo history.
    connect(SendBox, &QPlainTextEdit::textChanged, this, [this] {
        // At most 600 characters.
        if (SendBox->toPlainText().size() <= MaxText) return;
        QTextCursor c = SendBox->textCursor();
        SendBox->setPlainText(SendBox->toPlainText().left(MaxText));
        c.movePosition(QTextCursor::End);
        SendBox->setTextCursor(c);
    });
}

// The engine can be destroyed before the window, in which case the guarded pointer is null and
// there is nothing to withdraw.
MsgForm::~MsgForm() {
    if (engine_) engine_->ForgetWindowSends(this);
}

// Brings the window to its opening state. The order matters: SetWindow applies the narrow standard
// size, and the wider size for a forwarded text has to come after it or it would be lost.
void MsgForm::Form_Load() {
    lblWho->setToolTip("Click to send Email");
    chkSound->setChecked(true);
    // Only the exact text "FALSE" means off, and a missing setting counts as "FALSE"; another
    // stored value turns the option on.
    lblSendInstructions->setChecked(platform::settings().get("ZorXKLD", "Settings", "EnterSends", "FALSE") != "FALSE");
    const EditionProfile& edition = EditionProfile::current();
    btnChat->setEnabled(edition.chat && engine_ && engine_->HasChatButton());
    const bool multi = edition.multiWindowAlways || (engine_ && engine_->UseMultiSendWindow());
    if (multi) tmrOnTop.stop();
    // A conversation needs both a multi-window setup and a slot above 0. With slot 2 but no
    // multi-window setup, the standard layout is still used.
    SetWindow(!multi || slot_ == 0);
    // Opening a message window while the member is away makes the status available again, and
    // restarts idle watching where the edition and the engine have it on.
    if (engine_ && engine_->ZorSocketSend().MyStatus() == AWAY) {
        engine_->ZorSocketSend().setMyStatus(AVAIL);
        if (edition.idleAwayOffered && engine_->IdleTimerOn()) engine_->ZorSocketSend().StartTheIdleTimer();
    }
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    OtherBtn->setEnabled(engine_ && engine_->contacts().OnlineCount() + engine_->contacts().OfflineCount() > 1);
    SendFrame->hide();
    // Replaces whatever the box holds, which is why Fill keeps a forwarded text in forwardText_ as
    // well as in the box.
    SendBox->setPlainText(forwardText_);
    if (!forwardText_.isEmpty()) setFixedFormSize(8420, StandardHeight);
    const bool voice = edition.voiceCalls && engine_ && engine_->HasZorVoiceIncluded();
    btnVoiceInvite->setVisible(voice);
    if (voice) place(btnVoiceInvite, 3360, 2580, 1000, 375);
    if (edition.msgShortToolStrip) {
        // E-mail and files lie on the window below its normal height; the strip keeps phone and print.
        for (QPushButton* b : {btnEmail, btnFileTrans}) b->setParent(this);
        place(btnFileTrans, 420, 7380, 405, 345);
        place(btnEmail, 840, 7380, 405, 345);
        // Giving a widget a new parent hides it in Qt, so both buttons have to be shown again.
        // resizeEvent notices the changed parent and closes up the strip.
        for (QPushButton* b : {btnEmail, btnFileTrans}) b->show();
    }
    SetMyColor();
    tmrBlue.start();
}

void MsgForm::SetMyColor() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Label1_1),
                       static_cast<QWidget*>(Label1_2), static_cast<QWidget*>(lblTypeMsg),
                       static_cast<QWidget*>(URLCaption), static_cast<QWidget*>(SendCaption),
                       static_cast<QWidget*>(lblWho), static_cast<QWidget*>(lblSendInstructions)})
        setForeColor(w, fore);
}

// The flag is set before any resizing, because resizeEvent reads it to decide whether to lay out
// the conversation. frameStandard gets the wide, tall size at once, so a later change of the
// window's size merely uncovers or covers parts of it.
void MsgForm::SetWindow(bool Standard) {
    standard_ = Standard;
    frameStandard->setVisible(Standard);
    frameMulti->setVisible(!Standard);
    if (Standard) {
        place(frameStandard, 360, 0, WideWidth, MsgSendingHeight);
        setFixedFormSize(NarrowWidth, StandardHeight);
        centreOnScreen();
    } else {
        setMinimumSize(twips(3650), twips(3000));
        // Lifts the upper limit so that the member can enlarge a conversation; the standard layout
        // keeps a fixed size.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(twips(NarrowWidth), twips(ConversationHeight));
        setWindowTitle(windowTitle());
    }
}

// Lays out the conversation from the bottom up: the lower 1620 twips hold the strip, the typing
// box and the buttons, and the transcript takes the rest. At 6420 by 4035, W is 5895 and H is
// 3600, so the transcript is 1980 high, the strip starts at 1980 and the typing box at 2445. The
// standard layout has fixed places and returns early.
void MsgForm::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (standard_) return;
    const int W = std::max(0, width() * platform::TwipsPerPixel - 525);
    const int H = std::max(0, height() * platform::TwipsPerPixel - 435);
    place(frameMulti, 360, 0, W, H);
    place(txtDialog, 0, 0, W, H - 1620);
    place(picControls, 0, H - 1620, W, 465);
    place(btnPhone, 0, 60, 600, 345);
    // Different parents mean Form_Load has moved the e-mail and file buttons out of the strip, so
    // Print takes the second place instead of the fourth.
    if (btnPrint->parent() == btnEmail->parent()) {
        place(btnFileTrans, 660, 60, 600, 345);
        place(btnEmail, 1320, 60, 600, 345);
        place(btnPrint, 1980, 60, 600, 345);
    } else {
        place(btnPrint, 660, 60, 600, 345);
    }
    place(lblWho, 2700, 120, std::max(0, W - 2760), 255);
    place(txtSend, 0, H - 1155, W, 615);
    place(lblSendInstructions, 0, H - 515, 2700, 255);
    place(chkSound, 0, H - 255, 1200, 255);
    place(btnMSend, W - 1635, H - 405, 1635, 375);
    place(btnPushWebPage, W - 2295, H - 405, 600, 375);
}

// Can run again on a window that already served another recipient, so it first puts captions,
// buttons and the wireless state back to the ordinary case and then applies the wireless and
// forward variants on top.
void MsgForm::Fill(const ZorXQENWindows::MsgFormFill& fill) {
    slot_ = fill.slot;
    if (!fill.caption.isEmpty()) setWindowTitle(fill.caption);
    NameBox->setText(fill.name);
    EmailBox->setText(fill.email);
    // The holds keep the recipient while OtherBtn_Click shows "Multi-Msg" in the boxes; going back
    // to the narrow window restores the boxes from them.
    NameBoxHold = fill.nameHold;
    EmailBoxHold = fill.emailHold;
    WirelessEmailBoxHOLD.clear();
    // A window filled before for a wireless device hid these; every other message shows them.
    btnOptions->show();
    btnChat->show();
    chkSendToWireless->setChecked(false);
    chkSendToWireless->hide();
    Frame2->setTitle(" Other Recipients ");
    lblTypeMsg->setText("Instant Message to Desktop");
    Label1_2->setText(fill.icq ? "UIN :" : "Email :");
    URLCaption->setVisible(!fill.icq);
    URLBox->setVisible(!fill.icq);
    URLCaption->setText("URL :  http://");
    URLBox->clear();
    OtherBtn->setVisible(!fill.icq);
    OtherBtn->setEnabled(fill.otherEnabled);
    if (fill.otherEnabled) {
        OtherListBox->clear();
        for (const QString& entry : fill.others) {
            auto* item = new QListWidgetItem(entry, OtherListBox);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // The contact's own entry starts ticked, so widening the window to several recipients
            // begins with the one already addressed. The test for an empty entry keeps a blank row
            // from matching a blank ownEntry.
            item->setCheckState(entry == fill.ownEntry && !entry.isEmpty() ? Qt::Checked : Qt::Unchecked);
            if (item->checkState() == Qt::Checked) OtherListBox->setCurrentItem(item);
        }
    }
    btnPushWebPage->setVisible(fill.pushWebPage);
    if (!fill.wirelessReply.isEmpty()) {
        // A reply to a wireless device: its address in the link box.
        URLCaption->setText("Address :");
        URLCaption->show();
        URLBox->show();
        URLBox->setText(fill.wirelessReply);
        // SendBtn_Click takes the wireless address from this hold, while the ticked box, though
        // hidden here, selects the wireless route.
        WirelessEmailBoxHOLD = fill.wirelessReply;
        chkSendToWireless->setChecked(true);
        lblTypeMsg->setText("Instant Message to Wireless Device");
        btnOptions->hide();
        btnChat->hide();
        OtherBtn->hide();
    }
    if (fill.wireless) {
        // A message to the contact's wireless device, from the pager picture of its row.
        URLCaption->setText("Address :");
        URLCaption->show();
        URLBox->show();
        URLBox->setText(fill.wirelessAddress);
        btnOptions->hide();
        btnChat->hide();
        Frame2->setTitle("Other Wireless");
        if (fill.wirelessDelivery) {
            chkSendToWireless->setText("Send to " + fill.name + "'s wireless device");
            chkSendToWireless->setChecked(true);
            place(chkSendToWireless, 480, 2990, 5400, 255);   // under the buttons
            chkSendToWireless->show();
            // frameStandard is a sibling that covers this spot, so without raising it the box
            // would lie hidden beneath the frame.
            chkSendToWireless->raise();
            lblTypeMsg->setText("Instant Message to Wireless Device");
            WirelessEmailBoxHOLD = fill.wirelessAddress;
        }
        // A message to a wireless device is written in the standard layout, even if the window was
        // showing a conversation.
        SetWindow(true);
    }
    if (fill.forward) {
        SendBox->setPlainText(fill.text);
        forwardText_ = fill.text;
    }
    if (slot_ > 0) {
        txtDialog->setStyleSheet("background: #ffffff;");
        // An empty nick makes PostToDialog write these as plain lines, without a speaker's name
        // and without a sound.
        for (const QString& line : fill.header) PostToDialog(line, QString());
        txtSend->setFocus();
    }
}

int MsgForm::PendingSends() const { return engine_ ? engine_->OpenSendCount(this) : 0; }

QString MsgForm::link() const { return URLBox->text(); }

// One timer serves all pauses, so a new pause replaces one still waiting. The old connection has
// to go first; otherwise the earlier step would run along with the new one.
void MsgForm::mPause(int WaitTime, std::function<void()> then) {
    Timer3.disconnect(this);
    connect(&Timer3, &platform::Timer::timeout, this, [then = std::move(then)] { then(); });
    Timer3.start(WaitTime);
}

// ---------------------------------------------------------------- sending

QStringList MsgForm::tickedAddresses() const {
    // Addresses come in the list's row order, which is sorted; sendNextTicked relies on that order
    // for its index.
    QStringList out;
    for (int i = 0; i < OtherListBox->count(); ++i)
        if (OtherListBox->item(i)->checkState() == Qt::Checked) out << entryAddress(OtherListBox->item(i)->text());
    return out;
}

// Send and Others stay disabled while the send runs, so a second click cannot start another run.
// sendEnded enables them again after a failure.
void MsgForm::startSending(const QString& address) {
    SendCaption->setText("Connecting to " + address + " ...");
    OtherBtn->setEnabled(false);
    SendBtn->setEnabled(false);
    SendFrame->show();
    DogTimer.start();
}

// Counts successes against expected_. With three recipients, two successes leave the window open
// and the third closes it; if one fails, the count stops at two and the window stays.
void MsgForm::sendEnded(bool delivered) {
    if (delivered) {
        if (++delivered_ >= expected_) close();
        return;
    }
    // The draft stays: the member may try again.
    DogTimer.stop();
    SendFrame->hide();
    SendBtn->setEnabled(true);
    OtherBtn->setEnabled(engine_ && engine_->contacts().count() > 1);
}

void MsgForm::SendBtn_Click() {
    if (!engine_) return;
    const QString text = SendBox->toPlainText();
    // A link alone is enough to send; the notice appears when text and link are both empty.
    if (text.isEmpty() && link().isEmpty()) {
        engine_->ShowMsgBox("OK", "Cant Send Empty Message", "Cant Send Empty Message",
                            [self = QPointer<MsgForm>(this)](MsgBoxAnswer) {
                                if (self) self->SendBox->setFocus();
                            });
        return;
    }
    // Grows the window from 3650 to 4050 to make room for the progress line, keeping its present
    // width.
    setFixedFormSize(width() * platform::TwipsPerPixel, MsgSendingHeight);
    // Marks this Send. If an outcome of run 4 arrives after run 5 has begun, done ignores it, so
    // it cannot count towards the new run or stop its progress display.
    const quint64 run = ++sendRun_;
    delivered_ = 0;
    const QPointer<MsgForm> self(this);
    const auto done = [self, run](bool ok) {
        if (self && self->sendRun_ == run) self->sendEnded(ok);
    };
    // The text that OtherBtn_Click writes into the box is itself the sign for several recipients,
    // so the two places must change together.
    if (NameBox->text().toUpper() == u"MULTI-MSG") {
        const QStringList ticked = tickedAddresses();
        if (chkSendToWireless->isChecked()) {
            // Wireless recipients travel in one call as a comma-separated list, such as "a@x,b@y".
            // One call brings one outcome, hence the expected count of 1 whatever the number of
            // ticks.
            EmailBoxHold = ticked.join(',');
            expected_ = 1;
            engine_->SendWindowMessage(this, ZorEngine::SendRoute::Wireless, ticked.join(',').trimmed(),
                                       Module1::CrLfToSpaces(text), link(), "Multi-Recipient Message", done);
            return;
        }
        if (ticked.isEmpty()) {
            engine_->ShowMsgBox("OK", "Please Check a Recipient", "No Recipients Specified\rPlease Check a Recipient");
            return;
        }
        // Direct messages go out one by one, so there is one outcome to wait for per ticked
        // contact.
        expected_ = int(ticked.size());
        startSending(ticked.first());
        sendNextTicked(0);
        return;
    }
    expected_ = 1;
    const QString to = EmailBox->text().trimmed();
    startSending(to);
    // The wireless tick is tested first and wins over the form of the address.
    if (chkSendToWireless->isChecked()) {
        engine_->SendWindowMessage(this, ZorEngine::SendRoute::Wireless, WirelessEmailBoxHOLD.trimmed(),
                                   Module1::CrLfToSpaces(text), link(), NameBox->text(), done);
    } else if (Module1::IsICQNumber(to)) {
        // mid(6) drops the first six characters of the address, so "abcdef123" would go out as
        // "123".
        engine_->SendWindowMessage(this, ZorEngine::SendRoute::Direct, to.mid(6), Module1::CrLfToSpaces(text), link(), "ICQ",
                                   done);
        // This route does not wait for the outcome; the window closes as soon as the message is
        // handed over.
        close();
    } else {
        engine_->SendWindowMessage(this, ZorEngine::SendRoute::Direct, to, Module1::CrLfToSpaces(text), link(), QString(), done);
    }
}

// Sends to one ticked contact and then calls itself for the next, with a pause of two seconds
// before each: three contacts are served after about 2, 4 and 6 seconds. A failed send does not
// break the chain. The ticks are read again at each step, and an index past the last one ends it.
void MsgForm::sendNextTicked(int index) {
    const QStringList ticked = tickedAddresses();
    if (index >= ticked.size() || closing_) return;
    const QString to = ticked.at(index);
    EmailBoxHold = to;
    SendCaption->setText("Connecting to " + to + " ...");
    const quint64 run = sendRun_;
    const QPointer<MsgForm> self(this);
    mPause(2000, [self, run, index, to] {
        // Two seconds is long enough for the window to close, the engine to go or a new Send to
        // start; in each case this step must not send.
        if (!self || self->closing_ || self->sendRun_ != run || !self->engine_) return;
        // Several recipients get the text as typed.
        self->engine_->SendWindowMessage(self, ZorEngine::SendRoute::Direct, to, self->SendBox->toPlainText(),
                                         self->link(), QString(), [self, run](bool ok) {
                                             if (self && self->sendRun_ == run) self->sendEnded(ok);
                                         });
        // The pointer is tested again because the window may have gone during the send.
        if (self) self->sendNextTicked(index + 1);
    });
}

void MsgForm::btnMSend_Click() {
    if (!engine_) return;
    const QString text = txtSend->toPlainText();
    // A lone line break counts as empty too, so pressing Enter in an empty box sends nothing.
    if (text.isEmpty() || text == u"\r\n" || text == u"\n") {
        engine_->ShowMsgBox("OK", "Cant Send Empty Message", "Cant Send Empty Message");
        txtSend->clear();
        txtSend->setFocus();
        return;
    }
    // The line goes into the transcript before the send. No callback is passed, so it stays there
    // whatever the outcome.
    PostToDialog(text, "Me");
    txtSend->clear();
    txtSend->setFocus();
    const QString to = EmailBox->text().trimmed();
    if (Module1::IsICQNumber(to))
        engine_->SendWindowMessage(this, ZorEngine::SendRoute::Direct, to.mid(6), Module1::CrLfToSpaces(text), link(), "ICQ", {});
    else
        engine_->SendWindowMessage(this, ZorEngine::SendRoute::Direct, to, Module1::CrLfToSpaces(text), link(), QString(), {});
}

// Withdraws this window's sends before ending the one in progress. closeEvent withdraws them
// again, which covers the ways of closing that do not pass through here.
void MsgForm::CancelBtn_Click() {
    if (engine_) {
        engine_->ForgetWindowSends(this);
        engine_->ZorSocketSend().TerminateSendToBuddy();
    }
    close();
}

void MsgForm::OtherBtn_Click() {
    // The present width decides the direction, so the button works as a switch. The allowance of
    // one pixel absorbs rounding when 6420 twips become whole pixels and are converted back.
    if (width() * platform::TwipsPerPixel <= NarrowWidth + platform::TwipsPerPixel) {
        setFixedFormSize(WideWidth, height() * platform::TwipsPerPixel);
        NameBox->setText("Multi-Msg");
        EmailBox->setText("Multi-Msg");
    } else {
        setFixedFormSize(NarrowWidth, height() * platform::TwipsPerPixel);
        NameBox->setText(NameBoxHold);
        EmailBox->setText(EmailBoxHold);
    }
}

// ---------------------------------------------------------------- the conversation

void MsgForm::PostToDialog(const QString& Text, const QString& Nick, int R, int G, int B) {
    // A plain line brings its own line end, while a line with a nick puts a break before itself if
    // one is needed. After the header "Hello" none is added; after "Ann:  Hi" one is, so the next
    // speaker starts on a new line. Setting the cursor at the end scrolls the transcript to the
    // newest text.
    QTextCursor c(txtDialog->document());
    c.movePosition(QTextCursor::End);
    if (Nick.isEmpty()) {
        QTextCharFormat f;
        f.setForeground(QColor(R, G, B));
        c.insertText(Text + "\r\n", f);
        txtDialog->setTextCursor(c);
        return;
    }
    // A spoken line brings a minimised window back; plain lines have already returned above and
    // leave it as it is.
    if (isMinimized()) showNormal();
    QTextCharFormat name;
    name.setFontWeight(QFont::Bold);
    name.setFontPointSize(10);
    name.setForeground(Nick.toUpper() == u"ME" ? QColor(0, 0, 200) : QColor(200, 0, 0));
    // One edit: the conversation is laid out once for the whole line, not for each of its parts.
    c.beginEditBlock();
    const QString all = txtDialog->toPlainText();
    if (!all.isEmpty() && !all.endsWith(u'\n')) c.insertText("\r\n", name);
    c.insertText(Nick + ":  ", name);
    QTextCharFormat body;
    body.setFontWeight(QFont::Normal);
    body.setFontPointSize(9);
    body.setForeground(Qt::black);
    c.insertText(Text, body);
    c.endEditBlock();
    txtDialog->setTextCursor(c);
    // The member's own lines are posted as "Me" and make no sound, nor does an incoming line when
    // the Sound box is cleared.
    if (Nick != u"Me" && chkSound->isChecked() && platform::CanPlaySound())
        platform::PlayAppSound(appPath(), "notify.wav");
}

// Returning true swallows the key. With the option ticked, Enter on either part of the keyboard
// sends, and Shift+Enter still reaches the box as a line break; with it cleared, Enter does too.
bool MsgForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && EditionProfile::current().msgEscCloses) {
            close();
            return true;
        }
        if (watched == txtSend && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            lblSendInstructions->isChecked() && !(key->modifiers() & Qt::ShiftModifier)) {
            btnMSend_Click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void MsgForm::keyPressEvent(QKeyEvent* event) {
    // Covers Escape from controls without the filter, when they leave the key unhandled and Qt
    // passes it up to the window.
    if (event->key() == Qt::Key_Escape && EditionProfile::current().msgEscCloses) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

// ---------------------------------------------------------------- the rest

void MsgForm::DogTimer_Timer() {
    // Each tick swaps the arrow's shape and moves it 240 twips to the right. From 120 it reaches
    // 5160 after 21 steps; the next would be 5400, past the limit of 5280, so it starts over at
    // 120. One pass takes nearly five seconds.
    SendArrow->setText(SendArrow->text() == QStringLiteral("\u27a4") ? QStringLiteral("\u279c")
                                                                     : QStringLiteral("\u27a4"));
    int left = SendArrow->x() * platform::TwipsPerPixel + 240;
    if (left >= 5280) left = 120;
    place(SendArrow, left, 255, 240, 240);
}

void MsgForm::tmrBlue_Timer() {
    // Flashes the message type: red at 0.5 s, black at 1 s, red at 1.5 s, then the normal caption
    // colour at 2 s, when the timer stops. The count is not set back, so starting the timer again
    // on the same window restores the colour at once without flashing.
    ++blueTicks_;
    if (blueTicks_ == 1 || blueTicks_ == 3) setForeColor(lblTypeMsg, QColor(255, 0, 0));
    else if (blueTicks_ == 2) setForeColor(lblTypeMsg, Qt::black);
    else {
        setForeColor(lblTypeMsg, look_.CaptionForeColor());
        tmrBlue.stop();
    }
}

void MsgForm::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void MsgForm::lblSendInstructions_Click() {
    platform::settings().save("ZorXKLD", "Settings", "EnterSends", lblSendInstructions->isChecked() ? "TRUE" : "FALSE");
}

void MsgForm::NameBox_Change() {
    const QString name = NameBox->text(), address = EmailBox->text();
    // "Ann" and "ann@x" give "Ann <ann@x>"; if both are the same, the name is left out. The bare
    // address is kept as a property so that lblWho_Click need not take the label apart.
    lblWho->setText(name == address ? " <" + address + ">" : name + " <" + address + ">");
    lblWho->setProperty("address", address);
    // In the several-recipients state the address reads "Multi-Msg", which has no "@", so the
    // label offers no e-mail.
    const bool mail = address.contains(u'@') && !AddressMarkers::IsCustSvcAddress(address);
    lblWho->setToolTip(mail ? "Click to send Email" : QString());
}

void MsgForm::lblWho_Click() {
    const QString address = lblWho->property("address").toString();
    // The label reports clicks whatever its tooltip says, so the same test is made again here.
    if (address.contains(u'@') && !AddressMarkers::IsCustSvcAddress(address)) look_.ToURL("mailto:" + address);
}

void MsgForm::btnEmail_Click() { look_.ToURL("mailto:" + EmailBox->text()); }

void MsgForm::btnPrint_Click() {
    const QString path = platform::PrintFile::Write("Msgs.txt", {txtDialog->toPlainText(), QString()});
    // An empty path means there is no written file to open, and the click then does nothing more.
    if (!path.isEmpty()) platform::OpenProgramFile(path);
}

void MsgForm::btnFileTrans_Click() {
    if (!engine_) return;
    const QString name = NameBox->text();
    engine_->ShowMsgBox("OK", "File Transfer Instructions",
                        "Drag the files you want to transfer\rto " + name + " and drop the files onto " + name +
                            "'s name \rin your buddy list.");
}

void MsgForm::btnPhone_Click() {
    // Uses the holds, because the visible boxes may read "Multi-Msg" at this point.
    if (engine_) engine_->windows().ShowRing(false, EmailBoxHold, NameBoxHold, QString());
    close();
}

void MsgForm::btnPushWebPage_Click() {
    if (engine_) engine_->windows().ShowPushWebPage(lblWho->text(), EmailBoxHold);
}

void MsgForm::btnOptions_Click() {
    if (engine_) engine_->windows().ShowPrevMsgs();
    close();
}

void MsgForm::btnChat_Click() {
    if (engine_) engine_->RaiseEventUserWantsToIssueChatInvitation(NameBox->text(), EmailBox->text());
    close();
}

void MsgForm::btnVoiceInvite_Click() {
    if (engine_) engine_->RaiseEventUserWantsToPlaceVoiceCall(NameBoxHold.trimmed(), EmailBoxHold.trimmed());
    close();
}

void MsgForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void MsgForm::closeEvent(QCloseEvent* event) {
    // Set first, so that a step of sendNextTicked that is still to come ends without sending.
    closing_ = true;
    Timer3.stop();
    DogTimer.stop();
    if (engine_) {
        engine_->ForgetWindowSends(this);
        // Slots above 0 belong to conversations; the engine is told by address that this one has
        // ended.
        if (slot_ > 0) engine_->ClearMSend(EmailBox->text());
    }
    Form::closeEvent(event);
}

}  // namespace ZorXQEN
