#pragma once
#include <QString>

// The member's own presence as the command object takes it.
enum Presence { AVAIL = 0, AWAY = 1, DND = 2, OFFLINE = 3 };

// "AVAIL", "AWAY", "DND", "OFFLINE": the status word the link reports and sends.
QString PresenceWord(Presence p);
// "AVA", "AWA", "DND" in MYSTATE; empty for OFFLINE, which has no abbreviation.
QString PresenceAbbreviation(Presence p);
