#include "IcqBridge.h"
#include "modZorSock.h"

namespace modZorSock {
namespace {
// Constant-initialised, so they hold before any library's static initialisers run.
bool secondEdition = false;
IcqBridgeFactory icqBridgeFactory = nullptr;
}  // namespace

bool SecondEdition() { return secondEdition; }

bool SetEdition(bool second, IcqBridgeFactory icqBridge) {
    secondEdition = second;
    icqBridgeFactory = icqBridge;
    return true;
}

std::unique_ptr<IcqBridge> NewIcqBridge() {
    if (icqBridgeFactory) return icqBridgeFactory();
    return std::make_unique<NullIcqBridge>();
}

}  // namespace modZorSock
