/*
 * Looks for a server by UDP broadcast and stores the address that answers as the server list.
 * BroadcastDiscovery opens a time window for one word, and Answer lets a single matching reply
 * through it, to NewServerFound for the set-up or to ServerLocated after a failed connect.
 * LookForServer drives the second case: it notes in pending_ what failed, starts the broadcast and
 * manages the search windows, and ServerLocated later picks its message by pending_.
 */
#include "Discovery.h"

#include "ServerList.h"
#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "ZorSockWindows.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Clock.h"

Discovery::Discovery(ZorSockLink& link) : link_(link) {}

void Discovery::BroadcastDiscovery(const QString& word) {
    frmZorSock* f = link_.window();
    if (!f) return;
    const QString line = word + "|" + modZorSock::GetSetting("MyAppName", "DV-ZOR") + "|" + link_.session.myIP + "|" +
                         modZorSock::GetSetting("UDP3", "1024") + "|||\n";
    f->SendToRemoteViaUDP(line, discoveryAddress, QString::number(discoveryPort));
    // Only the latest word counts: a new broadcast replaces the earlier one, whose answers are
    // then dropped. Sent at 40000 ms, it accepts answers up to and including 55000 ms.
    word_ = word;
    untilMs_ = platform::clock().elapsedMs() + AnswerMs;
}

void Discovery::LookForServer(const QString& purpose) {
    frmZorSock* f = link_.window();
    if (!f) return;
    ZorSockWindows* windows = link_.windows();
    if (modZorSock::SecondEdition()) {
        // This edition only tries the fallback server after a failed log-on, and asks nobody.
        if (purpose == "LOG_ON") f->tmrEmergencyLogOn.start();
        return;
    }
    // Set before the broadcast, since ServerLocated reads it to decide what the member is told.
    pending_ = purpose;
    if (purpose == "REGISTER") {
        if (windows) windows->ShowLookForServer();
        BroadcastDiscovery("M_ZORX");
        return;
    }
    f->tmrEmergencyLogOn.start();
    if (windows) windows->ShowLooking();
    BroadcastDiscovery("M_ZORX");
    // The first failed log-on leaves the fallback timer running and the search window open. From
    // the second on, both are ended at once and the member is asked instead, though an answer to
    // the broadcast still counts.
    if (firstFailure_) {
        firstFailure_ = false;
        return;
    }
    if (windows) windows->CloseLooking();
    f->tmrEmergencyLogOn.stop();
    if (windows) windows->ShowLookForServer();
}

void Discovery::Answer(const QString& word, const QString& host) {
    if (word_ != word || platform::clock().elapsedMs() > untilMs_) return;
    // Once the set-up has gone on with the fallback server, a late answer must not redirect the next start.
    if (word == "N_ZORX" && !link_.connection.heldForDiscovery()) return;
    const QString h = host.trimmed();
    if (h.isEmpty()) return;
    // Cleared so that further answers, say from a second server on the network, are ignored. A
    // blank host returns before this and leaves the wait open.
    word_.clear();
    if (word == "N_ZORX") NewServerFound(h);
    else ServerLocated(h);
}

void Discovery::NewServerFound(const QString& host) {
    modZorSock::SaveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{host, 1961}}));
    link_.connection.DiscoveryEnded();
}

void Discovery::ServerLocated(const QString& host) {
    frmZorSock* f = link_.window();
    if (!f) return;
    // A server has answered, so neither the fallback timer nor the connection attempt under way
    // may go on against the old address.
    f->tmrEmergencyLogOn.stop();
    link_.connection.AbortConnect();
    modZorSock::SaveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{host, 1961}}));
    if (ZorSockWindows* w = link_.windows()) {
        w->CloseLooking();
        w->CloseLookForServer();
    }
    if (pending_ == "LOG_ON") {
        // Once the member has read it, the engine is told to restart and every connection is let go.
        QPointer<frmZorSock> window(f);
        ZorSockLink* link = &link_;
        link_.ShowMsgBox("OK", "ZorX-Server Located",
                               "ZorX-Server located at " + host + "\rClick OK and then Re-Start the Messenger.",
                               [window, link](MsgBoxAnswer) {
                                   if (!window || !window->stillLoaded()) return;
                                   link->callBack().FromZorSockRcvdCaptureMe("1", QString());
                                   // Checked again because the engine may unload the window during
                                   // the callback. The box is answered long after this function
                                   // has returned, hence the guarded pointer.
                                   if (!window || !window->stillLoaded()) return;
                                   window->IPPort1.Close();
                                   window->IPPort2.Close();
                                   window->IPPort3.Close();
                                   window->NetSocks1.Disconnect();
                               });
    } else if (pending_ == "REGISTER") {
        if (ZorSockWindows* w = link_.windows()) w->CloseLookForServer();
        link_.ShowMsgBox("OK", "ZorX-Server Located", "Please click the Back Button, then the Next Button Again.");
    }
}
