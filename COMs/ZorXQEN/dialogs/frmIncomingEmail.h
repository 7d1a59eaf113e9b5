#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"

class ZorEngine;

namespace ZorXQEN {

// An e-mail that reached the member through the server as a wireless message; a reply goes out through the
// quick e-mail window.
class frmIncomingEmail : public platform::Form {
    Q_OBJECT
public:
    explicit frmIncomingEmail(ZorEngine* engine, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* imgEnvelope;
    QGroupBox* Frame1;
    ClickLabel* EmailBox;
    QLabel* DateBox;
    QLabel* TimeBox;
    QPlainTextEdit* txtEmail;
    QPushButton* btnClose;
    QPushButton* btnReply;

    void Form_Load();
    void SetMyColor();
    void Fill(const QString& sender, const QString& text, const QString& date, const QString& time);
    void btnReply_Click();
    void btnClose_Click();
    void EmailBox_Click();
    void picLogo_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
