#pragma once
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "clsFormLogo.h"
#include "platform/Form.h"

// The server link's themed message box. It takes its mode, caption and text from the module state
// when it loads, is shown without waiting, and answers by setting one of the module's answer flags,
// which the caller polls.
class frmMsgBox : public platform::Form {
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget* parent = nullptr);
    ~frmMsgBox() override;

    QLabel* picLogo;
    QLabel* Image2;
    QLabel* lblMsg;
    QPushButton* btnOK;
    QPushButton* btnYES;
    QPushButton* btnNO;
    QTimer tmrOnTop;

    // Heights in twips for a message of the given length in characters.
    struct Sizes {
        int formHeight;
        int buttonTop;
        int labelHeight;
    };
    static Sizes SizesFor(int length);

    void Form_Load();
    void Form_Resize();
    void tmrOnTop_Timer();
    void btnOK_Click();
    void btnYES_Click();
    void btnNO_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void answer(bool& flag);
    // Closed without a button: the answer that does nothing, "No" for a question, else "OK".
    void answerClosed();

    clsFormLogo logo_;
    QString mode_;
    bool loaded_ = false;
    bool answered_ = false;
};
