/*
 * Writes the lines to a file, then opens it or shows a note that it could not be written.
 */
#include "PrintFile.h"

#include <QDir>

#include "ZorCfxAppWindows.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"

namespace PrintFile {

QString WriteAndOpen(ZorCfxAppWindows& boxes, const QString& fileName, const QStringList& lines) {
    const QString path = Write(fileName, lines);
    // An empty path means the write failed; it is returned too, so callers can tell.
    if (path.isEmpty())
        boxes.ShowNote(fileName + " could not be written in " + QDir::toNativeSeparators(platform::programFolder()) + ".",
                       "Print", ZorCfxAppWindows::Icon::Exclamation);
    else
        platform::OpenProgramFile(path);
    return path;
}

}  // namespace PrintFile
