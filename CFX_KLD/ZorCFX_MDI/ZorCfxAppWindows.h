#pragma once
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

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
    // The same question with No as the default button, for a step that cannot be undone.
    virtual void AskDefaultNo(const QString& text, const QString& title, std::function<void(bool yes)> answer) {
        Ask(text, title, std::move(answer));
    }
};

// The boxes of a desktop session: window-modal over the program's window, never a nested wait.
class DesktopZorCfxAppWindows : public ZorCfxAppWindows {
public:
    explicit DesktopZorCfxAppWindows(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    void ShowNote(const QString& text, const QString& title, Icon icon) override;
    void ShowNoteThen(const QString& text, const QString& title, Icon icon, std::function<void()> closed) override;
    void Ask(const QString& text, const QString& title, std::function<void(bool yes)> answer) override;
    void AskDefaultNo(const QString& text, const QString& title, std::function<void(bool yes)> answer) override;
    // The box of the last question asked, while it is open (tests).
    QMessageBox* OpenQuestion() const;

private:
    QMessageBox* makeBox(const QString& text, const QString& title, Icon icon);
    void ask(const QString& text, const QString& title, std::function<void(bool yes)> answer, bool defaultYes);
    QPointer<QMessageBox> question_;
    QPointer<QWidget> owner_;
};
