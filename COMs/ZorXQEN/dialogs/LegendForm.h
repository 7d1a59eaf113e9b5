#pragma once
#include <QFrame>
#include <QLabel>
#include <array>

#include "ClickLabel.h"
#include "WindowLook.h"
#include "platform/Form.h"

class ZorEngine;

namespace ZorXQEN {

// "General Legend": what each contact picture means.
class LegendForm : public platform::Form {
    Q_OBJECT
public:
    // The engine whose look and settings the window takes; a window without one has the defaults.
    explicit LegendForm(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    static constexpr int Rows = 5;
    ClickLabel* picLogo;
    QFrame* Frame1;
    // Online, away, do not disturb, offline, waiting: the pictures (set by the opener) and their labels.
    std::array<QLabel*, Rows> Image;
    std::array<QLabel*, Rows> Label;

    void Form_Load();
    void picLogo_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowLook look_;
};

}  // namespace ZorXQEN
