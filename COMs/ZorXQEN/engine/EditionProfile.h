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

    // Contacts, messages, the tray, and the features the edition does not have.

    static const EditionProfile& first();
    static const EditionProfile& second();
    // The running library's profile.
    static const EditionProfile& current();
};
