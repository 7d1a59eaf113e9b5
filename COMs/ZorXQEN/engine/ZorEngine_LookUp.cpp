// The contact search: the add-contact window or the server's page of all users, and where the server's answer to
// a search goes (the result grid, the no-match page with its invitation, or a box).
#include "ServerList.h"
#include "ZorEngine.h"
#include "clsFromZorSock.h"
#include "platform/SettingsStore.h"

void ZorEngine::WireLookUpEvents() {
    connect(ZorReceiver, &clsFromZorSock::RcvdLookUpResults, this, &ZorEngine::ZorReceiver_RcvdLookUpResults);
}

QString ZorEngine::AllUsersPageURL() const {
    const platform::SettingsStore& store = platform::settings();
    const QString udpServers = store.get("ZorXKLD", "Settings", "GLOBAL_ZORVANUDP");
    if (udpServers.isEmpty()) return {};
    // The page knows the member by address only: a password does not belong in an address that browsers keep in
    // their history and servers in their logs.
    return "http://" + AddressValue(ServerList::FirstHost(udpServers)) + ":" + WebPort() +
           "/users.htm&EmailAddress=" + AddressValue(store.get("ZorXKLD", "Settings", "Email Address"));
}

void ZorEngine::ShowBuddyLookUpForm() {
    if (!EntryChecksPass()) return;
    if (AllowAddBuddys() && AllowSearchOtherUsers() && AddButtonLaunchAllUsersPage()) {
        if (const QString page = AllUsersPageURL(); !page.isEmpty()) ZorToURL(page);
        return;
    }
    windows().ShowAddPersonForm(!OtherNETS().isEmpty());
}

QList<QStringList> ZorEngine::LookUpGridRows(int total, const QList<QStringList>& table) {
    QList<QStringList> rows;
    const qsizetype n = std::min<qsizetype>(std::max(total, 0), table.size());
    rows.reserve(n);
    for (qsizetype r = 0; r < n; ++r) {
        const QStringList& c = table[r];
        const QString city = c.value(4), state = c.value(5);
        rows << QStringList{c.value(0), c.value(3),  c.value(1), c.value(2),
                            state.isEmpty() ? city : city + ", " + state, c.value(6), c.value(7)};
    }
    return rows;
}

void ZorEngine::ZorReceiver_RcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                              const QList<QStringList>& LookUpResultsArray) {
    // An answer counts only while its search waits for it: one that comes after the member closed the search
    // window, or for a search given up before the one now open, opens nothing, not even the box.
    const bool searching = windows().AddPersonSearching();
    if (LookUpNoMatch && !AllowEmailInvitations()) {
        if (!searching) return;
        windows().CloseAddPersonForm();
        ShowMsgBox("OK", "No Match", "No Matches Found");
        return;
    }
    // A number another network's search asked for goes to that search's window.
    if (GiveLookUpToSearchOther(LookUpNoMatch, LookUpResultsArray)) return;
    if (profile().arrivalsBringHostForward) BringParentToFront();
    if (!searching) return;
    if (LookUpNoMatch) {
        windows().ShowAddPersonNoMatch(settings_.LookUpText);
        return;
    }
    windows().ShowLookUpForm(LookUpGridRows(TotalNumberOfMatches, LookUpResultsArray),
                             QString::number(TotalNumberOfMatches).trimmed());
    windows().CloseAddPersonForm();
}
