#pragma once
#include <QPointer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class QMenu;

class ZorEngine;

namespace ZorXQEN {

// "Enter Password": asks for the log-on password at start; "&Next" keeps it and resumes the engine's
// start, whose log-on lets the server judge it.
class PswdForm : public platform::Form {
    Q_OBJECT
public:
    // The engine whose look and settings the window takes; a window without one has the defaults.
    explicit PswdForm(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* Label1;
    QLineEdit* PasswordBox;
    QCheckBox* chkPrompt;
    QPushButton* NextBtn;
    ClickLabel* Image1;
    platform::Timer tmrOnTop;

    void Form_Load();
    void NextBtn_Click();
    void PasswordBox_KeyUp(int keyCode);
    // The one-entry menu of the picture: the current password as one "*" per character.
    QMenu* CurrentPasswordMenu();
    void Image1_RightClick(const QPoint& globalPos);
    void picLogo_Click();
    void tmrOnTop_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WindowLook look_;
    QPointer<ZorEngine> engine_;
    bool next_ = false;   // closed by "&Next"
};

}  // namespace ZorXQEN
