/*
 * Makes and places the controls of a page, and runs handlers on widget events through an event
 * filter. The making functions create each control under the given parent, which then owns it.
 * whenFocusLeaves and whenClicked each create an EventHook that belongs to the control, so callers
 * have nothing to keep or free.
 */
#include "PageControls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/Form.h"

using platform::Form;

namespace PageControls {

namespace {

// Runs a handler on one kind of event of a control, as the control's own event.
class EventHook : public QObject {
public:
    // As a child of the control, the hook is destroyed with it. Several hooks on one control each
    // run their own handler.
    EventHook(QWidget* control, QEvent::Type type, std::function<void()> handler)
        : QObject(control), type_(type), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    // Runs before the control itself handles the event, and returning false lets the event go on
    // to it. A handler must therefore not delete the control directly.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_ && counts(event)) handler_();
        return false;
    }

private:
    static bool counts(QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease: return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        case QEvent::FocusOut: {
            // The focus going to another control; not the window losing its turn or a menu opening over it.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            return why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason;
        }
        default: return true;
        }
    }

    QEvent::Type type_;
    std::function<void()> handler_;
};

}  // namespace

QLabel* caption(const QString& text, QWidget* parent, int left, int top, int width, int height) {
    auto* label = new QLabel(text, parent);
    Form::place(label, left, top, width, height);
    return label;
}

QLineEdit* textBox(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new QLineEdit(parent);
    Form::place(box, left, top, width, height);
    return box;
}

void maskWithStars(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*". The call replaces any style sheet set on the box before.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}

QCheckBox* checkBox(const QString& text, QWidget* parent, int left, int top, int width, int height) {
    auto* box = new QCheckBox(text, parent);
    Form::place(box, left, top, width, height);
    return box;
}

QLabel* noteBox(const QString& text, QWidget* parent, int left, int top, int width, int height) {
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    note->setFrameStyle(QFrame::Box | QFrame::Plain);
    note->setMargin(6);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Form::place(note, left, top, width, height);
    return note;
}

// Works on a copy of the window's font, so the family and style stay and only the size changes.
QFont useSmallType(QWidget* window) {
    QFont small = window->font();
    small.setPointSizeF(8.25);
    window->setFont(small);
    return small;
}

// Changes only the look; the click is attached separately, for example with whenClicked.
void lookLikeLink(QLabel* label) {
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    Form::setForeColor(label, QColor(0, 0, 255));
    label->setCursor(Qt::PointingHandCursor);
}

void whenFocusLeaves(QWidget* control, std::function<void()> handler) {
    new EventHook(control, QEvent::FocusOut, std::move(handler));
}

void whenClicked(QWidget* control, std::function<void()> handler) {
    new EventHook(control, QEvent::MouseButtonRelease, std::move(handler));
}

// Being an ordinary function, it lets the optionGroup template place its buttons without the
// header including platform/Form.h. Each option is 255 high, so a smaller step between options
// would make them overlap.
void placeOption(QRadioButton* option, int left, int top, int width) { Form::place(option, left, top, width, 255); }

}  // namespace PageControls
