// Where an answer to a search of another network goes: the other-network search window, while it is open.
#include "Module1.h"
#include "ZorEngine.h"
#include "ZorXQENWindows.h"

bool ZorEngine::GiveLookUpToSearchOther(bool LookUpNoMatch, const QList<QStringList>& LookUpResultsArray) {
    if (LookUpNoMatch || LookUpResultsArray.isEmpty()) return false;
    // Columns: 1 address, 2 first name, 3 last name, 4 nick, 5 "[ICQ] " and the number.
    const QStringList& row = LookUpResultsArray.first();
    const QString number = row.value(4);
    if (!Module1::IsICQNumber(number) || !windows().IsOpen(ZorXQENWindows::Kind::frmSearchOther)) return false;
    windows().ShowSearchOtherResult(row.value(0), Module1::StripNetTag(number), row.value(3), row.value(1),
                                    row.value(2));
    return true;
}
