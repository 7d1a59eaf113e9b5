#include "ZorEngine.h"

void ZorEngine::ConfigurePrefForm() {}

void ZorEngine::ShowPreferencesForm() { windows().ShowPrefForm(QString()); }
