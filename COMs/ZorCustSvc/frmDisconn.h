#pragma once
#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Timer.h"

// "Disconnected": tells that a visitor ended the session. One for the whole control; it closes itself
// 10 seconds after it was first loaded, whatever later notices updated.
class frmDisconn : public platform::Form {
    Q_OBJECT
public:
    explicit frmDisconn(QWidget* parent = nullptr);
    ~frmDisconn() override;

    QLabel* picLogo;
    QLabel* imgIcon;
    QLabel* lblName;
    QLabel* Label1;             // "Terminated the Customer Service Session"
    QFrame* Line1;
    QLabel* lblDate;
    QLabel* lblTime;
    QPushButton* btnOK;
    platform::Timer Timer1;

    // Runs only when the window is not loaded.
    void Form_Load();
    void Form_Unload();
    // Sets the name, the date and the time of now, and shows the window.
    void ShowName(const QString& name);
    void Timer1_Timer();
    void btnOK_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool loaded_ = false;
};
