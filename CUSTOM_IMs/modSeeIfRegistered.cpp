/*
 * Moves an account from the "ZorX" settings to the "ZorXKLD" settings when only the former is
 * registered. The values are gathered in memory first and stored by a single saveAll. The old
 * "Registered" mark is both the condition for copying and the last thing cleared, so a finished
 * move is not repeated.
 */
#include "modSeeIfRegistered.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <algorithm>

#include "ServerList.h"
#include "platform/ParseVal.h"
#include "platform/ProtectedValue.h"
#include "platform/SettingsStore.h"

namespace modSeeIfRegistered {

namespace {

const QString Old = QStringLiteral("ZorX");
const QString Own = QStringLiteral("ZorXKLD");
const QString Section = QStringLiteral("Settings");

bool isTrue(const QString& value) { return value.compare(u"TRUE", Qt::CaseInsensitive) == 0; }

}  // namespace

void CarryOverOldSettings(const QString& serverHost) {
    auto& store = platform::settings();
    // An account already registered here wins. Clearing the old mark keeps the older account from
    // being carried over later, should this registration be lost.
    if (isTrue(store.get(Own, Section, "Registered", "NO_VAL"))) {
        store.save(Old, Section, "Registered", "False");
        return;
    }
    if (!isTrue(store.get(Old, Section, "Registered", "NO_VAL"))) return;

    const platform::SettingsStore::Section old = store.section(Old, Section);
    QList<QPair<QString, QString>> values;
    // A key the older client lacks is still stored, with the fallback "0" unless the caller names
    // another.
    auto copy = [&](const QString& key, const QString& missing = QStringLiteral("0")) {
        values.append({key, old.get(key, missing)});
    };
    // Passwords are read in clear from whichever form the older client kept, and stored protected.
    auto copySecret = [&](const QString& key) {
        values.append({key, platform::protectText(store.getSecret(Old, Section, key, "0"))});
    };

    copy("Registered", "True");
    const QString buddys = old.get("NBuddys", "0");
    // The count is limited to 0 to 100 and cut to a whole number: "250" is stored as "100" and
    // "2.5" as "2", while "7" is kept as written.
    const double counted = platform::ParseVal(buddys).value_or(0);
    const int n = int(std::clamp(counted, 0.0, double(MaxCarriedBuddys)));
    values.append({"NBuddys", counted == n ? buddys : QString::number(n)});
    for (int i = 0; i < n; ++i) copy("Buddy" + QString::number(i));
    for (const char* key : {"FirstName", "LastName", "NickName", "Email Address", "Age", "Comments", "Country",
                            "Gender", "MailCheckInterval", "Phone"})
        copy(QString::fromLatin1(key));
    // "0" stands for no password, and the mail server and user name are then left out too.
    if (store.getSecret(Old, Section, "POP3Password", "0") != u"0") {
        copySecret("POP3Password");
        copy("POP3ServerName");
        copy("POP3UserName");
    }
    copy("SideLogoText");
    copy("SideLogoURL");
    copySecret("SUPswd");
    copy("ZIP");
    if (!serverHost.isEmpty()) {
        QVector<ServerEntry> tcp;
        // The TCP list gets ten entries for the one host, ports 1961 to 1970; the UDP list gets
        // only port 1960.
        for (int port = 1961; port <= 1970; ++port) tcp.append({serverHost, port});
        values.append({"GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", tcp)});
        values.append({"GLOBAL_ZORVANUDP", ServerList::Make("GLOBAL_ZORVANUDP", {{serverHost, 1960}})});
    }
    if (store.saveAll(Own, Section, values)) store.save(Old, Section, "Registered", "False");
}

}  // namespace modSeeIfRegistered
