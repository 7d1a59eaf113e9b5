#include "EditionProfile.h"

#include "modZorSock.h"

namespace {
EditionProfile makeFirst() {
    EditionProfile p;
    p.libraryName = "ZorXQEN";

    // Start, registration, pushed settings and appearance.

    // Preferences and the other windows.

    // Contacts, messages and the tray.

    // Features the edition does not have.

    return p;
}

EditionProfile makeSecond() {
    EditionProfile p = makeFirst();
    p.libraryName = "Ombrix";

    // Start, registration, pushed settings and appearance.

    // Preferences and the other windows.

    // Contacts, messages and the tray.

    // Features the edition does not have.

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
