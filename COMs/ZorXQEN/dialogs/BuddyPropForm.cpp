/*
 * Edits the settings of one contact on a working copy held in the window's own members.
 * SetPropForm fills the copy and the tick boxes from the engine's list, and the tick handlers, the
 * answer box and the sound dialogs then change only the copy. OKMatchBtn_Click passes the whole
 * copy to the engine in one call, under the key that SetPropForm stored, so without a successful
 * SetPropForm it does nothing but close. Form_Load and SetMyColor see to looks and size alone and
 * may run after the settings are in place.
 */
#include "BuddyPropForm.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "BuddyRecord.h"
#include "DialogKeys.h"
#include "ZorEngine.h"
#include "platform/FileOpenDialog.h"
#include "platform/InputBox.h"
#include "platform/UserFolders.h"

namespace ZorXQEN {

namespace {
constexpr int BuddyPropFormWidth = 2040;
constexpr int BuddyPropFormHeight = 3765;
constexpr int StripWidth = 240;
// The frame runs from 300 to 1890 (300 + 1590), clear of the 240 wide strip and 150 short of the
// form's right edge at 2040.
constexpr int BuddyPropFrameLeft = 300;
constexpr int FrameWidth2 = 1590;
// Counted from the frame's left edge: 1050 plus the button's width of 480 ends at 1530, the same
// right edge as a heading (60 + 1470).
constexpr int ButtonLeft = 1050;

QLabel* heading(const QString& text, QWidget* parent, int top) {
    auto* l = new QLabel(text, parent);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    platform::Form::place(l, 60, top, 1470, 255);
    return l;
}

// Takes the top of the control it stands beside and sits 30 higher, because it is taller than a
// tick box: for Ignore at 330 the button covers 300 to 600, the box 330 to 585.
QPushButton* smallButton(const QString& text, QWidget* parent, int top) {
    auto* b = new QPushButton(text, parent);
    platform::Form::place(b, ButtonLeft, top - 30, 480, 300);
    return b;
}

// Case does not matter, and whatever is not "TRUE", an empty field included, counts as false. OK
// hands such a field back as "FALSE".
bool fieldIsTrue(const QString& field) { return field.toUpper() == u"TRUE"; }
QString fieldTrueFalse(bool value) { return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }
}  // namespace

BuddyPropForm::BuddyPropForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine),
      look_(engine) {
    picLogo = new ClickLabel(this);
    // Made before the tick boxes, since tick() uses Frame2 as the parent of what it creates.
    Frame2 = new QFrame(this);
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setAutoFillBackground(true);
    place(Frame2, BuddyPropFrameLeft, 60, FrameWidth2, 2700);

    Label1 = heading("Messages", Frame2, 60);
    IgnoreCheck = tick("Ignore", 330, 700, 255);
    IgnoreBtn = smallButton("Msg", Frame2, 330);
    PopUpCheck = tick("Pop Up Incoming Messages", 660, 1230, 630);
    PlayMsgSoundCheck = tick("Play Sound", 1320, 700, 420);
    PlayMsgSoundBtn = smallButton("Snd", Frame2, 1320);
    auto* separator = new QFrame(Frame2);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    place(separator, 60, 1770, 1470, 30);
    Label2 = heading("Log-On", Frame2, 1830);
    // Its sound button stands by the heading: the caption needs the frame's width.
    PlayLogonBtn = smallButton("Snd", Frame2, 1860);
    PlayLogOnSoundCheck = tick("Play Sound When Log-On", 2190, 1230, 420);
    // The button's picture is its caption here: it is the window's default button.
    OKMatchBtn = new QPushButton("&OK", this);
    OKMatchBtn->setDefault(true);
    place(OKMatchBtn, 600, 2880, 1000, 360);

    // Each call puts its second control right after its first, so the chain holds only when built
    // from front to back. A new control has to be linked in at its place.
    setTabOrder(IgnoreCheck, IgnoreBtn);
    setTabOrder(IgnoreBtn, PopUpCheck);
    setTabOrder(PopUpCheck, PlayMsgSoundCheck);
    setTabOrder(PlayMsgSoundCheck, PlayMsgSoundBtn);
    setTabOrder(PlayMsgSoundBtn, PlayLogonBtn);
    setTabOrder(PlayLogonBtn, PlayLogOnSoundCheck);
    setTabOrder(PlayLogOnSoundCheck, OKMatchBtn);

    connect(picLogo, &ClickLabel::clicked, this, &BuddyPropForm::picLogo_Click);
    // The tick boxes are connected by clicked, not toggled: setChecked in SetPropForm then changes
    // the ticks without running these handlers.
    connect(IgnoreCheck, &QCheckBox::clicked, this, &BuddyPropForm::IgnoreCheck_Click);
    connect(PopUpCheck, &QCheckBox::clicked, this, &BuddyPropForm::PopUpCheck_Click);
    connect(PlayMsgSoundCheck, &QCheckBox::clicked, this, &BuddyPropForm::PlayMsgSoundCheck_Click);
    connect(PlayLogOnSoundCheck, &QCheckBox::clicked, this, &BuddyPropForm::PlayLogOnSoundCheck_Click);
    connect(IgnoreBtn, &QPushButton::clicked, this, &BuddyPropForm::IgnoreBtn_Click);
    connect(PlayMsgSoundBtn, &QPushButton::clicked, this, &BuddyPropForm::PlayMsgSoundBtn_Click);
    connect(PlayLogonBtn, &QPushButton::clicked, this, &BuddyPropForm::PlayLogonBtn_Click);
    connect(OKMatchBtn, &QPushButton::clicked, this, &BuddyPropForm::OKMatchBtn_Click);
}

