/*
 * Starts the plain edition: HostMain gets its name and the build's host and file types.
 */
#include "HostBuildValues.h"
#include "HostMain.h"

int main(int argc, char** argv) {
    return HostMain(argc, argv, {HostEdition::Plain, QStringLiteral("ChatDeckPlain"), QStringLiteral(ZOR_SERVER_HOST),
                                 HostEdition::FileTypesFrom(QStringLiteral(ZOR_FILE_TYPES))});
}
