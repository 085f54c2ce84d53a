// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>
#include <vector>

class QPushButton;
class QWidget;
class SoundOutput;

// One sample's player: its clip, volume and mute, and the output it plays through (borrowed).
// A clip inside the app's resources is written out to a file once, since the outputs play files.
class SoundSource : public QObject {
    Q_OBJECT
public:
    explicit SoundSource(QObject* parent = nullptr) : QObject(parent) {}

    void setSource(const QUrl& clip) { m_clip = clip; }
    QUrl source() const { return m_clip; }
    void setVolume(float volume) { m_volume = volume; }
    float volume() const { return m_volume; }
    void setMuted(bool muted) { m_muted = muted; }
    bool isMuted() const { return m_muted; }
    void setOutput(SoundOutput* output) { m_output = output; }
    SoundOutput* output() const { return m_output; }

    // Plays the clip under `name` unless muted or without an output.
    void play(const QString& name);
    // The clip as a file on disk (a resource written out once); empty when it cannot be read.
    QString File() const;

private:
    QUrl m_clip;
    float m_volume = 1.0f;
    bool m_muted = false;
    SoundOutput* m_output = nullptr;
};

struct AudioSample {
    QString Name;   // the key the sound is played by
    QUrl Clip;      // a WAV file or resource ("qrc:/sounds/turn.wav")
    float Volume = 1.0f;
    SoundSource* Source = nullptr;  // filled in by the manager, which owns it
};

// Plays short sounds by name. A machine without an audio device plays nothing and carries on.
// Muting silences every sample until unmuted; it lasts for the run of the app.
class AudioManager : public QObject {
    Q_OBJECT
public:
    // `spawnSource`, when given, is the template every sample's source copies its settings from
    // (the output it plays through); it is only read here. Without one the sources play through
    // the manager's own output: the phone's feedback service where it runs, else the desktop's
    // event sounds (DefaultOutput).
    explicit AudioManager(std::vector<AudioSample> samples, QObject* parent = nullptr,
                          SoundSource* spawnSource = nullptr);
    ~AudioManager() override;

    // The phone's feedback service on the session bus, the desktop's event sounds without it.
    static std::unique_ptr<SoundOutput> DefaultOutput();

    std::vector<AudioSample> samples;
    std::map<QString, AudioSample> dictionary;

    // Starts the named sample; an unknown name, or a muted manager, does nothing.
    void Play(const QString& sampleName);

    void SetMuted(bool muted);
    bool IsMuted() const { return m_muted; }

    // The app's own sounds: "turn" (end of a game turn) and "saved" (a finish entry saved).
    static std::vector<AudioSample> BuiltInSamples();

    // A square toggle ("muteBtn") that mutes this manager while checked and follows it when
    // muted elsewhere.
    QPushButton* CreateMuteToggle(QWidget* parent);

signals:
    void played(const QString& sampleName);
    void mutedChanged(bool muted);

private:
    bool m_muted = false;
    std::unique_ptr<SoundOutput> m_output;
};
