#pragma once
#include <QString>
#include <QStringList>

#include "platform/PrintFile.h"

class ZorCfxAppWindows;

// The pages' "Print" (the file written as platform::PrintFile writes it), opened with the desktop's text viewer.
namespace PrintFile {
using platform::PrintFile::Write;
using platform::PrintFile::WriteBytes;
// Writes and opens the file; a file that cannot be written is told in a note instead.
QString WriteAndOpen(ZorCfxAppWindows& boxes, const QString& fileName, const QStringList& lines);
}  // namespace PrintFile
