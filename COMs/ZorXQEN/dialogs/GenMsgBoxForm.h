#pragma once
#include <QLabel>
#include <array>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace platform {
class ZorHTML;
}

class ZorEngine;

namespace ZorXQEN {

// The system notice window, with the network's advertisement page in a band at the bottom when one
// is set. A window loaded but never shown goes away after a minute.
class GenMsgBoxForm : public platform::Form {
    Q_OBJECT
public:
    static constexpr int Rows = 6;

    // The engine whose look and settings the window takes; a window without one has the defaults.
    explicit GenMsgBoxForm(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    ClickLabel* picLogo;
    QLabel* lblTitle;
    // The link rows and the close button lie beyond the right edge, as the window was laid out.
    std::array<ClickLabel*, Rows> imgMsg;
    std::array<ClickLabel*, Rows> lblMsg;
    std::array<QString, Rows> links;    // the address each row leads to
    ClickLabel* picClose;
    platform::ZorHTML* adDisplay;       // created only when an advertisement page is shown
    platform::Timer tmrHasLoaded;
    platform::Timer tmr1MinToLoad;
    platform::Timer tmrOnTop;

    void Form_Load();
    void lblMsg_Click(int index);
    void imgMsg_Click(int index);
    void picLogo_Click();
    void picClose_Click();
    void tmrHasLoaded_Timer();
    void tmr1MinToLoad_Timer();
    void tmrOnTop_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowLook look_;
};

}  // namespace ZorXQEN
