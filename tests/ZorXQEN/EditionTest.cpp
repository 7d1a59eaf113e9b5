#include "EditionProfile.h"
#include "EngineFixture.h"
#include "modZorSock.h"

// Where the two editions of the engine differ: one row each, with what the first edition gives and what the
// second gives. The same rows run in both test programs; each checks its own edition's column.
namespace {
template <typename T>
const T& thisEdition(const T& first, const T& second) {
    return modZorSock::SecondEdition() ? second : first;
}
}  // namespace

TEST(EditionProfileTest, TheProfileIsTheLinksEdition) {
    EXPECT_EQ(&EditionProfile::current(), &thisEdition(EditionProfile::first(), EditionProfile::second()));
    EXPECT_EQ(EditionProfile::current().libraryName, thisEdition(QString("ZorXQEN"), QString("Ombrix")));
}

// The control's face: its persisted properties and their defaults.

// Start, registration and log-on.

// Pushed settings, appearance, layout, status and menus.

// Preferences and the other windows.

// Contacts, messages, the tray, and the features the edition does not have.
