#include "EditionProfile.h"

#include "modZorSock.h"

namespace {
EditionProfile makeFirst() {
    EditionProfile p;
    p.libraryName = "ZorXQEN";

    // The control's face: its persisted properties and their defaults.

    // Start, registration and log-on.

    // Pushed settings, appearance, layout, status and menus.

    // Preferences and the other windows.

    // Contacts, messages, the tray, and the features the edition does not have.

    return p;
}

EditionProfile makeSecond() {
    EditionProfile p = makeFirst();
    p.libraryName = "Ombrix";

    // The control's face: its persisted properties and their defaults.

    // Start, registration and log-on.

    // Pushed settings, appearance, layout, status and menus.
    p.pushedFilesInPlace = true;
    p.sysLogoOnOwnBox = true;
    p.homePageFromClientSettings = true;
    p.hostHearsPushedWebSettings = false;
    p.hostHearsServerSettings = false;
    p.hostHearsUserSettings = false;
    p.hostHearsLayout = false;
    p.wirelessDelivery = false;
    p.availableStartsIdleTimer = false;
    p.menuBackground = false;
    p.inviteNeedsRegistration = true;
    p.chatButtonShown = false;
    p.remindMeShown = false;
    p.dropTargetShown = false;

    // Preferences and the other windows.

    // Contacts, messages, the tray, and the features the edition does not have.

    return p;
}
}  // namespace

const EditionProfile& EditionProfile::first() {
    static const EditionProfile p = makeFirst();
    return p;
}

const EditionProfile& EditionProfile::second() {
    static const EditionProfile p = makeSecond();
    return p;
}

const EditionProfile& EditionProfile::current() {
    static const EditionProfile& p = modZorSock::SecondEdition() ? second() : first();
    return p;
}
