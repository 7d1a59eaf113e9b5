/*
 * Asks for a line of text without blocking the caller: both InputBox() forms go through openBox(),
 * which passes the request to the hook if one is set and otherwise opens a dialog that deletes
 * itself on closing. The answer function travels along and is called from the dialog's finished
 * signal.
 */
#include "InputBox.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <optional>

namespace platform {
namespace {
std::function<void(const InputBoxRequest&, InputBoxAnswered)>& inputBoxHook() {
    static std::function<void(const InputBoxRequest&, InputBoxAnswered)> hook;
    return hook;
}

void openBox(const InputBoxRequest& request, InputBoxAnswered answered, QWidget* parent, std::optional<QPoint> at) {
    if (inputBoxHook()) {
        inputBoxHook()(request, std::move(answered));
        return;
    }
    auto* box = new QInputDialog(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(request.title);
    box->setLabelText(request.prompt);
    box->setTextEchoMode(request.password ? QLineEdit::Password : QLineEdit::Normal);
    // A password request opens with an empty line, even when it has a default text.
    box->setTextValue(request.password ? QString() : request.defaultText);
    // The answer runs once, whichever way the box ends.
    auto pending = std::make_shared<InputBoxAnswered>(std::move(answered));
    QObject::connect(box, &QInputDialog::finished, box, [box, pending](int result) {
        // Moved to a local first, so the holder is already empty while the answer runs and a
        // repeated signal finds nothing to call.
        InputBoxAnswered f = std::move(*pending);
        *pending = nullptr;
        if (f) f(result == QDialog::Accepted, box->textValue());
    });
    if (at) box->move(*at);
    box->open();
}
}  // namespace

void setInputBoxHook(std::function<void(const InputBoxRequest&, InputBoxAnswered)> hook) {
    inputBoxHook() = std::move(hook);
}

void InputBox(const InputBoxRequest& request, InputBoxAnswered answered, QWidget* parent) {
    openBox(request, std::move(answered), parent, std::nullopt);
}

void InputBox(const InputBoxRequest& request, InputBoxAnswered answered, QWidget* parent, QPoint topLeft) {
    openBox(request, std::move(answered), parent, topLeft);
}

}  // namespace platform
