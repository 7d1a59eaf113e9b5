#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QRadioButton>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QLabel;
class QLineEdit;
class QWidget;

// Making the settings pages' controls at their places (twips), and the control events that Qt does not give
// as such: losing the focus, a click on a label, a box's click on every change of its value.
namespace PageControls {

QLabel* caption(const QString& text, QWidget* parent, int left, int top, int width, int height = 255);
QLineEdit* textBox(QWidget* parent, int left, int top, int width, int height = 315);
// Shows a "*" for each character typed, as the program's password boxes do.
void maskWithStars(QLineEdit* box);
QCheckBox* checkBox(const QString& text, QWidget* parent, int left, int top, int width, int height = 255);
// A framed, word-wrapped note.
QLabel* noteBox(const QString& text, QWidget* parent, int left, int top, int width, int height);
// Gives a window the small type (8.25 points) its figures are made for; returns that font.
QFont useSmallType(QWidget* window);
// Underlined and blue, with a hand over it.
void lookLikeLink(QLabel* label);

// Runs the handler when the focus goes from the control to another one (not when the window loses its turn).
void whenFocusLeaves(QWidget* control, std::function<void()> handler);
// Runs the handler on a left click.
void whenClicked(QWidget* control, std::function<void()> handler);

// Option buttons, one exclusive group of their own, one under the other; `selected` (or none for -1) is
// selected before any handler is connected.
template <int N>
void optionGroup(QRadioButton* (&options)[N], const char* const (&captions)[N], QWidget* parent, int left, int top,
                 int width, int step, int selected);

// A box's click handler runs on every change of its value: by the mouse, the keyboard or a reply that fills it.
template <class W>
void whenClicked(W* window, std::initializer_list<std::pair<QCheckBox*, void (W::*)()>> boxes) {
    for (const auto& [box, handler] : boxes) QObject::connect(box, &QCheckBox::toggled, window, handler);
}
// An option's click handler runs when it becomes the selected one, with its index.
template <class W, int N>
void whenClicked(W* window, QRadioButton* (&options)[N], void (W::*handler)(int)) {
    for (int i = 0; i < N; ++i)
        QObject::connect(options[i], &QRadioButton::toggled, window, [window, handler, i](bool on) {
            if (on) (window->*handler)(i);
        });
}

void placeOption(QRadioButton* option, int left, int top, int width);

template <int N>
void optionGroup(QRadioButton* (&options)[N], const char* const (&captions)[N], QWidget* parent, int left, int top,
                 int width, int step, int selected) {
    auto* group = new QButtonGroup(parent);
    for (int i = 0; i < N; ++i) {
        options[i] = new QRadioButton(captions[i], parent);
        placeOption(options[i], left, top + i * step, width);
        group->addButton(options[i], i);
    }
    if (selected >= 0 && selected < N) options[selected]->setChecked(true);
}

}  // namespace PageControls
