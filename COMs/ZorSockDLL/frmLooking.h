#pragma once
#include <QLabel>
#include <QPixmap>
#include "platform/Timer.h"

#include "platform/Form.h"

// "Looking for Server": shown while the link asks the local network for its server; a counter and a
// two-picture animation show that it is still at work.
class frmLooking : public platform::Form {
    Q_OBJECT
public:
    explicit frmLooking(QWidget* parent = nullptr);
    ~frmLooking() override;

    // Set while the window is loaded.
    static bool Shown;

    QLabel* imgAnimate;
    QLabel* Label1;
    QLabel* lblCount;
    QPixmap picFrame1, picFrame2;   // the two pictures the animation alternates between
    platform::Timer tmrAnimate;
    platform::Timer Timer1;

    void Form_Load();
    void Form_Unload();
    void tmrAnimate_Timer();
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int counter_ = 0;
    bool secondFrame_ = false;
    bool loaded_ = false;
};
