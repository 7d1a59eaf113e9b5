#pragma once
#include <QLabel>
#include <QPushButton>

#include "ZorSockWindows.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace ZorXQEN {

// The engine's themed message box. Every question has a box of its own, shown without waiting; the
// box's answer runs the function given with the question, once.
class frmMsgBox : public platform::Form {
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget* parent = nullptr);
    ~frmMsgBox() override;

    QLabel* picLogo;
    QLabel* Image1;
    QLabel* lblMsg;
    QPushButton* btnOK;
    QPushButton* btnYES;
    QPushButton* btnNO;
    platform::Timer tmrOnTop;

    // The question, set before Form_Load: mode "OK" or "Y/N", the caption, the text and what runs
    // with the answer (may be empty).
    void setMessage(const QString& mode, const QString& caption, const QString& text, MsgBoxAnswered answered);
    QString mode() const { return mode_; }

    void Form_Load();
    void Form_Resize();
    void tmrOnTop_Timer();
    void btnOK_Click();
    void btnYES_Click();
    void btnNO_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(MsgBoxAnswer a);
    // Closed without a button: No to a question, else OK.
    void answerClosed();
    void tell(MsgBoxAnswer a);

    QString mode_, caption_, text_;
    MsgBoxAnswered answered_;
    quint32 stripColor_ = 0x800000;
    bool loaded_ = false;
    bool done_ = false;
};

}  // namespace ZorXQEN
