#pragma once
#include <QString>

// The one-time move of an older client's account and profile into the messenger's settings.
namespace modSeeIfRegistered {

// At most this many contacts are carried, as the messenger keeps at most this many.
constexpr int MaxCarriedBuddys = 100;

// Copies the older client's account, contacts and profile when it is registered and the messenger is not,
// with the two server lists of serverHost (none when it is empty). It lands whole or not at all: the older
// client is marked not registered only after everything was stored, so a failed copy is tried again at the
// next start. Passwords stay protected.
void CarryOverOldSettings(const QString& serverHost);

}  // namespace modSeeIfRegistered
