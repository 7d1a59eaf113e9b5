#pragma once
#include <QString>
#include <functional>

namespace platform {

// Plays a wave file without waiting for it. Nothing happens without a sound output device or when the
// file cannot be played; no failure is reported.
void PlayWave(const QString& path);

// Plays one of the program's named sounds ("Phone.wav", "notify.wav"): the file of that name in the program
// folder the host recorded (the name's letter case does not matter there), else the copy shipped in the
// install folder's "media". Nothing plays while no program folder is recorded, or when neither file exists.
void PlayAppSound(const QString& appPath, const QString& name);
// The file PlayAppSound would play; empty for none.
QString AppSoundFile(const QString& appPath, const QString& name);

// Whether the machine has at least one sound output device.
bool HaveSoundOutput();
// Whether a sound played now would be heard, or seen by a test's hook: a caller may skip finding its file when not.
bool CanPlaySound();

// Tests see every play here instead of hearing it: while a hook is set, PlayWave hands it the path (with or
// without a sound device) and plays nothing. An empty function restores playing.
void setPlayWaveHook(std::function<void(const QString& path)> hook);

}  // namespace platform
