#pragma once
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "TransferForm.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// Files going to a contact: the files offered, the wait for the contact's answer, the upload's progress.
// A view of the engine's fileTransfer(); its buttons call the engine.
class frmSendFTP : public TransferForm {
    Q_OBJECT
public:
    explicit frmSendFTP(ZorEngine* engine, QWidget* parent = nullptr);

    QLabel* lblName;
    QLabel* imgThe;
    QPixmap I1, I2;             // the animation's two pictures
    QLabel* lblTimeCount;
    QPushButton* btnCancel;
    QPushButton* btnSend;
    platform::Timer tmrAni;
    platform::Timer tmrCountUp;

    void Form_Load();
    void btnSend_Click();
    void btnCancel_Click();
    void Form_Unload() override;
    void tmrAni_Timer();
    void tmrCountUp_Timer();
    // Shows what the engine's state holds.
    void Refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int count_ = 0;
};

}  // namespace ZorXQEN
