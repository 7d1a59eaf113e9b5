#pragma once
#include <QString>

namespace platform {

// Plays a wave file without waiting for it. Nothing happens without a sound output device or when the
// file cannot be played; no failure is reported.
void PlayWave(const QString& path);

// Whether the machine has at least one sound output device.
bool HaveSoundOutput();

}  // namespace platform
