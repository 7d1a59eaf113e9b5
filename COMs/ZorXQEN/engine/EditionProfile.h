#pragma once
#include <QString>

// What the engine does differently in its second edition, as named flags and values. The engine's edition is its
// server link's: the profile is picked once, the first time it is asked for, from modZorSock::SecondEdition().
// Call sites test a named flag here, never the edition itself. Each member starts at the first edition's value;
// the second edition's differences are set in EditionProfile.cpp.
struct EditionProfile {
    QString libraryName;   // the engine library's own name, which its boxes carry

    // The control's face: its persisted properties and their defaults.
    // The persisted properties whose defaults differ: used when the bag is read and when it is written, and
    // the values a new control starts with.
    struct BagDefaults {
        int HostTCPPortNumber = 0;
        int HostUDPPortNumber = 0;
        QString Caption = QStringLiteral("C O N T A C T S");
        QString AppName = QStringLiteral("Your App Name Here");
        QString DeveloperHomePage = QStringLiteral("Developers Home Page Here");
        bool UseEmailIndicatorIcon = true;
        bool ShowAgeInREG = true;
        bool HasChatButton = true;
        bool UseMultiSendWindow = false;
        bool ShowControlButtons = true;
        bool AllowSearchOtherUsers = false;
        bool PopUpNotify = true;
    };
    BagDefaults bagDefaults;
    bool bagMsgBlinkDefaultsToMsg = true;        // a missing IconMsgBlink reads as the IconMsg picture
    bool bagStepsOnTheirOwn = false;             // a read step that fails is skipped, the rest still run
    bool bagDropsRemovedPictures = false;        // the call, pager and main pictures written empty, read and dropped
    bool bagHasProfileKeywordsCaption = true;    // "ProfileKeywordsCaption" written and read
    bool dropTargetAlwaysParked = false;         // UseBuddyDropTarget never shows imgDrop

    // Start, registration and log-on.

    // Pushed settings, appearance, layout, status and menus.

    // Preferences and the other windows.

    // Contacts, messages, the tray, and the features the edition does not have.

    static const EditionProfile& first();
    static const EditionProfile& second();
    // The running library's profile.
    static const EditionProfile& current();
};
