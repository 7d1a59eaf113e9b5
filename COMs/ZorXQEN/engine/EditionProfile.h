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

    // Preferences and the other windows.
    bool prefTabsFromEngine = false;        // the engine, not the preferences window's load, builds its tab strip
    bool prefStockAndPlayerAlwaysHidden = false;   // the host's and the tools menu's openers hide both boxes always
    bool serverAddressEditable = true;      // the preferences show the server address and take a new one
    bool prefIPAddressFromSetting = false;  // the own address shown is the link's stored "MyIPAddress"
    bool alwaysOnTopByDefault = false;      // "AlwaysOnTop" missing from the store counts as "True"
    bool profileChangeOnlyWhenAvailable = true;   // else refused only while offline
    bool restoreContactsWithKrellspin = true;   // the contacts refresh logs on with the engine's HasKrellspin
    bool multiWindowAlways = false;         // message windows are always per contact; "UseMSend" is always "True"
    bool weatherAlertsOffered = true;       // the weather-alert ZIP codes and mark, where the engine asks for them
    bool wirelessOffered = true;            // wireless delivery in the windows, where the engine asks for it
    bool idleAwayOffered = true;            // "Away" after minutes of idleness, where the engine asks for it
    bool ageAtRegistration = true;          // age and gender in the wizard, where the engine asks for them
    bool chatOffered = true;                // the message window's "Chat", where the engine asks for it
    bool voiceCallsOffered = true;          // the message window's "&Tele Call", where the engine asks for it
    bool msgEscCloses = true;               // Esc closes the message window
    bool msgShortToolStrip = false;         // the conversation's tool strip holds only the phone and print buttons
    bool regPlainLook = false;              // the wizard's plainer fonts and red side caption with an icon
    bool authOffersProfile = true;          // the authorisation window's "Get Profile", where the engine asks for it
    bool profileWindowIcon = true;          // the profile window shows the engine's main icon
    bool otherNetsOffered = true;           // the contact search's "Search Other Networks"
    bool peopleListsOffered = true;         // the contact search's people-list frame and button
    bool searchLinkFromSetting = true;      // the contact search's link is captioned from "SearchURLText"
    bool changeUserSetsEngineAddress = true;   // the change of user also sets the engine's MyEmailAddress
    QString keywordsCaption;                // a fixed keywords caption; empty: the engine's ProfileKeywordsCaption

    // Contacts, messages, the tray, and the features the edition does not have.

    static const EditionProfile& first();
    static const EditionProfile& second();
    // The running library's profile.
    static const EditionProfile& current();
};
