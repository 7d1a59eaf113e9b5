#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "ZorXQENWindows.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// Shows one received message, wireless message or system message with its sender and link, and offers Reply
// and Forward, which hand over to the message window.
class IncomingMsgForm : public platform::Form {
    Q_OBJECT
public:
    explicit IncomingMsgForm(ZorEngine* engine, QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* NameBox;
    ClickLabel* EmailBox;
    QLabel* DateBox;
    QLabel* TimeBox;
    QLabel* Label1_5;
    QPlainTextEdit* IncomingBox;
    QLabel* URLCaption;
    ClickLabel* URLBox;
    QPushButton* SendBtn;
    QPushButton* CancelBtn;
    QPushButton* ForwardBtn;
    QLabel* lblIfYouReply;
    QLabel* imgPhone;
    QString ReplyToWirelessAddressBox;   // empty: not a wireless message
    ClickLabel* picLogo;
    platform::Timer tmrOnTop;            // 200 ms, once

    void Fill(const ZorXQENWindows::IncomingMsgFill& fill);
    void Form_Load();
    void SetMyColor();
    void SendBtn_Click();
    void ForwardBtn_Click();
    void CancelBtn_Click();
    void EmailBox_Click();
    void URLBox_Click();
    void picLogo_Click();
    void tmrOnTop_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ZorXQENWindows::MsgFormFill replyFill() const;

    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
