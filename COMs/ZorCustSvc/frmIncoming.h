#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ZorCSWindows.h"
#include "platform/Form.h"
#include "platform/Timer.h"

// "Incoming Customer Service Request": one per request slot. It rings and counts down from 60 for a
// minute; the representative accepts or rejects. However it closes, it frees its slot.
class frmIncoming : public platform::Form {
    Q_OBJECT
public:
    explicit frmIncoming(QWidget* parent = nullptr);
    ~frmIncoming() override;

    QLabel* picLogo;
    QGroupBox* Frame1;
    QLabel* imgBell;
    QPixmap imgBell1, imgBell2;
    QLabel* lblCount;
    QLabel* Label1[5];          // "Name :", "For Co. :", "For Grp. :", "Date :", "Time :"
    QLabel* lblName;
    QLabel* lblForCompany;
    QLabel* lblForGroup;
    QLabel* lblDate;
    QLabel* lblTime;
    QLabel* Label3;
    QPushButton* btnReject;
    QPushButton* btnAccept;
    QLabel* lblReturnEmail;     // the visitor key, out of sight
    platform::Timer Timer1;
    platform::Timer tmrOnTop;
    platform::Timer tmrIncoming;

    // Runs only when the window is not loaded: the count starts at 60.
    void Form_Load();
    void Form_Unload();
    // Fills the texts, starts the count-down (when it is not running), rings and shows the window.
    void ShowRequest(const IncomingRequest& request);
    void PlayAlert();
    void Timer1_Timer();
    void tmrOnTop_Timer();
    void tmrIncoming_Timer();
    void btnAccept_Click();
    void btnReject_Click();

    int Count() const { return count_; }
    bool IsLoaded() const { return loaded_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int count_ = 60;
    bool secondBell_ = false;
    bool loaded_ = false;
};
