#include "Sound.h"

#include "UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform {
namespace {
std::function<void(const QString&)>& playWaveHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}
}  // namespace

void setPlayWaveHook(std::function<void(const QString& path)> hook) { playWaveHook() = std::move(hook); }

bool HaveSoundOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

bool CanPlaySound() { return playWaveHook() || HaveSoundOutput(); }

void PlayWave(const QString& path) {
    if (playWaveHook()) {
        playWaveHook()(path);
        return;
    }
    if (!QCoreApplication::instance() || !HaveSoundOutput()) return;
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl::fromLocalFile(path));
    // The effect frees itself once it has played, or once it is clear it cannot.
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying()) effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error) effect->deleteLater();
        else if (effect->status() == QSoundEffect::Ready) effect->play();
    });
}


QString AppSoundFile(const QString& appPath, const QString& name) {
    // A base name only: a name with a path in it plays nothing.
    if (appPath.isEmpty() || name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u".." ||
        name == u".")
        return {};
    const QString own = fileInFolder(appPath, name);
    if (!own.isEmpty()) return own;
    return fileInFolder(QDir(installFolder()).filePath(QStringLiteral("media")), name);
}

void PlayAppSound(const QString& appPath, const QString& name) {
    // Finding the file means listing folders: not for a sound nobody hears.
    if (!CanPlaySound()) return;
    const QString file = AppSoundFile(appPath, name);
    if (!file.isEmpty()) PlayWave(file);
}

}  // namespace platform
