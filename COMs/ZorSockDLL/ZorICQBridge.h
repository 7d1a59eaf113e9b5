/*
 * Adapts a ZorICQ object, held by value, to the IcqBridge interface, so code that knows only
 * IcqBridge reaches the control through virtual calls. The overrides pass their arguments straight
 * on and hand back what the control returns, without caching or checking, so a rule about valid
 * input or call order is the control's own. Code that needs the concrete type goes through
 * control().
 */
#pragma once
#include "IcqBridge.h"
#include "ZorICQ.h"

// The ICQ bridge control as the server link drives it: the ZorICQ control behind the bridge's members and
// events.
class ZorICQBridge : public IcqBridge {
    Q_OBJECT
public:
    explicit ZorICQBridge(QObject* parent = nullptr);

    QString MyUIN() const override { return icq_.MyUIN(); }
    void setMyUIN(const QString& uin) override { icq_.setMyUIN(uin); }
    void setMyPassword(const QString& password) override { icq_.setMyPassword(password); }
    QString ICQServerIPAddress() const override { return icq_.ICQServerIPAddress(); }
    void setICQServerIPAddress(const QString& host) override { icq_.setICQServerIPAddress(host); }
    QString ICQServerPortNumber() const override { return icq_.ICQServerPortNumber(); }
    void setICQServerPortNumber(const QString& port) override { icq_.setICQServerPortNumber(port); }
    bool IsLoggedOn() const override { return icq_.IsLoggedOn(); }

    void LogOnICQ() override { icq_.LogOnICQ(); }
    void LogOffICQ() override { icq_.LogOffICQ(); }
    void SetMyStatus(long MyOwnStatus) override { icq_.SetMyStatus(MyOwnStatus); }
    void RequestToAddUser(const QString& TheUIN, const QString& Reason, const QString& TheNickName) override {
        icq_.RequestToAddUser(TheUIN, Reason, TheNickName);
    }
    bool SendMessageToBuddy(const QString& RecipUIN, const QString& TheMessage, const QString& TheURL) override {
        return icq_.SendMessageToBuddy(RecipUIN, TheMessage, TheURL);
    }
    void SearchForEmailAddress(const QString& EmailAddress) override { icq_.SearchForEmailAddress(EmailAddress); }
    void SearchForUIN(const QString& TheUIN) override { icq_.SearchForUIN(TheUIN); }

    // The reference is to a member of this bridge: it is valid only while the bridge lives, and
    // the caller must not delete it.
    ZorICQ& control() { return icq_; }

private:
    // Built after the IcqBridge base and destroyed before it, so the base's constructor and
    // destructor must not reach the control.
    ZorICQ icq_;
};
