#pragma once
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVector>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "ZorXQENWindows.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// "Add To Your Contact List ?": one window for the whole authorisation exchange, one panel shown at a time:
// 1 a request to accept or decline, 2 the member's own request to add someone, 3 a denial, 4 an acceptance.
// Filled again while open, the last fill showing.
class AuthReqForm : public platform::Form {
    Q_OBJECT
public:
    explicit AuthReqForm(ZorEngine* engine, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QVector<QFrame*> Panel;   // 0..4; 0 is an empty spare
    // Panel 1.
    QLabel* NameBox;
    QLabel* EmailBox;
    QPlainTextEdit* ReasonBox;
    QPushButton* AcceptBtn;
    QPushButton* DeclineBtn;
    QPushButton* Command3;    // "Get Profile"
    // Panel 2.
    QLabel* AddNameBox;
    QLabel* AddEmailBox;
    QPlainTextEdit* AddReasonBox;
    QPushButton* SubmitBtn;
    // Panel 3 (index 1 of the date and time boxes) and panel 4 (index 0).
    QLabel* Label5;           // name
    QLabel* Label4;           // e-mail
    QPlainTextEdit* Text1;
    QPushButton* Command1;
    QLabel* Label6;           // name
    QLabel* Label7;           // e-mail
    QPlainTextEdit* Text2;
    QPushButton* Command2;
    QVector<QLabel*> DateBox;
    QVector<QLabel*> TimeBox;
    // The other person's names for the buttons, out of sight.
    QLabel* FirstNameBox;
    QLabel* LastNameBox;
    QLabel* NickNameBox;
    platform::Timer tmrOnTop;   // 250 ms, once

    void Form_Load();
    void SetMyColor();
    // Shows one panel (1..4) and moves the others out of view.
    void ShowPanel(int index);
    void Fill(const ZorXQENWindows::AuthReqFill& fill);
    int ShownPanel() const { return shown_; }

    void tmrOnTop_Timer();
    void picLogo_Click();
    void AcceptBtn_Click();
    void DeclineBtn_Click();
    void Command3_Click();
    void SubmitBtn_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFrame* makePanel(const QString& heading);

    QPointer<ZorEngine> engine_;
    WindowLook look_;
    int shown_ = 0;
};

}  // namespace ZorXQEN
