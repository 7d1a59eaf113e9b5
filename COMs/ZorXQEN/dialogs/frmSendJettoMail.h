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

class ZorEngine;

namespace ZorXQEN {

// The quick e-mail window: the member writes an e-mail that the server relays to an address; a reply comes
// back to the messenger.
class frmSendJettoMail : public platform::Form {
    Q_OBJECT
public:
    explicit frmSendJettoMail(ZorEngine* engine, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* imgEnvelope;
    QGroupBox* Frame1;
    QLabel* EmailBox;
    QLabel* lblSubject;
    QLineEdit* txtSubject;
    QPlainTextEdit* txtEmail;
    QLabel* lblNote;
    QPushButton* btnClose;
    QPushButton* btnReply;

    void Form_Load();
    void SetMyColor();
    // The address, and the subject when one is given.
    void Fill(const QString& address, const QString& subject);
    void btnReply_Click();
    void btnClose_Click();
    void picLogo_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void askedSubject();   // the subject is there or not wanted: on to the text
    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
