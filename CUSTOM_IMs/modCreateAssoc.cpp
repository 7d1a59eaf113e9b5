#include "modCreateAssoc.h"

#include <QCoreApplication>

#include "platform/FileTypes.h"

namespace modCreateAssoc {

bool CreateAssoc(const QString& P, const QString& E) {
    const QString folder = platform::fileTypeFolder();
    const platform::FileType type{P, E, QCoreApplication::applicationDirPath() + u'/' + P};
    if (!platform::writeFileType(folder, type)) return false;
    platform::refreshFileTypes(folder);
    return true;
}

}  // namespace modCreateAssoc
