#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <vector>

class QPushButton;
class QSoundEffect;
class QWidget;

struct AudioSample {
    QString Name;   // the key the sound is played by
    QUrl Clip;      // a WAV file or resource ("qrc:/sounds/turn.wav")
    float Volume = 1.0f;
    QSoundEffect* Source = nullptr;  // filled in by the manager, which owns it
};

// Plays short sounds by name. A machine without an audio device plays nothing and carries on.
// Muting silences every sample until unmuted; it lasts for the run of the app.
class AudioManager : public QObject {
    Q_OBJECT
public:
    // `spawnSource`, when given, is the template every sample's source copies its settings from
    // (loop count, audio device); it is only read here.
    explicit AudioManager(std::vector<AudioSample> samples, QObject* parent = nullptr,
                          QSoundEffect* spawnSource = nullptr);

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

    // The app's manager, for the screens that play a sound; null until the app installs one.
    // The installed manager is borrowed and must outlive its users (or be uninstalled).
    static AudioManager* Instance();
    static void SetInstance(AudioManager* manager);

signals:
    void played(const QString& sampleName);
    void mutedChanged(bool muted);

private:
    bool m_muted = false;
};
