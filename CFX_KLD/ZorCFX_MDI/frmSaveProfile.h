#pragma once
#include "platform/Form.h"
#include "platform/Timer.h"

class QLabel;
class QLineEdit;
class QPushButton;
class frmMain;

// Asks for the name to store a profile under. Modal; made anew each time.
class frmSaveProfile : public platform::Form {
    Q_OBJECT
public:
    explicit frmSaveProfile(frmMain& main, QWidget* parent = nullptr);

    QLabel* lblCaption;       // the prompt
    QLineEdit* txtProfile;    // at most 36 characters
    QPushButton* Command1;    // "&Save"
    QPushButton* Command2;    // "&Cancel"
    QLabel* lblType;          // hidden: what kind of profile is saved ("BCP" for a broadcast)
    platform::Timer tmrOnTop;

    static constexpr int NameLimit = 36;

    void Command1_Click();
    void Command2_Click();
    void tmrOnTop_Timer();

private:
    frmMain& main_;
};
