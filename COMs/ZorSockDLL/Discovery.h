#pragma once
#include <QString>

class ZorSockLink;

// Finding the server on the local network: the broadcasts ("N_ZORX" at set-up when no server is known,
// "M_ZORX" after a log-on or registration could not connect), their answers, and asking the member.
class Discovery {
public:
    explicit Discovery(ZorSockLink& link);

    // A discovery datagram to the local network; its answer counts within AnswerMs, once (the set-up's
    // only while the set-up still waits for it).
    void BroadcastDiscovery(const QString& word);
    // After a log-on or registration could not connect: ask the network and the member for the server.
    void LookForServer(const QString& purpose);
    // An answer datagram: taken only for the word last broadcast, in time, and once.
    void Answer(const QString& word, const QString& host);
    // The window was loaded again: the next failed log-on is a first one.
    void Restart() { firstFailure_ = true; }

    // Discovery datagrams go here; tests aim them at loopback.
    QString discoveryAddress = "255.255.255.255";
    int discoveryPort = 22222;

    static constexpr int AnswerMs = 15000;

private:
    void NewServerFound(const QString& host);   // N_ZORX: the answer to the set-up's broadcast
    void ServerLocated(const QString& host);    // M_ZORX: the answer after a failed connect

    ZorSockLink& link_;
    QString word_;           // the word last broadcast, until answered
    qint64 untilMs_ = 0;
    QString pending_;        // what could not connect: "LOG_ON" or "REGISTER"
    bool firstFailure_ = true;
};
