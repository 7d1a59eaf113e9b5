#pragma once
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"

class ZorEngine;

namespace ZorXQEN {

// "Web Instant Message Session": a visitor of a web page asks to talk; the member accepts (and a conversation
// opens) or declines.
class frmWebReq : public platform::Form {
    Q_OBJECT
public:
    explicit frmWebReq(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* lblWebNick;
    QLabel* lblRequest;
    QPushButton* DeclineBtn;
    QPushButton* AcceptBtn;
    // The visitor's address, which the answer goes to.
    QString lblWebEmailHOLD;

    void Form_Load();
    void SetMyColor();
    void Fill(const QString& nick, const QString& address);
    void AcceptBtn_Click();
    void DeclineBtn_Click();
    void picLogo_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
