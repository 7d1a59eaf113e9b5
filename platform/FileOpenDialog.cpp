/*
 * Opens file and folder choosers without blocking and hands the answer to a callback. Each
 * function first looks at its hook: if one is set, the hook is called at once, but its answer is
 * delivered by a zero timer, so callers see the same order as with a real dialog. Otherwise a
 * QFileDialog is opened that deletes itself on close and reports through its finished signal. An
 * empty path means that nothing was chosen.
 */
#include "FileOpenDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace {

// Returns a reference to the one stored hook, so the setter assigns through it and the dialog
// function reads the same object.
std::function<QString(const QString&, const QString&, const QString&)>& fileOpenHook() {
    static std::function<QString(const QString&, const QString&, const QString&)> h;
    return h;
}

std::function<FolderAnswer(const QString&, const QString&)>& folderHook() {
    static std::function<FolderAnswer(const QString&, const QString&)> h;
    return h;
}

// An empty or missing path and a plain file all give false.
bool takeableFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

void setFolderHook(std::function<FolderAnswer(const QString&, const QString&)> h) { folderHook() = std::move(h); }

void FolderDialog(QWidget* parent, const QString& title, const QString& folder,
                  FolderSelectionChanged selectionChanged, FileChosen chosen) {
    if (folderHook()) {
        const FolderAnswer a = folderHook()(title, folder);
        QObject* context = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
        // The context ties the timer to the parent: if the parent is destroyed first, neither
        // callback runs. The answer is captured by value because it must outlive this call.
        QTimer::singleShot(0, context, [a, selectionChanged = std::move(selectionChanged), chosen = std::move(chosen)] {
            for (const QString& p : a.browsed)
                if (selectionChanged) selectionChanged(p, takeableFolder(p));
            // With "/a" and "/b" browsed and confirmed, both are reported as selections, then "/b"
            // is chosen; an unconfirmed answer or an empty list gives an empty path.
            if (chosen) chosen(a.confirmed && !a.browsed.isEmpty() ? a.browsed.last() : QString());
        });
        return;
    }
    auto* dialog = new QFileDialog(parent, title, folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    QObject::connect(dialog, &QFileDialog::currentChanged, dialog, [selectionChanged](const QString& path) {
        if (selectionChanged) selectionChanged(path, takeableFolder(path));
    });
    // Runs for OK and cancel alike, while the dialog still exists to be asked. The folder is
    // checked again here, since it may have vanished since it was selected.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList folders = dialog->selectedFiles();
        const QString path = folders.isEmpty() ? QString() : folders.first();
        if (chosen) chosen(result == QDialog::Accepted && takeableFolder(path) ? path : QString());
    });
    dialog->open();   // window-modal to its parent, and it returns at once
}

void setFileOpenHook(std::function<QString(const QString&, const QString&, const QString&)> h) {
    fileOpenHook() = std::move(h);
}

void FileOpenDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                    FileChosen chosen) {
    if (fileOpenHook()) {
        const QString path = fileOpenHook()(title, folder, filter);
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
    // Keeps the member from renaming or deleting files through the dialog.
    dialog->setOption(QFileDialog::ReadOnly, true);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog->selectedFiles();
        if (chosen) chosen(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
    });
    dialog->open();   // window-modal to its parent, and it returns at once
}

}  // namespace platform
