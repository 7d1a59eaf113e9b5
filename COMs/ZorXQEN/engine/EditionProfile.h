#pragma once
#include <QString>

// What the engine does differently in its second edition, as named flags and values. The engine's edition is its
// server link's: the profile is picked once, the first time it is asked for, from modZorSock::SecondEdition().
// Call sites test a named flag here, never the edition itself. Each member starts at the first edition's value;
// the second edition's differences are set in EditionProfile.cpp.
struct EditionProfile {
    QString libraryName;   // the engine library's own name, which its boxes carry

    // The control's face: its persisted properties and their defaults.

    // Start, registration and log-on.

    // Pushed settings, appearance, layout, status and menus.
    bool pushedFilesInPlace = false;       // pictures are read where the link stored them; nothing is copied
    bool sysLogoOnOwnBox = false;          // picSysLogo lives on wbSysLogo, which the layout always shows
    bool homePageFromClientSettings = false;  // the side-logo link of the client settings is the home page too
    bool hostHearsPushedWebSettings = true;   // the header, advert, ticker, news and player settings reach the host
    bool hostHearsServerSettings = true;   // RcvdSvrSets
    bool hostHearsUserSettings = true;     // UserPreferenceSettings, with the wireless pictures following it
    bool hostHearsLayout = true;           // WidthChanged and ListBottomPositionChanged after each layout
    bool wirelessDelivery = true;          // the server and the settings can turn wireless delivery on
    bool availableStartsIdleTimer = true;  // going available starts the link's idle timer when IdleTimerOn
    bool menuBackground = true;            // the menus take picMnuBck when UsePicMnuBckGrnd
    bool inviteNeedsRegistration = false;  // ShowInviteForm does nothing for a member not registered
    bool chatButtonShown = true;           // the layout shows btnChat when HasChatButton
    bool remindMeShown = true;             // the layout shows imgRemindMe with wireless delivery
    bool dropTargetShown = true;           // the layout shows imgDrop when UseBuddyDropTarget

    // Preferences and the other windows.

    // Contacts, messages, the tray, and the features the edition does not have.

    static const EditionProfile& first();
    static const EditionProfile& second();
    // The running library's profile.
    static const EditionProfile& current();
};