// The caption is a label of its own because a QCheckBox does not wrap its text. The accessible
// name gives the captionless box back its name for screen readers.
QCheckBox* BuddyPropForm::tick(const QString& caption, int top, int captionWidth, int captionHeight) {
    auto* box = new QCheckBox(Frame2);
    box->setAccessibleName(caption);
    place(box, 60, top, 240, 255);
    auto* text = new ClickLabel(Frame2);
    text->setText(caption);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(text, 300, top + 15, captionWidth, captionHeight);
    // click() acts like the mouse: it toggles the box and emits clicked, so the handler updates
    // the working copy. setChecked would move the tick alone.
    connect(text, &ClickLabel::clicked, box, &QCheckBox::click);
    return box;
}

void BuddyPropForm::Form_Load() {
    SetMyColor();
    setFixedFormSize(BuddyPropFormWidth, BuddyPropFormHeight);
    place(picLogo, 0, 0, StripWidth, BuddyPropFormHeight);
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    look_.Place(this, "MID");
}

void BuddyPropForm::SetMyColor() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    QPalette p = Frame2->palette();
    p.setColor(QPalette::Window, back);
    Frame2->setPalette(p);
    // The search finds the headings and the tick captions alike, as ClickLabel is a QLabel. It
    // reaches only labels that exist when it runs.
    for (QLabel* l : Frame2->findChildren<QLabel*>()) setForeColor(l, fore);
}

// Looks the contact up before changing anything, so on false the window still holds the contact it
// showed before.
bool BuddyPropForm::SetPropForm(const QString& email) {
    if (!engine_) return false;
    // The record as it stands now: a change made a moment ago and not yet saved is what the member sees.
    const ContactList& list = engine_->contacts();
    const int row = list.rowOfKey(email, Qt::CaseInsensitive);
    if (row < 0) return false;
    const BuddyRecord& r = list.at(row).record;
    // Takes the list's own spelling of the address, which may differ in case from the one asked
    // for. OK later names the contact by this key.
    email_ = list.at(row).key;
    setWindowTitle("Properties for " + email_);
    ignore_ = fieldIsTrue(r(BuddyRecord::Ignore));
    popUp_ = fieldIsTrue(r(BuddyRecord::POPUp));
    msgSound_ = fieldIsTrue(r(BuddyRecord::PlayMsgSound));
    logOnSound_ = fieldIsTrue(r(BuddyRecord::PlayLogOnSound));
    ignoreMsg_ = r(BuddyRecord::IgnoreMsg);
    msgSoundFile_ = r(BuddyRecord::MsgSoundFile);
    logOnSoundFile_ = r(BuddyRecord::LogOnSound);
    IgnoreCheck->setChecked(ignore_);
    PopUpCheck->setChecked(popUp_);
    PlayMsgSoundCheck->setChecked(msgSound_);
    PlayLogOnSoundCheck->setChecked(logOnSound_);
    return true;
}

