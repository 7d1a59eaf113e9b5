/*
 * Builds Qt controls for dialogs: each helper makes a widget, hands it to platform::Form::place
 * with twip figures and returns the pointer for further wiring. The parent passed in owns the
 * widget, so callers do not delete what they get back. Single-line controls have their height
 * fixed here, so that rows on different windows match.
 */
#pragma once
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "platform/Form.h"

// Controls made and placed in one step, with the system's twip figures, for the larger windows.
namespace ZorXQEN::FormControls {

// The default height of 255 is meant for one line; a label that wraps needs a larger value from
// the caller.
inline QLabel* label(const QString& text, QWidget* parent, int left, int top, int width, int height = 255) {
    auto* l = new QLabel(text, parent);
    platform::Form::place(l, left, top, width, height);
    return l;
}
inline QLineEdit* box(QWidget* parent, int left, int top, int width) {
    auto* b = new QLineEdit(parent);
    platform::Form::place(b, left, top, width, 300);
    return b;
}
inline QRadioButton* option(const QString& text, QWidget* parent, int left, int top, int width) {
    auto* o = new QRadioButton(text, parent);
    platform::Form::place(o, left, top, width, 255);
    return o;
}
inline QCheckBox* check(const QString& text, QWidget* parent, int left, int top, int width) {
    auto* c = new QCheckBox(text, parent);
    platform::Form::place(c, left, top, width, 255);
    return c;
}
inline QGroupBox* frame(const QString& text, QWidget* parent, int left, int top, int width, int height) {
    auto* g = new QGroupBox(text, parent);
    platform::Form::place(g, left, top, width, height);
    return g;
}
inline QPushButton* button(const QString& text, QWidget* parent, int left, int top, int width) {
    auto* b = new QPushButton(text, parent);
    platform::Form::place(b, left, top, width, 360);
    return b;
}

}  // namespace ZorXQEN::FormControls
