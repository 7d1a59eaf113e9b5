#include "ZorICQBridge.h"
#include "modZorSock.h"

// ZorSockKLD is the first edition, with the ICQ bridge.
static const bool edition =
    modZorSock::SetEdition(false, [] { return std::unique_ptr<IcqBridge>(std::make_unique<ZorICQBridge>()); });
