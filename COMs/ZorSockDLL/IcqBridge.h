#pragma once
#include <QObject>
#include <QString>

// The ICQ bridge's events as the server link handles them, declared once: the hidden window implements
// them and the bridge calls them directly.
class IcqBridgeEvents {
public:
    virtual ~IcqBridgeEvents() = default;
    virtual void ZorICQ1_BuddyStatusChanged(const QString& TheUIN, long NewStatus) = 0;
    // A message from a contact and one from a stranger are handled alike.
    virtual void ZorICQ1_RcvdMessageFromBuddy(const QString& SendersUIN, const QString& SendersLocalDateOfSend,
                                              const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                                              const QString& SendersGoToURL, const QString& SendersNickName) = 0;
    virtual void ZorICQ1_RcvdEmailSearchResults(bool GotMatch, const QString& TheEmailAddress, const QString& TheUIN,
                                                const QString& TheNick, const QString& TheFName,
                                                const QString& TheLName) = 0;
    virtual void ZorICQ1_UnableToLogIn() = 0;
    virtual void ZorICQ1_LogInError() = 0;
    virtual void ZorICQ1_LoggedIN() = 0;
    virtual void ZorICQ1_LoggedOFF() = 0;
    virtual void ZorICQ1_RcvdMyRequestToAddWasAccepted(const QString& AcceptorsEmailAddress,
                                                       const QString& AcceptorsNickName,
                                                       const QString& AcceptorsFirstName,
                                                       const QString& AcceptorsLastName,
                                                       const QString& AcceptorsDateOfAcceptance,
                                                       const QString& AcceptorsTimeOfAcceptance,
                                                       const QString& AcceptorsNote) = 0;
};

// The ICQ bridge control as the server link drives it: the members it calls, and its events, which go to
// the one handler set with setEvents (none: they go nowhere).
class IcqBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IcqBridge() override = default;

    void setEvents(IcqBridgeEvents* events) { events_ = events; }

    virtual QString MyUIN() const = 0;
    virtual void setMyUIN(const QString& uin) = 0;
    virtual void setMyPassword(const QString& password) = 0;
    virtual QString ICQServerIPAddress() const = 0;
    virtual void setICQServerIPAddress(const QString& host) = 0;
    virtual QString ICQServerPortNumber() const = 0;
    virtual void setICQServerPortNumber(const QString& port) = 0;
    virtual bool IsLoggedOn() const = 0;

    virtual void LogOnICQ() = 0;
    virtual void LogOffICQ() = 0;
    virtual void SetMyStatus(long MyOwnStatus) = 0;   // 0 available, 1 away, 2 do not disturb, 3 offline
    virtual void RequestToAddUser(const QString& TheUIN, const QString& Reason, const QString& TheNickName) = 0;
    virtual bool SendMessageToBuddy(const QString& RecipUIN, const QString& TheMessage, const QString& TheURL) = 0;
    virtual void SearchForEmailAddress(const QString& EmailAddress) = 0;
    virtual void SearchForUIN(const QString& TheUIN) = 0;

protected:
    IcqBridgeEvents* events() const { return events_; }

private:
    IcqBridgeEvents* events_ = nullptr;
};

// The bridge used while no ICQ client is attached: it keeps its properties, is never logged on, and
// answers every log-on with UnableToLogIn.
class NullIcqBridge : public IcqBridge {
    Q_OBJECT
public:
    using IcqBridge::IcqBridge;

    QString MyUIN() const override { return uin_; }
    void setMyUIN(const QString& uin) override { uin_ = uin; }
    void setMyPassword(const QString&) override {}
    QString ICQServerIPAddress() const override { return host_; }
    void setICQServerIPAddress(const QString& host) override { host_ = host; }
    QString ICQServerPortNumber() const override { return port_; }
    void setICQServerPortNumber(const QString& port) override { port_ = port; }
    bool IsLoggedOn() const override { return false; }

    void LogOnICQ() override {
        if (events()) events()->ZorICQ1_UnableToLogIn();
    }
    void LogOffICQ() override {
        if (events()) events()->ZorICQ1_LoggedOFF();
    }
    void SetMyStatus(long) override {}
    void RequestToAddUser(const QString&, const QString&, const QString&) override {}
    bool SendMessageToBuddy(const QString&, const QString&, const QString&) override { return false; }
    void SearchForEmailAddress(const QString&) override {}
    void SearchForUIN(const QString&) override {}

private:
    QString uin_, host_, port_;
};
