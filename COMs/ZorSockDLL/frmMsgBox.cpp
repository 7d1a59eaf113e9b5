/*
 * Shows a question box with a picture and a coloured strip down its left side. setMessage hands
 * the question to the AnsweringBox base; Form_Load then chooses the colours, prepares the strip
 * and has the base load the question at the fixed width. The strip is redrawn whenever the loaded
 * box changes height.
 */
#include "frmMsgBox.h"

#include <QPixmap>

#include "ZorSockWindows.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"

using platform::twips;

namespace {

constexpr int FormWidth = 5280;
constexpr int LogoWidth = 350;

}  // namespace

frmMsgBox::frmMsgBox(QWidget* parent) : AnsweringBox(parent), picLogo(new QLabel(this)), Image2(new QLabel(this)) {
    setFixedFormSize(FormWidth, 1110);

    // setGeometry counts in pixels, so the width is converted from twips.
    picLogo->setGeometry(0, 0, twips(LogoWidth), height());
    picLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picLogo->setAutoFillBackground(true);
    QPalette navy = picLogo->palette();
    navy.setColor(QPalette::Window, platform::oleColor(0x800000));
    picLogo->setPalette(navy);
    QFont arialBold("Arial");
    arialBold.setPointSizeF(9.75);
    arialBold.setBold(true);
    picLogo->setFont(arialBold);

    place(Image2, 420, 120, 480, 480);
    Image2->setScaledContents(true);

    place(lblMsg, 1020, 120, 4095, 255);
    // OK and Yes share one place, so they must not be visible together.
    place(btnOK, 3720, 480, 1455, 555);
    place(btnYES, 3720, 480, 1455, 555);
    place(btnNO, 2160, 480, 1455, 555);
}

void frmMsgBox::setMessage(const QString& mode, const QString& caption, const QString& text) {
    setQuestion(mode, caption, text);
}

void frmMsgBox::Form_Load() {
    // Carrier colours, when set, replace the settings: first the background, then the text.
    if (carrierColors_) {
        setBackColor(carrierColors_->first);
        setForeColor(lblMsg, carrierColors_->second);
    } else {
        setBackColor(AppearanceColor("BackColor", "0"));
        setForeColor(lblMsg, AppearanceColor("CaptionForeColor", "255"));
    }

    // A missing picture leaves the place empty.
    Image2->setPixmap(QPixmap(modZorSock::GetSetting("AppPath") + "32x32.ico"));

    // The strip runs from the "EndColor" setting at the bottom to "StartColor" at the top.
    logo_.setStartColor(platform::colorNumber(modZorSock::GetSetting("EndColor", "&HFF0000")));
    logo_.setEndColor(platform::colorNumber(modZorSock::GetSetting("StartColor", "&H800000")));
    logo_.setDrawingObject(picLogo);
    logo_.setCaption(QString());
    logo_.Draw();

    loadQuestion(FormWidth);
    // Called directly so that the strip matches the height left by loadQuestion, even if no resize
    // event has arrived.
    Form_Resize();
    centreOnScreen();
}

void frmMsgBox::Form_Resize() {
    picLogo->resize(picLogo->width(), height());
    // Painted again at the new height, so the strip always fills the box.
    logo_.Draw();
}

void frmMsgBox::resizeEvent(QResizeEvent* event) {
    AnsweringBox::resizeEvent(event);
    // Earlier resizes are passed over because logo_ gets its drawing object only in Form_Load.
    if (loaded()) Form_Resize();
}
