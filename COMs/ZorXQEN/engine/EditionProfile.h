#pragma once
#include <QString>

// What the engine does differently in its second edition, as named flags and values. The engine's edition is its
// server link's: the profile is picked once, the first time it is asked for, from modZorSock::SecondEdition().
// Call sites test a named flag here, never the edition itself.
struct EditionProfile {
    QString libraryName;   // the engine library's own name, which its boxes carry

    // Start, registration, pushed settings and appearance.

    // Preferences and the other windows.

    // Contacts, messages and the tray.

    // Features the edition does not have.

    static const EditionProfile& first();
    static const EditionProfile& second();
    // The running library's profile.
    static const EditionProfile& current();
};
