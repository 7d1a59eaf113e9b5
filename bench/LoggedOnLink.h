#pragma once
#include <QStringList>
#include <QTemporaryDir>

#include "ServerList.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"
#include "platform/SettingsStore.h"

// A logged-on link with a hundred contacts (c0@example.org ..) and no server behind it, calling `engine`, in a
// folder of its own: lines are handed to it as if they had arrived.
struct LoggedOnLink {
    QTemporaryDir home;
    clsFromZorSock engine;
    clsZorSocketSend link;
    QStringList contacts;
    LoggedOnLink() {
        qputenv("ZOR_HOME", home.path().toUtf8());
        platform::resetSettings();
        platform::settings().save("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP",
                                  ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
        link.SetCallBackForZorSock(&engine);
        for (int i = 0; i < 100; ++i) contacts << "c" + QString::number(i) + "@example.org";
        link.InitializeZorSock("me@example.org", "Dev", "Me", "F", "L", "pw", false, 100, contacts, false, 1, "App",
                               false, "", "", "", true);
        link.setLoggedOn(true);
    }
    ~LoggedOnLink() { link.StopZor(); }
};
