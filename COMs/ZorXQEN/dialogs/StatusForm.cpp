/*
 * Shows the stored away or do-not-disturb text for editing and saves it when the button, Enter or
 * the countdown accepts it. Form_Load and OKMatchBtn_Click each compare the window's caption to
 * choose between the two messages, so the opener must set the caption before Form_Load and leave
 * it alone while the window is open. Any caption other than AwayCaption counts as do-not-disturb.
 */
#include "StatusForm.h"

#include <QKeyEvent>

#include "ZorEngine.h"
#include "WindowLook.h"
#include "platform/SettingsStore.h"

using platform::twips;

namespace ZorXQEN {

StatusForm::StatusForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      picReason(new QLabel(this)),
      ReasonBox(new QPlainTextEdit(this)),
      OKMatchBtn(new QPushButton("5", this)),
      look_(engine), engine_(engine) {
    setFixedFormSize(3330, 720);
    // The strip copies the window's height, so the window's size has to be fixed first.
    picLogo->setGeometry(0, 0, twips(180), height());
    place(picReason, 240, 60, 240, 240);
    picReason->setScaledContents(true);
    place(ReasonBox, 540, 15, 2160, 360);
    ReasonBox->setTabChangesFocus(true);
    place(OKMatchBtn, 2760, 15, 435, 360);
    // The countdown runs until the member goes into the box, so the box never takes the focus by itself.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ReasonBox->setFocusPolicy(Qt::ClickFocus);
    // A child's focus events go to the child and not to the window, so the filter is how the
    // window learns that the box was entered.
    ReasonBox->installEventFilter(this);
    setFocusProxy(OKMatchBtn);

    connect(picLogo, &ClickLabel::clicked, this, &StatusForm::picLogo_Click);
    connect(OKMatchBtn, &QPushButton::clicked, this, &StatusForm::OKMatchBtn_Click);
    Timer1.setInterval(1000);
    connect(&Timer1, &platform::Timer::timeout, this, &StatusForm::Timer1_Timer);
}

void StatusForm::Form_Load() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    QPalette box = ReasonBox->palette();
    box.setColor(QPalette::Base, back);
    box.setColor(QPalette::Text, fore);
    ReasonBox->setPalette(box);
    QPalette grey = OKMatchBtn->palette();
    grey.setColor(QPalette::Button, platform::oleColor(WindowLook::ButtonGrey));
    OKMatchBtn->setPalette(grey);

    const quint32 start = look_.ReadStartColor();
    WindowLook::PaintStrip(picLogo, start);
    // The count starts afresh on each load, whatever an earlier run left in it.
    countdown_ = 5;
    OKMatchBtn->setText(QString::number(countdown_));
    if (engine_) ReasonBox->setPlainText(windowTitle() == AwayCaption ? engine_->settings().AwayMsg
                                                                      : engine_->settings().DNDMsg);
    look_.Place(this, "BOT");
    Timer1.start();
}

// From 5 the button shows 4, 3, 2, 1 and 0 on successive ticks, and the fifth tick accepts the
// text.
void StatusForm::Timer1_Timer() {
    --countdown_;
    OKMatchBtn->setText(QString::number(countdown_));
    if (countdown_ <= 0) OKMatchBtn_Click();
}

void StatusForm::ReasonBox_GotFocus() {
    Timer1.stop();   // typing a reason has no deadline
    OKMatchBtn->setText(QString());
    ReasonBox->selectAll();
}

void StatusForm::Form_Click() { OKMatchBtn->setText(QString()); }

void StatusForm::OKMatchBtn_Click() {
    // Stopped first, so that no later tick can accept a second time.
    Timer1.stop();
    const bool away = windowTitle() == AwayCaption;
    const QString text = ReasonBox->toPlainText();
    // Both settings have the same type, so the conditional yields the chosen setting itself and
    // the assignment changes it in place. The store below is written even when there is no engine.
    if (engine_) (away ? engine_->settings().AwayMsg : engine_->settings().DNDMsg) = text;
    platform::settings().save("ZorXKLD", "Settings", away ? "AwayMsg" : "DNDMsg", text);
    close();
}

void StatusForm::picLogo_Click() { look_.OpenSideLogoURL(); }

bool StatusForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ReasonBox && event->type() == QEvent::FocusIn) ReasonBox_GotFocus();
    return Form::eventFilter(watched, event);
}

void StatusForm::mousePressEvent(QMouseEvent* event) {
    Form_Click();
    Form::mousePressEvent(event);
}

// Only keys that the focused control leaves unused arrive here, so Enter inside the reason box
// starts a new line and accepts nothing.
void StatusForm::keyPressEvent(QKeyEvent* event) {
    // Enter accepts the reason shown; Escape closes without keeping it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OKMatchBtn_Click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Closing alone does not stop the timer, and a countdown that ran out afterwards would
        // save the text Escape was meant to drop.
        Timer1.stop();
        close();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
