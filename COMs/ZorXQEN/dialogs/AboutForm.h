#pragma once
#include <QFrame>
#include <QPushButton>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

class ZorEngine;

namespace ZorXQEN {

// "About": the header picture, the side-logo link and the product's logo.
class AboutForm : public platform::Form {
    Q_OBJECT
public:
    // Where the logo at the bottom leads.
    static constexpr const char* ProductHomePage = "https://www.zormessenger.net/";

    // The engine whose look and settings the window takes; a window without one has the defaults.
    explicit AboutForm(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QFrame* Frame1;
    ClickLabel* picHeader;
    ClickLabel* lblHTMLLink;
    ClickLabel* imgLogo;
    QPushButton* OKBtn;
    platform::Timer tmrOnTop;

    void Form_Load();
    void picLogo_Click();
    void picHeader_Click();
    void lblHTMLLink_Click();
    void imgLogo_Click();
    void OKBtn_Click();
    void tmrOnTop_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowLook look_;
};

}  // namespace ZorXQEN
