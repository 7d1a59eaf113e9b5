#pragma once
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"

class ZorEngine;

namespace ZorXQEN {

// "Properties for <address>": whether a contact is ignored and with which automatic answer, whether its
// messages pop up and with which sound, and whether a sound plays when it logs on. Shows the contact's
// record as the engine holds it now; OK hands the choices to the engine, closing by the frame drops them.
class BuddyPropForm : public platform::Form {
    Q_OBJECT
public:
    explicit BuddyPropForm(ZorEngine* engine, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QFrame* Frame2;
    QLabel* Label1;   // "Messages"
    QCheckBox* IgnoreCheck;
    QPushButton* IgnoreBtn;
    QCheckBox* PopUpCheck;
    QCheckBox* PlayMsgSoundCheck;
    QPushButton* PlayMsgSoundBtn;
    QLabel* Label2;   // "Log-On"
    QCheckBox* PlayLogOnSoundCheck;
    QPushButton* PlayLogonBtn;
    QPushButton* OKMatchBtn;

    void Form_Load();
    void SetMyColor();
    // The window for the contact with this address, from its current record; false when it is not on the list.
    bool SetPropForm(const QString& email);

    void IgnoreCheck_Click();
    void PopUpCheck_Click();
    void PlayMsgSoundCheck_Click();
    void PlayLogOnSoundCheck_Click();
    void IgnoreBtn_Click();
    void PlayMsgSoundBtn_Click();
    void PlayLogonBtn_Click();
    void OKMatchBtn_Click();
    void picLogo_Click();

    QString Email() const { return email_; }
    QString IgnoreMsg() const { return ignoreMsg_; }
    QString MsgSoundFile() const { return msgSoundFile_; }
    QString LogOnSoundFile() const { return logOnSoundFile_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A tick box with its caption beside it, wrapped in the narrow frame; a click on the caption ticks too.
    QCheckBox* tick(const QString& caption, int top, int captionWidth, int captionHeight);
    // The file dialog for a sound; the choice lands in the member named, a cancel leaves it.
    void chooseSound(QString BuddyPropForm::*file);

    QPointer<ZorEngine> engine_;
    WindowLook look_;
    QString email_;
    bool ignore_ = false, popUp_ = false, msgSound_ = false, logOnSound_ = false;
    QString ignoreMsg_, msgSoundFile_, logOnSoundFile_;
};

}  // namespace ZorXQEN
