#pragma once
#include <QString>
#include <functional>

namespace platform {

// Plays a wave file without waiting for it. Nothing happens without a sound output device or when the
// file cannot be played; no failure is reported.
void PlayWave(const QString& path);

// Whether the machine has at least one sound output device.
bool HaveSoundOutput();

// Tests see every play here instead of hearing it: while a hook is set, PlayWave hands it the path (with or
// without a sound device) and plays nothing. An empty function restores playing.
void setPlayWaveHook(std::function<void(const QString& path)> hook);

}  // namespace platform
