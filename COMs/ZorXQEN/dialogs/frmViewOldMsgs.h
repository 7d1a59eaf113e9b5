#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// "Old Message": one message of the history, with its sender or recipient, date and time; it can be deleted
// from the history here.
class frmViewOldMsgs : public platform::Form {
    Q_OBJECT
public:
    explicit frmViewOldMsgs(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QGroupBox* Frame1;
    QLabel* lblDirection;
    QLineEdit* EmailBox;
    QLineEdit* DateBox;
    QLineEdit* TimeBox;
    QPlainTextEdit* txtMsg;
    QPushButton* OKBtn;
    QPushButton* btnDelete;
    platform::Timer tmrOnTop;
    // The whole record, as the history keeps it.
    QString txtTheMessageString;

    void Form_Load();
    void SetMyColor();
    // Shows a record; row is its row in the list window, where a deletion takes it out.
    void Fill(const QString& record, int row);
    // Removes the first stored record equal to this one; false when none matched.
    static bool DeleteBuddyMessage(const QString& record);
    void btnDelete_Click();
    void OKBtn_Click();
    void picLogo_Click();
    void tmrOnTop_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ZorEngine> engine_;
    WindowLook look_;
    int listRow_ = 0;
};

}  // namespace ZorXQEN
