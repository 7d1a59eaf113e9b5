#pragma once
#include <QPointer>
#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

// The standard boxes the administration program shows (notes and Yes/No questions), behind one seam so that
// its pages run and are tested without a screen. A question never blocks: its answer runs the function given.
class ZorCfxAppWindows {
public:
    enum class Icon { Information, Question, Exclamation, Critical };
    virtual ~ZorCfxAppWindows() = default;
    virtual void ShowNote(const QString& text, const QString& title, Icon icon) = 0;
    // A note after which something must still happen: `closed` runs once the note has been closed.
    virtual void ShowNoteThen(const QString& text, const QString& title, Icon icon, std::function<void()> closed) = 0;
    virtual void Ask(const QString& text, const QString& title, std::function<void(bool yes)> answer) = 0;
};

// The boxes of a desktop session: window-modal over the program's window, never a nested wait.
class DesktopZorCfxAppWindows : public ZorCfxAppWindows {
public:
    explicit DesktopZorCfxAppWindows(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    void ShowNote(const QString& text, const QString& title, Icon icon) override;
    void ShowNoteThen(const QString& text, const QString& title, Icon icon, std::function<void()> closed) override;
    void Ask(const QString& text, const QString& title, std::function<void(bool yes)> answer) override;

private:
    QMessageBox* makeBox(const QString& text, const QString& title, Icon icon);
    QPointer<QWidget> owner_;
};
