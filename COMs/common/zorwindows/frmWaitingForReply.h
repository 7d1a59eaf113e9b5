#pragma once
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <optional>
#include <utility>

#include "BusyForm.h"
#include "platform/Timer.h"

// "Waiting for Reply from Server": shown while a line waits for the server's answer; its carrier closes it
// when the answer arrives, or the user does. Each carrier keeps its own shown flag, which the window sets
// while it is loaded; the customer-service control gives it its colours, the admin link control does not.
class frmWaitingForReply : public BusyForm {
    Q_OBJECT
public:
    explicit frmWaitingForReply(bool& shownFlag, QWidget* parent = nullptr);

    QLabel* Label1;             // "Waiting for Reply from Server ..."
    QLabel* Label2;             // "One Moment Please"
    QLabel* img;
    QPixmap I1, I2;             // the two pictures img alternates between
    platform::Timer Timer1;

    // The carrier's back and fore colours, applied on every load; without them the design colours stay.
    void setCarrierColors(const QColor& back, const QColor& fore);

    void Form_Load();
    void Timer1_Timer();

    // Whether img shows the second picture.
    bool showsI2() const { return shownPicture() == 1; }

private:
    std::optional<std::pair<QColor, QColor>> colors_;
};
