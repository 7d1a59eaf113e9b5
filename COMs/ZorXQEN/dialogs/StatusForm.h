#pragma once
#include <QPointer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// Asks for the away or do-not-disturb reason; accepts the text shown after five seconds unless the
// member goes into the reason box. The caption ("Set Away Message" or "Set DND Message") says which.
class StatusForm : public platform::Form {
    Q_OBJECT
public:
    static constexpr const char* AwayCaption = "Set Away Message";
    static constexpr const char* DNDCaption = "Set DND Message";

    // The engine whose look and settings the window takes; a window without one has the defaults.
    explicit StatusForm(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* picReason;          // the engine's away or do-not-disturb picture, set by the opener
    QPlainTextEdit* ReasonBox;
    QPushButton* OKMatchBtn;
    platform::Timer Timer1;     // one second, on the platform clock

    int countdown() const { return countdown_; }

    void Form_Load();
    void Form_Click();
    void Timer1_Timer();
    void ReasonBox_GotFocus();
    void OKMatchBtn_Click();
    void picLogo_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowLook look_;
    QPointer<ZorEngine> engine_;
    int countdown_ = 5;
};

}  // namespace ZorXQEN
