#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <functional>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "ZorXQENWindows.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// The window in which the member writes messages: the standard layout (one message and a link to one
// recipient, to several ticked contacts or to a wireless device) or the conversation layout (the running
// conversation and a line to type in). It keeps its own sends until their outcome: a success of every send
// closes the standard layout; a failed direct send goes once more through the server with what was typed.
class MsgForm : public platform::Form {
    Q_OBJECT
public:
    explicit MsgForm(ZorEngine* engine, QWidget* parent = nullptr);
    ~MsgForm() override;

    // Standard layout
    QFrame* frameStandard;
    QGroupBox* Frame1;
    QLineEdit* NameBox;
    QLineEdit* EmailBox;
    QLabel* Label1_1;
    QLabel* Label1_2;
    QLabel* lblTypeMsg;
    QLabel* URLCaption;
    QLineEdit* URLBox;
    QPlainTextEdit* SendBox;
    QPushButton* CancelBtn;
    QPushButton* SendBtn;
    QPushButton* OtherBtn;
    QPushButton* btnOptions;
    QPushButton* btnChat;
    QGroupBox* Frame2;
    QListWidget* OtherListBox;
    QFrame* SendFrame;
    QLabel* SendCaption;
    QLabel* SendArrow;
    // Conversation layout
    QFrame* frameMulti;
    QTextEdit* txtDialog;
    QPlainTextEdit* txtSend;
    QPushButton* btnMSend;
    QCheckBox* lblSendInstructions;
    QCheckBox* chkSound;
    QFrame* picControls;
    QPushButton* btnPhone;
    QPushButton* btnFileTrans;
    QPushButton* btnEmail;
    QPushButton* btnPrint;
    ClickLabel* lblWho;
    QPushButton* btnPushWebPage;
    // Never shown: what a send uses.
    QString NameBoxHold, EmailBoxHold, WirelessEmailBoxHOLD;
    QCheckBox* chkSendToWireless;
    QPushButton* btnVoiceInvite;
    ClickLabel* picLogo;

    platform::Timer tmrOnTop;   // 250 ms, once
    platform::Timer DogTimer;   // 220 ms
    platform::Timer tmrBlue;    // 500 ms
    platform::Timer Timer3;     // mPause

    int Slot() const { return slot_; }
    bool Standard() const { return standard_; }
    // Fills the window for its recipient (its slot says the layout).
    void Fill(const ZorXQENWindows::MsgFormFill& fill);

    void Form_Load();
    void SetWindow(bool Standard);
    void PostToDialog(const QString& Text, const QString& Nick, int R = 0, int G = 0, int B = 0);
    // Runs `then` after WaitTime ms of clock time, unless the window is gone first.
    void mPause(int WaitTime, std::function<void()> then);

    void SendBtn_Click();
    void btnMSend_Click();
    void CancelBtn_Click();
    void OtherBtn_Click();
    void DogTimer_Timer();
    void tmrBlue_Timer();
    void tmrOnTop_Timer();
    void lblSendInstructions_Click();
    void lblWho_Click();
    void btnEmail_Click();
    void btnPrint_Click();
    void btnFileTrans_Click();
    void btnPhone_Click();
    void btnPushWebPage_Click();
    void btnOptions_Click();
    void btnChat_Click();
    void btnVoiceInvite_Click();
    void picLogo_Click();
    void NameBox_Change();

    // Sends of this window still waiting for their outcome.
    int PendingSends() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetMyColor();
    void startSending(const QString& address);
    void sendNextTicked(int index);
    void sendEnded(bool delivered);
    QStringList tickedAddresses() const;
    QString link() const;

    QPointer<ZorEngine> engine_;
    WindowLook look_;
    int slot_ = 0;
    bool standard_ = true;
    bool closing_ = false;
    int blueTicks_ = 0;
    QString forwardText_;   // a forwarded message's text, kept over the load
    int expected_ = 0;    // sends of the current Send that must succeed before the window closes
    int delivered_ = 0;
    quint64 sendRun_ = 0; // each Send counts up; a pause of an earlier one ends without sending
};

}  // namespace ZorXQEN
