/*
 * Shows a notice window with clickable rows, a logo strip and, when a web address is set, an
 * advertisement page along the bottom. The constructor makes the controls and wires the timers;
 * Form_Load must follow, since it picks the height, paints the strip, starts the one-minute timer
 * and leaves the window hidden for its opener. Showing the window starts a short one-shot timer
 * that raises it above others. A click on a row's picture or text ends in lblMsg_Click, which
 * opens the address held in links at the same index.
 */
#include "GenMsgBoxForm.h"

#include <QKeyEvent>

#include "WindowLook.h"
#include "platform/SettingsStore.h"
#include "platform/ZorHTML.h"

using platform::twips;

namespace ZorXQEN {

namespace {

constexpr int GenMsgBoxFormWidth = 7560;
constexpr int PlainHeight = 4725;
constexpr int WithAdHeight = 5730;
constexpr int OffWindow = 7800;   // left of the rows: past the right edge

}  // namespace

GenMsgBoxForm::GenMsgBoxForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      lblTitle(new QLabel("Message From Zor Central", this)),
      picClose(new ClickLabel(this)),
      adDisplay(nullptr),
      look_(engine) {
    setFixedFormSize(GenMsgBoxFormWidth, PlainHeight);
    // A notice the member did not ask for comes up without taking the keyboard from where they type.
    setAttribute(Qt::WA_ShowWithoutActivating);
    picLogo->setGeometry(0, 0, twips(350), height());
    place(lblTitle, OffWindow, 120, 4500, 375);
    // Rows are 480 twips apart, from 600 for the first to 3000 for the sixth, which keeps them
    // above the close button at 3600.
    for (int i = 0; i < Rows; ++i) {
        imgMsg[i] = new ClickLabel(this);
        place(imgMsg[i], OffWindow, 600 + 480 * i, 360, 360);
        lblMsg[i] = new ClickLabel(this);
        place(lblMsg[i], OffWindow + 480, 600 + 480 * i, 4500, 285);
        QFont underlined = lblMsg[i]->font();
        underlined.setUnderline(true);
        lblMsg[i]->setFont(underlined);
        // QLabel guesses the format by default, so text that looks like markup would be rendered
        // instead of shown as written.
        lblMsg[i]->setTextFormat(Qt::PlainText);
        connect(imgMsg[i], &ClickLabel::clicked, this, [this, i] { imgMsg_Click(i); });
        connect(lblMsg[i], &ClickLabel::clicked, this, [this, i] { lblMsg_Click(i); });
    }
    place(picClose, OffWindow, 3600, 1215, 375);
    connect(picLogo, &ClickLabel::clicked, this, &GenMsgBoxForm::picLogo_Click);
    connect(picClose, &ClickLabel::clicked, this, &GenMsgBoxForm::picClose_Click);

    tmrHasLoaded.setInterval(1000);
    connect(&tmrHasLoaded, &platform::Timer::timeout, this, &GenMsgBoxForm::tmrHasLoaded_Timer);
    tmr1MinToLoad.setSingleShot(true);
    tmr1MinToLoad.setInterval(60000);
    connect(&tmr1MinToLoad, &platform::Timer::timeout, this, &GenMsgBoxForm::tmr1MinToLoad_Timer);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &GenMsgBoxForm::tmrOnTop_Timer);
}

void GenMsgBoxForm::Form_Load() {
    setBackColor(look_.BackColor());
    // Only a web page is shown in the band; any other address counts as none.
    const QString ad = platform::settings().get("ZorXKLD", "Settings", "ZorvanAdURL").trimmed();
    const bool hasAd = platform::ZorHTML::IsLoadableURL(QUrl(ad, QUrl::StrictMode));
    setFixedFormSize(GenMsgBoxFormWidth, hasAd ? WithAdHeight : PlainHeight);
    // The strip was sized for the plain height in the constructor; it has to follow the final
    // height before it is painted.
    picLogo->resize(picLogo->width(), height());
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    if (hasAd) {
        adDisplay = new platform::ZorHTML(this);
        // The band starts at 4725 - 360 = 4365 and is 5730 - 4725 - 120 = 885 high, so it ends at
        // 5250, inside the taller window.
        place(adDisplay, 480, PlainHeight - 360, GenMsgBoxFormWidth - 720, WithAdHeight - PlainHeight - 120);
        adDisplay->show();
        adDisplay->Navigate(ad);
    }
    centreOnScreen();
    hide();   // the opener shows it
    tmrHasLoaded.start();
    tmr1MinToLoad.start();
}

void GenMsgBoxForm::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Raising waits until the window is really on screen, and is repeated each time the window is
    // shown again.
    tmrOnTop.start();
}

void GenMsgBoxForm::lblMsg_Click(int index) {
    // Picture clicks come through here too, so this one range check covers both arrays.
    if (index >= 0 && index < Rows) look_.ToURL(links[index]);
}

void GenMsgBoxForm::imgMsg_Click(int index) { lblMsg_Click(index); }
void GenMsgBoxForm::picLogo_Click() { look_.OpenSideLogoURL(); }
void GenMsgBoxForm::picClose_Click() { close(); }

void GenMsgBoxForm::tmrHasLoaded_Timer() {}

void GenMsgBoxForm::tmr1MinToLoad_Timer() {
    // Runs once, 60 seconds after loading: a window already on screen is left open, however long
    // it stays.
    if (!isVisible()) close();
}

void GenMsgBoxForm::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void GenMsgBoxForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        picClose_Click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
