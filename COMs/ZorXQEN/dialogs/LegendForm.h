#pragma once
#include <QFrame>
#include <QLabel>
#include <array>

#include "ClickLabel.h"
#include "platform/Form.h"

namespace ZorXQEN {

// "General Legend": what each contact picture means.
class LegendForm : public platform::Form {
    Q_OBJECT
public:
    explicit LegendForm(QWidget* parent = nullptr);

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
};

}  // namespace ZorXQEN
