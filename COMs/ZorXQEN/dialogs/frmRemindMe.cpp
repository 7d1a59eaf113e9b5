/*
 * Takes a short text, a date, a time and a zone, and asks the server to deliver the text to the
 * member's wireless address at that moment. Form_Load fills the lists and restores the address and
 * zone from the settings; a later change of zone is saved at once. btnSubmit_Click joins the
 * choices into one delivery string, has it confirmed in a box, and sends and closes only on Yes.
 */
#include "EngineSettings.h"
#include "frmRemindMe.h"

#include <QLineEdit>
#include <QTextCursor>

#include "DialogKeys.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "clsZorSocketSend.h"
#include "platform/SettingsStore.h"

namespace ZorXQEN {

namespace {
constexpr int RemindMeFormWidth = 6390;
constexpr int RemindMeFormHeight = 5310;
}  // namespace

QStringList frmRemindMe::Times() {
    QStringList times{"Midnight"};
    const auto quarters = [&times](int fromMinutes, int toMinutes, const char* half) {
        for (int m = fromMinutes; m <= toMinutes; m += 15) {
            // Hour 0 is written "12" only in the afternoon half: 735 minutes gives "12:15 p",
            // while 15 minutes gives "00:15 a". Other hours wrap at twelve, so 780 minutes gives
            // "01:00 p".
            const int hour = m / 60 % 12 == 0 && m >= 12 * 60 ? 12 : m / 60 % 12;
            times << QString::asprintf("%02d:%02d %s", hour, m % 60, half);
        }
    };
    // Both bounds are included: this run gives 16 times, the next 27 and the afternoon 47. With
    // Noon and the two Midnights that makes 93. Form_Load selects Noon by its position, so a
    // change to the runs before it must change that index too.
    quarters(15, 4 * 60, "a");
    quarters(5 * 60 + 15, 11 * 60 + 45, "a");
    times << "Noon";
    quarters(12 * 60 + 15, 23 * 60 + 45, "p");
    times << "Midnight";
    return times;
}

frmRemindMe::frmRemindMe(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      Frame1(new QGroupBox("       Select Date and Time to Remind Me ", this)),
      DDTPCtl1(new platform::ZorDatePicker(Frame1)),
      cmbTime(new QComboBox(Frame1)),
      cmbTimeZone(new QComboBox(Frame1)),
      lblMyWirelessEmailAddress(new QLabel(this)),
      SendBox(new QPlainTextEdit(this)),
      btnClose(new QPushButton("&Close", this)),
      btnSubmit(new QPushButton("&Submit", this)),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Remind Me - Don't Forget");
    auto* dateLabel = new QLabel("Date", Frame1);
    auto* timeLabel = new QLabel("Time", Frame1);
    auto* zoneLabel = new QLabel("Time Zone", Frame1);
    auto* addressLabel = new QLabel("My Wireless Address :", this);
    addressLabel->setObjectName("lblAddressCaption");
    auto* note = new QLabel(
        "Send this message to my wireless device at the date and time above to remind me of this :", this);
    note->setObjectName("lblNote");
    note->setWordWrap(true);
    lblMyWirelessEmailAddress->setTextFormat(Qt::PlainText);
    // Form_Load uses the line edit of this combo box, which exists only while the box is editable.
    cmbTimeZone->setEditable(true);
    cmbTimeZone->setInsertPolicy(QComboBox::NoInsert);
    SendBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendBox->setTabChangesFocus(true);

    place(picLogo, 0, 0, 350, RemindMeFormHeight);
    place(Frame1, 480, 60, 5760, 1215);
    place(dateLabel, 120, 300, 1800, 255);
    place(DDTPCtl1, 120, 570, 1815, 315);
    place(timeLabel, 2040, 300, 1200, 255);
    place(cmbTime, 2040, 570, 1200, 315);
    place(zoneLabel, 3345, 300, 1800, 255);
    place(cmbTimeZone, 3345, 570, 2295, 315);
    place(addressLabel, 480, 1410, 2160, 255);
    place(lblMyWirelessEmailAddress, 2640, 1410, 3600, 255);
    place(note, 480, 1770, 5760, 435);
    place(SendBox, 480, 2280, 5760, 2160);
    place(btnClose, 480, 4560, 1215, 375);
    place(btnSubmit, 5025, 4560, 1215, 375);
    setTabOrder(DDTPCtl1, cmbTime);
    setTabOrder(cmbTime, cmbTimeZone);
    setTabOrder(cmbTimeZone, SendBox);
    setTabOrder(SendBox, btnSubmit);
    setTabOrder(btnSubmit, btnClose);
    picLogo->setFocusPolicy(Qt::NoFocus);

    connect(DDTPCtl1, &QDateEdit::dateChanged, this, &frmRemindMe::DDTPCtl1_Change);
    connect(SendBox, &QPlainTextEdit::textChanged, this, &frmRemindMe::SendBox_Change);
    connect(btnSubmit, &QPushButton::clicked, this, &frmRemindMe::btnSubmit_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmRemindMe::btnClose_Click);
    connect(picLogo, &ClickLabel::clicked, this, &frmRemindMe::picLogo_Click);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(200);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmRemindMe::tmrOnTop_Timer);
}

