// The settings the engine loads at start and on registration.
#include "ZorEngine.h"

#include "Module1.h"
#include "platform/SettingsStore.h"

void ZorEngine::LoadSettings() {}

void ZorEngine::LoadRegistration() {}
