#pragma once
#include "FakeServer.h"
#include "ServerList.h"
#include "ZorSockLink.h"
#include "platform/SettingsStore.h"

namespace zortest {

// Points this process's server link at a scripted server: the member's server lists name it, and the start's
// discovery datagrams go to it, never to the network.
inline void useFakeServer(const FakeServer& server) {
    platform::SettingsStore& st = platform::settings();
    st.save("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP",
            ServerList::Make("GLOBAL_ZORVANTCP", {{server.host(), server.tcpPort()}}));
    st.save("ZorXKLD", "Settings", "GLOBAL_ZORVANUDP",
            ServerList::Make("GLOBAL_ZORVANUDP", {{server.host(), server.udpPort()}}));
    ZorSockLink::instance().discovery.discoveryAddress = server.host();
    ZorSockLink::instance().discovery.discoveryPort = server.udpPort();
}

}  // namespace zortest
