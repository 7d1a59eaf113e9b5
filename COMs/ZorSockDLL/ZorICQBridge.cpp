/*
 * Connects the signals of the ICQ control to the handler interface the link sets, so the link need
 * not know the control itself.
 */
#include "ZorICQBridge.h"

ZorICQBridge::ZorICQBridge(QObject* parent) : IcqBridge(parent) {
    // Each event of the control goes straight to the link's handler, while one is set.
    auto to = [this](auto member) {
        return [this, member](auto&&... args) {
            // The handler is looked up at each event, so one set after construction still gets
            // them; without one the event is dropped.
            if (IcqBridgeEvents* e = events()) (e->*member)(args...);
        };
    };
    using E = IcqBridgeEvents;
    connect(&icq_, &ZorICQ::BuddyStatusChanged, this, to(&E::ZorICQ1_BuddyStatusChanged));
    connect(&icq_, &ZorICQ::RcvdMessageFromBuddy, this, to(&E::ZorICQ1_RcvdMessageFromBuddy));
    // Anonymous messages share the handler of contacts' messages.
    connect(&icq_, &ZorICQ::RcvdMessageFromAnonymous, this, to(&E::ZorICQ1_RcvdMessageFromBuddy));
    connect(&icq_, &ZorICQ::RcvdEmailSearchResults, this, to(&E::ZorICQ1_RcvdEmailSearchResults));
    connect(&icq_, &ZorICQ::UnableToLogIn, this, to(&E::ZorICQ1_UnableToLogIn));
    connect(&icq_, &ZorICQ::LogInError, this, to(&E::ZorICQ1_LogInError));
    connect(&icq_, &ZorICQ::LoggedIN, this, to(&E::ZorICQ1_LoggedIN));
    connect(&icq_, &ZorICQ::LoggedOFF, this, to(&E::ZorICQ1_LoggedOFF));
    connect(&icq_, &ZorICQ::RcvdMyRequestToAddWasAccepted, this, to(&E::ZorICQ1_RcvdMyRequestToAddWasAccepted));
}
