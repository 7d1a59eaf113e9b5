#include "ZorICQBridge.h"

ZorICQBridge::ZorICQBridge(QObject* parent) : IcqBridge(parent) {
    connect(&icq_, &ZorICQ::BuddyStatusChanged, this, &IcqBridge::BuddyStatusChanged);
    connect(&icq_, &ZorICQ::RcvdMessageFromBuddy, this, &IcqBridge::RcvdMessageFromBuddy);
    connect(&icq_, &ZorICQ::RcvdMessageFromAnonymous, this, &IcqBridge::RcvdMessageFromAnonymous);
    connect(&icq_, &ZorICQ::RcvdEmailSearchResults, this, &IcqBridge::RcvdEmailSearchResults);
    connect(&icq_, &ZorICQ::UnableToLogIn, this, &IcqBridge::UnableToLogIn);
    connect(&icq_, &ZorICQ::LogInError, this, &IcqBridge::LogInError);
    connect(&icq_, &ZorICQ::LoggedIN, this, &IcqBridge::LoggedIN);
    connect(&icq_, &ZorICQ::LoggedOFF, this, &IcqBridge::LoggedOFF);
    connect(&icq_, &ZorICQ::RcvdMyRequestToAddWasAccepted, this, &IcqBridge::RcvdMyRequestToAddWasAccepted);
}
