// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QString>
#include <memory>

// Where a short event sound goes: the desktop's event sound library, or a phone's feedback
// service, which plays it (or vibrates, or stays silent) as the phone's profile says. Neither
// says anything on standard error when there is no sound device or no service.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // `name` is the sample's name ("turn", "saved"), `file` the clip on disk, `volume` 0 to 1.
    virtual void Play(const QString& name, const QString& file, float volume) = 0;
};

// Plays the clip file through libcanberra, opened at the first sound (nothing at start-up).
// A machine with no sound device and no sound server plays nothing.
class CanberraOutput : public SoundOutput {
public:
    CanberraOutput();
    ~CanberraOutput() override;
    void Play(const QString& name, const QString& file, float volume) override;

    // Whether this machine has somewhere to play to: a sound server's socket or a playback
    // device (ALSA would otherwise fill standard error with its search for a card).
    static bool SoundPossible();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    bool m_tried = false;
};

// The phone's feedback service (org.sigxcpu.Feedback): each sample is an event of its own
// kind, so the phone's profile decides between its sound, a short vibration and nothing. Where
// the service is not on the bus, `fallback` plays the clip instead.
class FeedbackOutput : public SoundOutput {
public:
    static constexpr const char* SERVICE = "org.sigxcpu.Feedback";
    static constexpr const char* PATH = "/org/sigxcpu/Feedback";
    static constexpr const char* INTERFACE = "org.sigxcpu.Feedback";

    FeedbackOutput(QDBusConnection bus, QString appId, std::unique_ptr<SoundOutput> fallback);
    void Play(const QString& name, const QString& file, float volume) override;

    // The event a sample stands for: "turn" a button press (a tap's short vibration), "saved"
    // an entry sent; any other name a button press.
    static QString EventOf(const QString& name);

private:
    QDBusConnection m_bus;
    QString m_appId;
    std::unique_ptr<SoundOutput> m_fallback;
};
