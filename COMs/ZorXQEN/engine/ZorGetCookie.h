#pragma once
#include <QString>

// The reader of an identity left by the network's web sign-up. Nothing on this system leaves one, so it
// holds none unless one is given to it (tests); the engine asks it only while unregistered.
class ZorGetCookie {
public:
    bool HoldsIdentity() const { return !EmailAddress.isEmpty() || !ServerAddress.isEmpty(); }
    // Told after a registration succeeded; there is nothing to tidy.
    void RegistrationDone() {}

    QString ServerAddress;
    QString NickName;
    QString Password;
    QString EmailAddress;
};
