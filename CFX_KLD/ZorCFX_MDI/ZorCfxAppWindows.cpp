/*
 * Shows notes and Yes/No questions as message boxes that report back through a function instead of
 * a return value. Each box comes from makeBox, is opened with open(), which returns at once, and
 * deletes itself when closed. ShowNote is ShowNoteThen without a function to run, and both ways of
 * asking go through ask, differing only in the default button.
 */
#include "ZorCfxAppWindows.h"

#include <QMessageBox>

// If the owner has been destroyed, owner_ is null and the box is made without a parent.
QMessageBox* DesktopZorCfxAppWindows::makeBox(const QString& text, const QString& title, Icon icon) {
    auto* box = new QMessageBox(owner_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    box->setText(text);
    switch (icon) {
    case Icon::Information: box->setIcon(QMessageBox::Information); break;
    case Icon::Question: box->setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box->setIcon(QMessageBox::Critical); break;
    }
    return box;
}

void DesktopZorCfxAppWindows::ShowNote(const QString& text, const QString& title, Icon icon) {
    ShowNoteThen(text, title, icon, {});
}

void DesktopZorCfxAppWindows::ShowNoteThen(const QString& text, const QString& title, Icon icon,
                                           std::function<void()> closed) {
    auto* box = makeBox(text, title, icon);
    box->setStandardButtons(QMessageBox::Ok);
    QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)](int) {
        if (closed) closed();
    });
    box->open();
}

QMessageBox* DesktopZorCfxAppWindows::OpenQuestion() const { return question_; }

void DesktopZorCfxAppWindows::Ask(const QString& text, const QString& title, std::function<void(bool yes)> answer) {
    ask(text, title, std::move(answer), true);
}

void DesktopZorCfxAppWindows::AskDefaultNo(const QString& text, const QString& title,
                                           std::function<void(bool yes)> answer) {
    ask(text, title, std::move(answer), false);
}

void DesktopZorCfxAppWindows::ask(const QString& text, const QString& title, std::function<void(bool yes)> answer,
                                  bool defaultYes) {
    auto* box = makeBox(text, title, Icon::Question);
    // A later question takes this place without closing an earlier one. The QPointer turns null
    // once the box is deleted.
    question_ = box;
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // Escape or closing the window counts as No.
    box->setEscapeButton(QMessageBox::No);
    QObject::connect(box, &QMessageBox::finished, box, [box, answer = std::move(answer)](int) {
        // Only the Yes button gives true, so every other way of closing the box answers false.
        if (answer) answer(box->clickedButton() == box->button(QMessageBox::Yes));
    });
    box->open();
}
