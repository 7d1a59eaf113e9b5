#include "ZorEngine.h"

// The preferences' pages that this engine offers, in the order of their tabs.
void ZorEngine::ConfigurePrefForm() {
    QStringList keys{"CONTACTS"};
    if (BroadcastsEnabled()) keys << "BROADCASTS";
    if (ShowProfileInPreferences()) keys << "PROFILE";
    if (!session().NetNames.isEmpty()) keys << "OTHERNETS";
    keys << "CONNECTION";
    if (ShowEmailSectionInPreferences()) keys << "EMAIL";
    windows().ConfigurePrefForm(keys);
}

// For the host: the preferences without the stock ticker and media player, which it does not have.
void ZorEngine::ShowPreferencesForm() {
    windows().HidePrefStockAndPlayer();
    windows().ShowPrefForm(QString());
}