// Meant to run once for a window: it appends to the lists without clearing them and connects the
// zone's save, so a second call would double both.
void frmRemindMe::Form_Load() {
    SetMyColor();
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    const platform::SettingsStore::Section s = platform::settings().section(EngineStoreApp, EngineSettingsSection);
    lblMyWirelessEmailAddress->setText(s.get("WirelessEmail"));
    DDTPCtl1->setDisplayFormat("MMM dd', 'yyyy");
    DDTPCtl1->SetToday();
    // Set by hand, because dateChanged does not fire if the picker already stood at today. The
    // picker displays a month name, but txtDate takes ValueText, the form that goes into the
    // delivery string.
    txtDate = DDTPCtl1->ValueText();
    cmbTimeZone->addItems({"EST: Eastern (USA)", "CST: Central (USA)", "MST: Mountain (USA)", "PST: Pacific (USA)"});
    const QString zone = s.get("TimeZone");
    // No stored zone means Eastern, and "MST" gives index 2. A code that is not in the list gives
    // -1, which leaves the box blank rather than showing a zone the member did not choose.
    const int chosen = zone.isEmpty() || zone == u"EST" ? 0 : zone == u"CST" ? 1 : zone == u"MST" ? 2 : zone == u"PST" ? 3 : -1;
    cmbTimeZone->setCurrentIndex(chosen);
    cmbTimeZone->lineEdit()->setCursorPosition(0);
    // Saved from here on: the load's own choice is no change.
    connect(cmbTimeZone, &QComboBox::currentTextChanged, this, &frmRemindMe::cmbTimeZone_Change);
    cmbTime->addItems(Times());
    // One Midnight, 16 early times and 27 morning times come before it, at indexes 0 to 43.
    cmbTime->setCurrentIndex(44);   // "Noon"
    setFixedFormSize(RemindMeFormWidth, RemindMeFormHeight);
    centreOnScreen();
    SendBox->setFocus();
    tmrOnTop.start();
}

void frmRemindMe::SetMyColor() {
    setBackColor(look_.BackColor());
    const QColor fore = look_.CaptionForeColor();
    // The group box is not a label, so the loop below would miss its caption. The labels inside it
    // are found, as the search goes through nested children.
    setForeColor(Frame1, fore);
    for (QLabel* l : findChildren<QLabel*>())
        if (l != picLogo) setForeColor(l, fore);
}

void frmRemindMe::DDTPCtl1_Change(const QDate&) { txtDate = DDTPCtl1->ValueText(); }

void frmRemindMe::cmbTimeZone_Change(const QString& text) {
    // The first three letters are the code Form_Load compares with: "CST: Central (USA)" is stored
    // as "CST". The box is editable, so typing in it saves as well, at each change of the text.
    platform::settings().save(EngineStoreApp, EngineSettingsSection, "TimeZone", text.left(3));
}

void frmRemindMe::SendBox_Change() {
    const QString text = SendBox->toPlainText();
    if (text.size() <= MaxText) return;
    // Replacing the text fires textChanged again; the nested call finds exactly MaxText characters
    // and returns, so this does not loop. It also puts the cursor at the start, hence the move to
    // the end, where typing goes on.
    SendBox->setPlainText(text.left(MaxText));
    SendBox->moveCursor(QTextCursor::End);
}

void frmRemindMe::btnSubmit_Click() {
    if (!engine_) return;
    if (SendBox->toPlainText().isEmpty()) {
        // The box is answered later, so the window is checked before the focus is put back in the
        // text.
        engine_->ShowMsgBox("OK", "Cant Remind Nil", "Cant Remind Nil", [self = QPointer(this)](MsgBoxAnswer) {
            if (self && self->isVisible()) {
                self->activateWindow();
                self->SendBox->setFocus();
            }
        });
        return;
    }
    QString time = cmbTime->currentText().trimmed();
    // The two named entries are turned into clock times, so the delivery string has the same form
    // whichever entry is picked.
    if (time.compare(u"Noon", Qt::CaseInsensitive) == 0) time = "12:00 p";
    else if (time.compare(u"Midnight", Qt::CaseInsensitive) == 0) time = "12:00 a";
    // For example 12/31/2000, Noon and Eastern give "12/31/2000 12:00 p EST".
    const QString delivery = txtDate + " " + time + " " + cmbTimeZone->currentText().left(3);
    // The reminder as it stands now is what a Yes schedules, while the window is still open.
    engine_->ShowMsgBox(
        "Y/N", "Confirm Scheduling", "Schedule this Remind Me for " + delivery + "  ?",
        [self = QPointer(this), delivery, address = lblMyWirelessEmailAddress->text().trimmed(),
         text = ZorWire::StripLineBreaks(SendBox->toPlainText())](MsgBoxAnswer a) {
            // A Yes after the window was closed or hidden schedules nothing. The text, address and
            // delivery used are the captured copies, so the member gets what the question
            // described.
            if (a != MsgBoxAnswer::Yes || !self || !self->isVisible() || !self->engine_) return;
            self->engine_->ZorSocketSend().SendBuddyMessageToWireless(
                address, text, QString(), "Your Wireless Email Address (Time= " + delivery + ")", delivery);
            self->close();
        });
}

void frmRemindMe::btnClose_Click() { close(); }

void frmRemindMe::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmRemindMe::tmrOnTop_Timer() { makeTopmost(); }

void frmRemindMe::keyPressEvent(QKeyEvent* event) {
    // Enter in the text is a line of it; nothing sends by itself.
    if (!DialogKeys(this, event)) Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
