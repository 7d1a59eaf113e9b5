#pragma once
#include <QLabel>
#include <QPushButton>
#include <optional>
#include <utility>
#include "platform/Timer.h"

#include "ZorSockWindows.h"
#include "clsFormLogo.h"
#include "platform/Form.h"

// The server link's themed message box. It is shown without waiting; its answer runs the functions
// given to it, once.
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
    platform::Timer tmrOnTop;

    // Heights in twips for a message of the given length in characters.
    struct Sizes {
        int formHeight;
        int buttonTop;
        int labelHeight;
    };
    static Sizes SizesFor(int length);

    // Mode "OK", "Y/N" or another (all three buttons), set before Form_Load.
    void setMessage(const QString& mode, const QString& caption, const QString& text);
    // The back colour of the box and the text colour of its carrier, taken on Form_Load in place of the
    // messenger's appearance colours (the customer-service control gives its own).
    void setCarrierColors(const QColor& back, const QColor& fore) { carrierColors_ = {back, fore}; }
    // Runs f with the answer; a box shown to several callers answers them all.
    void whenAnswered(MsgBoxAnswered f);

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
    void answer(MsgBoxAnswer a);
    // Closed without a button: the answer that does nothing, "No" for a question, else "OK".
    void answerClosed();
    void tell(MsgBoxAnswer a);

    clsFormLogo logo_;
    std::optional<std::pair<QColor, QColor>> carrierColors_;
    QString mode_, caption_, text_;
    QList<MsgBoxAnswered> handlers_;
    bool loaded_ = false;
    bool answered_ = false;
};