void BuddyPropForm::IgnoreCheck_Click() { ignore_ = IgnoreCheck->isChecked(); }
void BuddyPropForm::PopUpCheck_Click() { popUp_ = PopUpCheck->isChecked(); }
void BuddyPropForm::PlayMsgSoundCheck_Click() { msgSound_ = PlayMsgSoundCheck->isChecked(); }
void BuddyPropForm::PlayLogOnSoundCheck_Click() { logOnSound_ = PlayLogOnSoundCheck->isChecked(); }

void BuddyPropForm::IgnoreBtn_Click() {
    // Beside the window, or on its left when the box would run off the screen.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int screenWidth = s ? s->geometry().width() : 0;
    // The box goes 2200 twips right of the window's left edge, or 6200 left of it when the
    // window's right edge plus 4000 passes the screen width less 1000. With no screen the width is
    // 0.
    const int left = x() + width() + platform::twips(4000) > screenWidth - platform::twips(1000)
                         ? x() - platform::twips(6200)
                         : x() + platform::twips(2200);
    platform::InputBox({"Enter Automatic Ignore Message for " + email_, "Auto Ignore Message", ignoreMsg_, false},
                       [self = QPointer<BuddyPropForm>(this)](bool accepted, const QString& text) {
                           // The answer may come after the window has been deleted, hence the
                           // guarded pointer. A cancel keeps the old text, while an accepted empty
                           // text clears it.
                           if (self && accepted) self->ignoreMsg_ = text;
                       },
                       this, QPoint(left, y()));
}

// The member pointer lets both sound buttons share this code: it names the field that is read now
// and written when the dialog answers.
void BuddyPropForm::chooseSound(QString BuddyPropForm::*file) {
    // The dialog starts at the sound in use; a plain name is one of the program folder's.
    const QString current = this->*file;
    // absoluteFilePath puts the program folder before a relative name and returns an absolute path
    // as it is, so a file picked earlier from elsewhere is found again.
    const QString start = current.isEmpty() ? platform::programFolder()
                                            : QDir(platform::programFolder()).absoluteFilePath(current);
    platform::FileOpenDialog(this, "Open", start, "WAV Files (*.wav)",
                             [self = QPointer<BuddyPropForm>(this), file](const QString& path) {
                                 if (self && !path.isEmpty()) self->*file = path;
                             });
}

void BuddyPropForm::PlayMsgSoundBtn_Click() { chooseSound(&BuddyPropForm::msgSoundFile_); }
void BuddyPropForm::PlayLogonBtn_Click() { chooseSound(&BuddyPropForm::logOnSoundFile_); }

// Ticks are turned back into the TRUE and FALSE text that fieldIsTrue reads.
void BuddyPropForm::OKMatchBtn_Click() {
    if (engine_ && !email_.isEmpty())
        engine_->SetBuddyProperties(email_, fieldTrueFalse(ignore_), ignoreMsg_, fieldTrueFalse(popUp_),
                                    fieldTrueFalse(msgSound_), msgSoundFile_, fieldTrueFalse(logOnSound_),
                                    logOnSoundFile_, QString(), QString(), QString(), QString(), QString());
    // The window is set to delete itself on closing when DesktopXQENWindows makes it, so nothing
    // may use its members after this call.
    close();
}

void BuddyPropForm::picLogo_Click() { look_.OpenSideLogoURL(); }

// The accept key goes through the button's click, so it takes the same route as the mouse. Keys
// that DialogKeys does not take go on to the base form.
void BuddyPropForm::keyPressEvent(QKeyEvent* event) {
    if (!DialogKeys(this, event, [this] { OKMatchBtn->click(); })) Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
