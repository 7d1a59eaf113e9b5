/*
 * Passes a utility program's name, file ending and full path to the platform's file type writer,
 * and refreshes that same folder on request.
 */
#include "modCreateAssoc.h"

#include <QCoreApplication>

#include "platform/FileTypes.h"

namespace modCreateAssoc {

bool CreateAssoc(const QString& P, const QString& E) {
    return platform::writeFileType(platform::fileTypeFolder(),
                                   {P, E, QCoreApplication::applicationDirPath() + u'/' + P});
}

void RefreshAssoc() { platform::refreshFileTypes(platform::fileTypeFolder()); }

}  // namespace modCreateAssoc
