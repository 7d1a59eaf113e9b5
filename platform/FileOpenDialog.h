#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

// The chosen file's path, or empty when the member cancelled.
using FileChosen = std::function<void(const QString& path)>;

// The file-open dialog: it opens and returns at once; the member's choice, or the cancel, runs `chosen`
// later (never before this returns). `filter` is "Name (*.ext)".
void FileOpenDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                    FileChosen chosen);

// The folder chooser: it opens and returns at once. While the member browses, `selectionChanged` gets each
// folder passed over and whether it may be taken (an existing folder); `chosen` gets the folder confirmed
// with OK, or empty when the member cancelled (never before this returns).
using FolderSelectionChanged = std::function<void(const QString& path, bool allowOk)>;
void FolderDialog(QWidget* parent, const QString& title, const QString& folder,
                  FolderSelectionChanged selectionChanged, FileChosen chosen);

// Tests answer the dialog instead of a person: the hook gets the title, folder and filter and returns the
// path chosen (empty: cancel). An empty hook gives the real dialog back.
void setFileOpenHook(std::function<QString(const QString& title, const QString& folder, const QString& filter)> hook);
// The folder chooser answered by a test: the hook gets the title and start folder and returns the folders the
// member passes over (each reported as a selection), the last one the answer; `confirmed` false: cancelled.
struct FolderAnswer {
    QStringList browsed;
    bool confirmed = true;
};
void setFolderHook(std::function<FolderAnswer(const QString& title, const QString& folder)> hook);

}  // namespace platform
