#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"

class QMenu;
class ZorEngine;

namespace ZorXQEN {

// "Change Password": sends a new password to the server and waits open for its answer, which the engine
// handles and which closes the window.
class NewPasswordForm : public platform::Form {
    Q_OBJECT
public:
    explicit NewPasswordForm(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* NewPasswordBox;
    QLineEdit* ConfirmPasswordBox;
    QPushButton* ApplyBtn;
    ClickLabel* Image1;
    QLabel* lblWaiting;

    void Form_Load();
    void ApplyBtn_Click();
    QMenu* CurrentPasswordMenu();
    void Image1_RightClick(const QPoint& globalPos);
    void picLogo_Click();

    static constexpr int ClosedHeight = 2145;
    static constexpr int WaitingHeight = 2655;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowLook look_;
    QPointer<ZorEngine> engine_;
};

}  // namespace ZorXQEN
