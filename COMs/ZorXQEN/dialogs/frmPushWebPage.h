#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// "Push Web Page": sends a web visitor a page address that the visitor's browser then opens. The addresses
// pushed before are offered again.
class frmPushWebPage : public platform::Form {
    Q_OBJECT
public:
    explicit frmPushWebPage(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* lblName;
    QComboBox* cmbWebPage;
    QPushButton* CancelBtn;
    QPushButton* btnSubmit;
    platform::Timer tmrOnTop;
    // The visitor's address, which the page goes to.
    QString lblEmailHOLD;

    // The addresses pushed before, as "WebPagePushURLs" keeps them (each followed by "|"), up to the first empty.
    static QStringList PushedURLs(const QString& stored);

    void Form_Load();
    void SetMyColor();
    void Fill(const QString& name, const QString& address);
    void btnSubmit_Click();
    void CancelBtn_Click();
    void picLogo_Click();
    void tmrOnTop_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ZorEngine> engine_;
    WindowLook look_;
};

}  // namespace ZorXQEN
