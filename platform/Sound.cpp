#include "Sound.h"

#include <QCoreApplication>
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

}  // namespace platform
