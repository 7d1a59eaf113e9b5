#include "AnsweringBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <utility>

using platform::twips;

AnsweringBox::AnsweringBox(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblMsg(new QLabel(this)),
      btnOK(new QPushButton("&OK", this)),
      btnYES(new QPushButton("&YES", this)),
      btnNO(new QPushButton("&NO", this)) {
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    lblMsg->setFont(arial);
    lblMsg->setTextFormat(Qt::PlainText);   // texts from the server are shown, never interpreted
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(btnOK, &QPushButton::clicked, this, &AnsweringBox::btnOK_Click);
    connect(btnYES, &QPushButton::clicked, this, &AnsweringBox::btnYES_Click);
    connect(btnNO, &QPushButton::clicked, this, &AnsweringBox::btnNO_Click);
    // Tab goes from the answer that does something to the one that does not.
    setTabOrder(btnYES, btnNO);

    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &AnsweringBox::tmrOnTop_Timer);
}

AnsweringBox::~AnsweringBox() {
    // A box that goes away unanswered (its carrier stopped under it) must not leave its question open.
    if (loaded_ && !answered_) answerClosed();
}

AnsweringBox::Sizes AnsweringBox::SizesFor(int length) {
    const int lines = length / 28;
    const int formHeight = lines * 255 + 1485;
    return {formHeight, formHeight - 1000, (lines + 1) * 255};
}

void AnsweringBox::setQuestion(const QString& mode, const QString& caption, const QString& text) {
    mode_ = mode;
    caption_ = caption;
    text_ = text;
}

void AnsweringBox::whenAnswered(MsgBoxAnswered f) {
    if (f) handlers_.append(std::move(f));
}

void AnsweringBox::loadQuestion(int formWidth) {
    const bool ok = mode_ == "OK", yn = mode_ == "Y/N";
    btnOK->setVisible(!yn);
    btnYES->setVisible(!ok);
    btnNO->setVisible(!ok);
    (yn ? btnYES : btnOK)->setFocus();

    setWindowTitle(caption_);
    lblMsg->setText(text_);
    const Sizes sz = SizesFor(int(text_.size()));
    setFixedFormSize(formWidth, sz.formHeight);
    for (QPushButton* b : {btnOK, btnYES, btnNO}) b->move(b->x(), twips(sz.buttonTop));
    lblMsg->resize(lblMsg->width(), twips(sz.labelHeight));

    loaded_ = true;
    answered_ = false;
    tmrOnTop.start();
}

void AnsweringBox::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void AnsweringBox::btnOK_Click() { answer(MsgBoxAnswer::OK); }
void AnsweringBox::btnYES_Click() { answer(MsgBoxAnswer::Yes); }
void AnsweringBox::btnNO_Click() { answer(MsgBoxAnswer::No); }

void AnsweringBox::answer(MsgBoxAnswer a) {
    if (answered_) return;
    answered_ = true;
    close();   // first, so that a handler that asks again opens a box of its own
    tell(a);
}

void AnsweringBox::answerClosed() {
    if (answered_) return;
    answered_ = true;
    tell(mode_ == "Y/N" ? MsgBoxAnswer::No : MsgBoxAnswer::OK);
}

void AnsweringBox::tell(MsgBoxAnswer a) {
    // Taken out first: a handler may free this box.
    const QList<MsgBoxAnswered> handlers = std::exchange(handlers_, {});
    for (const MsgBoxAnswered& f : handlers) f(a);
}

void AnsweringBox::closeEvent(QCloseEvent* event) {
    tmrOnTop.stop();
    event->accept();
    if (loaded_ && !answered_) answerClosed();
}

void AnsweringBox::keyPressEvent(QKeyEvent* event) {
    // Escape answers as closing the box does; Enter presses the focused button, else the default one.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->isVisible()) focused->click();
        else (mode_ == "Y/N" ? btnYES : btnOK)->click();
        return;
    }
    Form::keyPressEvent(event);
}
