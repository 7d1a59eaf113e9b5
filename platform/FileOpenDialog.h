#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The chosen file's path, or empty when the member cancelled.
using FileChosen = std::function<void(const QString& path)>;

// The file-open dialog: it opens and returns at once; the member's choice, or the cancel, runs `chosen`
// later (never before this returns). `filter` is "Name (*.ext)".
void FileOpenDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                    FileChosen chosen);

// Tests answer the dialog instead of a person: the hook gets the title, folder and filter and returns the
// path chosen (empty: cancel). An empty hook gives the real dialog back.
void setFileOpenHook(std::function<QString(const QString& title, const QString& folder, const QString& filter)> hook);

}  // namespace platform
