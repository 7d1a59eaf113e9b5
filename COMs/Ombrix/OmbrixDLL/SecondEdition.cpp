#include "modZorSock.h"

// OmbrixDLL is the second edition: no ICQ bridge, no FTP server.
static const bool edition = modZorSock::SetEdition(true, nullptr);
