#pragma once
#include "platform/Form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ZorCfxAppWindows;
class frmMain;

// Narrows a broadcast to the end users whose e-mail address ends in a trailer or whose profile holds a keyword.
// While it is open every send is filtered by it.
class frmFilter : public platform::Form {
    Q_OBJECT
public:
    frmFilter(frmMain& main, ZorCfxAppWindows& boxes, QWidget* parent = nullptr);
    ~frmFilter() override;

    QLineEdit* txtEmail;       // "eMail Trailer :"
    QLineEdit* txtKeyword;     // "Keywords :"
    QFrame* picStrip;          // the strip at the bottom
    QPushButton* btnViewIt;    // "Exit"
    QPushButton* btnSendIt;    // "Send"

    void Form_Load();
    void Form_Unload();
    void btnViewIt_Click();
    void btnSendIt_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmMain& main_;
    ZorCfxAppWindows& boxes_;
    bool loaded_ = false;
};
