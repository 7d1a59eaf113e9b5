#pragma once
#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// A question with a line to type the answer in, that never waits: the box opens and returns at once, and
// `answered` runs once, with accepted false when the member cancelled or closed the box.
struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
    bool password = false;   // typed characters are masked
};
using InputBoxAnswered = std::function<void(bool accepted, const QString& text)>;

void InputBox(const InputBoxRequest& request, InputBoxAnswered answered, QWidget* parent = nullptr);
// The same box with its top-left corner at a place of the screen (pixels).
void InputBox(const InputBoxRequest& request, InputBoxAnswered answered, QWidget* parent, QPoint topLeft);

// Tests answer here instead of a box: while a hook is set, it gets every request with its answer function
// and no box opens. An empty function restores the boxes.
void setInputBoxHook(std::function<void(const InputBoxRequest&, InputBoxAnswered)> hook);

}  // namespace platform
