#pragma once
#include <QLabel>
#include <QPixmap>

#include "BusyForm.h"
#include "platform/Timer.h"

// "Looking for Server": shown while the link asks the local network for its server; a counter and a
// two-picture animation show that it is still at work.
class frmLooking : public BusyForm {
    Q_OBJECT
public:
    explicit frmLooking(QWidget* parent = nullptr);

    // Set while the window is loaded.
    static bool Shown;

    QLabel* imgAnimate;
    QLabel* Label1;
    QLabel* lblCount;
    QPixmap picFrame1, picFrame2;   // the two pictures the animation alternates between
    platform::Timer tmrAnimate;
    platform::Timer Timer1;

    void Form_Load();
    void Form_Unload() override;
    void tmrAnimate_Timer();
    void Timer1_Timer();

private:
    int counter_ = 0;
};
