#pragma once
#include <QObject>
#include <QString>

// The ICQ bridge control as the server link drives it: the members it calls and the events it handles.
class IcqBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IcqBridge() override = default;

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

signals:
    void BuddyStatusChanged(const QString& TheUIN, long NewStatus);
    void RcvdMessageFromBuddy(const QString& SendersUIN, const QString& SendersLocalDateOfSend,
                              const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                              const QString& SendersGoToURL, const QString& SendersNickName);
    void RcvdMessageFromAnonymous(const QString& SendersUIN, const QString& SendersLocalDateOfSend,
                                  const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                                  const QString& SendersGoToURL, const QString& SendersNickName);
    void RcvdEmailSearchResults(bool GotMatch, const QString& TheEmailAddress, const QString& TheUIN,
                                const QString& TheNick, const QString& TheFName, const QString& TheLName);
    void UnableToLogIn();
    void LogInError();
    void LoggedIN();
    void LoggedOFF();
    void RcvdMyRequestToAddWasAccepted(const QString& AcceptorsEmailAddress, const QString& AcceptorsNickName,
                                       const QString& AcceptorsFirstName, const QString& AcceptorsLastName,
                                       const QString& AcceptorsDateOfAcceptance,
                                       const QString& AcceptorsTimeOfAcceptance, const QString& AcceptorsNote);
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

    void LogOnICQ() override { emit UnableToLogIn(); }
    void LogOffICQ() override { emit LoggedOFF(); }
    void SetMyStatus(long) override {}
    void RequestToAddUser(const QString&, const QString&, const QString&) override {}
    bool SendMessageToBuddy(const QString&, const QString&, const QString&) override { return false; }
    void SearchForEmailAddress(const QString&) override {}
    void SearchForUIN(const QString&) override {}

private:
    QString uin_, host_, port_;
};
