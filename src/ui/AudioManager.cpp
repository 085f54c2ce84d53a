#include "ui/AudioManager.h"

#include <QAudioDevice>
#include <QPointer>
#include <QSoundEffect>

namespace {
QPointer<AudioManager> g_instance;
}

// Resources in a static library must be registered by hand (outside any namespace).
static void InitSoundResources() { Q_INIT_RESOURCE(ui_sounds); }

AudioManager::AudioManager(std::vector<AudioSample> samplesToLoad, QObject* parent, QSoundEffect* spawnSource)
    : QObject(parent), samples(std::move(samplesToLoad)) {
    for (AudioSample& sample : samples) {
        auto* source = new QSoundEffect(this);
        if (spawnSource) {
            source->setLoopCount(spawnSource->loopCount());
            source->setAudioDevice(spawnSource->audioDevice());
        }
        source->setSource(sample.Clip);
        source->setVolume(sample.Volume);
        sample.Source = source;
        // Names are unique in the sound list; the first one wins if not.
        dictionary.emplace(sample.Name, sample);
    }
}

void AudioManager::Play(const QString& sampleName) {
    const auto entry = dictionary.find(sampleName);
    if (entry == dictionary.end() || m_muted) return;
    entry->second.Source->play();
    emit Played(sampleName);
}

void AudioManager::SetMuted(bool muted) {
    if (muted == m_muted) return;
    m_muted = muted;
    for (const AudioSample& sample : samples) {
        sample.Source->setMuted(muted);
        if (muted) sample.Source->stop();
    }
    emit MutedChanged(muted);
}

std::vector<AudioSample> AudioManager::BuiltInSamples() {
    InitSoundResources();
    return {
        {"turn", QUrl("qrc:/sounds/turn.wav"), 0.6f, nullptr},
        {"saved", QUrl("qrc:/sounds/saved.wav"), 0.7f, nullptr},
    };
}

AudioManager* AudioManager::Instance() { return g_instance; }

void AudioManager::SetInstance(AudioManager* manager) { g_instance = manager; }
