#pragma once
#include <QLabel>
#include <memory>

#include "AnsweringBox.h"
#include "WindowLook.h"

class ZorEngine;

namespace ZorXQEN {

// The engine's themed message box. Every question has a box of its own, shown without waiting; the
// box's answer runs the function given with the question, once.
class frmMsgBox : public AnsweringBox {
    Q_OBJECT
public:
    // The engine whose look and settings the window takes; a window without one has the defaults.
    explicit frmMsgBox(ZorEngine* engine = nullptr, QWidget* parent = nullptr);

    QLabel* picLogo;
    QLabel* Image1;

    // The question, set before Form_Load: mode "OK" or "Y/N", the caption, the text and what runs
    // with the answer (may be empty).
    void setMessage(const QString& mode, const QString& caption, const QString& text, MsgBoxAnswered answered);
    // The engine that asked is going: nothing runs with the answer any more.
    void forgetAnswer() { *forgotten_ = true; }

    void Form_Load();
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowLook look_;
    quint32 stripColor_ = 0x800000;
    // Shared with the answer, which the box's base runs as it is freed, after this part of it has gone.
    std::shared_ptr<bool> forgotten_ = std::make_shared<bool>(false);
};

}  // namespace ZorXQEN
