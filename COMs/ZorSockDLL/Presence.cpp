/*
 * Turns a presence value into its full status word or its short form.
 */
#include "Presence.h"

QString PresenceWord(Presence p) {
    switch (p) {
    case AVAIL: return "AVAIL";
    case AWAY: return "AWAY";
    case DND: return "DND";
    case OFFLINE: return "OFFLINE";
    }
    // Reached only by a value outside the four enumerators, which counts as offline.
    return "OFFLINE";
}

QString PresenceAbbreviation(Presence p) {
    switch (p) {
    case AVAIL: return "AVA";
    case AWAY: return "AWA";
    case DND: return "DND";
    case OFFLINE: return QString();
    }
    return QString();
}
