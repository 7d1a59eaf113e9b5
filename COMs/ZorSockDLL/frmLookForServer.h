#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "platform/Timer.h"

#include "platform/Form.h"

// "Server Not Found": asks the user for the server's address when the local network did not answer.
// An address entered here becomes the only TCP server, and the messenger is restarted to use it.
class frmLookForServer : public platform::Form {
    Q_OBJECT
public:
    explicit frmLookForServer(QWidget* parent = nullptr);
    ~frmLookForServer() override;

    // Set while the window is loaded.
    static bool Shown;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* txtServerIP;
    QPushButton* btnCancel;
    QPushButton* btnOK;
    platform::Timer tmrOnTop;

    void Form_Load();
    void Form_Unload();
    void tmrOnTop_Timer();
    void btnCancel_Click();
    void btnOK_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool loaded_ = false;
};
