#include "EditionProfile.h"

#include "MakerHomePage.h"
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
    p.bagDefaults = {.HostTCPPortNumber = 1961,
                     .HostUDPPortNumber = 1960,
                     .Caption = "Contacts",
                     .AppName = "ZA-VI",
                     .DeveloperHomePage = ZOR_MAKER_HOME_PAGE,
                     .UseEmailIndicatorIcon = false,
                     .ShowAgeInREG = false,
                     .HasChatButton = false,
                     .UseMultiSendWindow = true,
                     .ShowControlButtons = false,
                     .AllowSearchOtherUsers = true,
                     .PopUpNotify = false};
    p.bagMsgBlinkDefaultsToMsg = false;
    p.bagStepsOnTheirOwn = true;
    p.bagDropsRemovedPictures = true;
    p.bagHasProfileKeywordsCaption = false;
    p.dropTargetAlwaysParked = true;

    // Start, registration and log-on.

    // Pushed settings, appearance, layout, status and menus.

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
