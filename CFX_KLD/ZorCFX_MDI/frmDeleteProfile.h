#pragma once
#include "platform/Form.h"

class QLabel;
class QListWidget;
class QPushButton;
class ZorCfxAppWindows;
class frmMain;

// Lists the stored broadcast profiles; a double-click deletes the one chosen (after a question). Modal.
class frmDeleteProfile : public platform::Form {
    Q_OBJECT
public:
    frmDeleteProfile(frmMain& main, ZorCfxAppWindows& boxes, QWidget* parent = nullptr);

    QLabel* Label1;           // "Double click on Profile to delete"
    QListWidget* List1;       // entry i is profile i + 1
    QPushButton* Command2;    // "&Cancel"

    void List1_DblClick();
    void Command2_Click();

private:
    frmMain& main_;
    ZorCfxAppWindows& boxes_;
    bool asking_ = false;   // a question is open: the list it was asked from must stay as it was
};
