#include "FileOpenDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace {

std::function<QString(const QString&, const QString&, const QString&)>& hook() {
    static std::function<QString(const QString&, const QString&, const QString&)> h;
    return h;
}

}  // namespace

void setFileOpenHook(std::function<QString(const QString&, const QString&, const QString&)> h) {
    hook() = std::move(h);
}

void FileOpenDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                    FileChosen chosen) {
    if (hook()) {
        const QString path = hook()(title, folder, filter);
        QObject* context = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
        QTimer::singleShot(0, context, [chosen = std::move(chosen), path] {
            if (chosen) chosen(path);
        });
        return;
    }
    auto* dialog = new QFileDialog(parent, title, folder, filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setOption(QFileDialog::ReadOnly, true);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog->selectedFiles();
        if (chosen) chosen(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
    });
    dialog->open();   // window-modal to its parent, and it returns at once
}

}  // namespace platform
