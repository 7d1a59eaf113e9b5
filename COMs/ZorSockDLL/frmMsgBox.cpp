#include "frmMsgBox.h"

#include "ZorSockWindows.h"

#include <QCloseEvent>
#include <QPixmap>

#include "modZorSock.h"
#include "platform/SettingsStore.h"

using platform::twips;

namespace {

constexpr int FormWidth = 5280;
constexpr int LogoWidth = 350;

}  // namespace

frmMsgBox::frmMsgBox(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      picLogo(new QLabel(this)),
      Image2(new QLabel(this)),
      lblMsg(new QLabel(this)),
      btnOK(new QPushButton("&OK", this)),
      btnYES(new QPushButton("&YES", this)),
      btnNO(new QPushButton("&NO", this)) {
    setFixedFormSize(FormWidth, 1110);

    picLogo->setGeometry(0, 0, twips(LogoWidth), height());
    picLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picLogo->setAutoFillBackground(true);
    QPalette navy = picLogo->palette();
    navy.setColor(QPalette::Window, platform::oleColor(0x800000));
    picLogo->setPalette(navy);
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    QFont arialBold = arial;
    arialBold.setBold(true);
    picLogo->setFont(arialBold);

    place(Image2, 420, 120, 480, 480);
    Image2->setScaledContents(true);

    place(lblMsg, 1020, 120, 4095, 255);
    lblMsg->setFont(arial);
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    place(btnOK, 3720, 480, 1455, 555);
    place(btnYES, 3720, 480, 1455, 555);
    place(btnNO, 2160, 480, 1455, 555);
    connect(btnOK, &QPushButton::clicked, this, &frmMsgBox::btnOK_Click);
    connect(btnYES, &QPushButton::clicked, this, &frmMsgBox::btnYES_Click);
    connect(btnNO, &QPushButton::clicked, this, &frmMsgBox::btnNO_Click);

    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmMsgBox::tmrOnTop_Timer);
}

frmMsgBox::~frmMsgBox() {
    // A box that goes away unanswered must not leave its caller waiting.
    if (loaded_ && !answered_) answerClosed();
}

frmMsgBox::Sizes frmMsgBox::SizesFor(int length) {
    const int lines = length / 28;
    const int formHeight = lines * 255 + 1485;
    return {formHeight, formHeight - 1000, (lines + 1) * 255};
}

void frmMsgBox::setMessage(const QString& mode, const QString& caption, const QString& text) {
    mode_ = mode;
    caption_ = caption;
    text_ = text;
}

void frmMsgBox::whenAnswered(MsgBoxAnswered f) {
    if (f) handlers_.append(std::move(f));
}

void frmMsgBox::Form_Load() {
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

    const bool ok = mode_ == "OK", yn = mode_ == "Y/N";
    btnOK->setVisible(!yn);
    btnYES->setVisible(!ok);
    btnNO->setVisible(!ok);

    setWindowTitle(caption_);
    lblMsg->setText(text_);
    const Sizes sz = SizesFor(int(text_.size()));
    setFixedFormSize(FormWidth, sz.formHeight);
    for (QPushButton* b : {btnOK, btnYES, btnNO}) b->move(b->x(), twips(sz.buttonTop));
    lblMsg->resize(lblMsg->width(), twips(sz.labelHeight));
    Form_Resize();
    centreOnScreen();

    loaded_ = true;
    answered_ = false;
    tmrOnTop.start();
}

void frmMsgBox::Form_Resize() {
    picLogo->resize(picLogo->width(), height());
    // Painted again at the new height, so the strip always fills the box.
    logo_.Draw();
}

void frmMsgBox::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (loaded_) Form_Resize();
}

void frmMsgBox::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmMsgBox::btnOK_Click() { answer(MsgBoxAnswer::OK); }
void frmMsgBox::btnYES_Click() { answer(MsgBoxAnswer::Yes); }
void frmMsgBox::btnNO_Click() { answer(MsgBoxAnswer::No); }

void frmMsgBox::answer(MsgBoxAnswer a) {
    if (answered_) return;
    answered_ = true;
    close();   // first, so that a handler that asks again opens a box of its own
    tell(a);
}

void frmMsgBox::answerClosed() {
    if (answered_) return;
    answered_ = true;
    tell(mode_ == "Y/N" ? MsgBoxAnswer::No : MsgBoxAnswer::OK);
}

void frmMsgBox::tell(MsgBoxAnswer a) {
    // Taken out first: a handler may free this box.
    const QList<MsgBoxAnswered> handlers = std::exchange(handlers_, {});
    for (const MsgBoxAnswered& f : handlers) f(a);
}

void frmMsgBox::closeEvent(QCloseEvent* event) {
    tmrOnTop.stop();
    if (loaded_ && !answered_) answerClosed();
    event->accept();
}
