// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EventSound.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QVariantMap>
#include <canberra.h>
#include <cmath>

// Plays short clips through either of two outputs that share one Play call. The D-Bus one looks
// for its service on each call and hands the clip to its fallback while the service is absent. The
// libcanberra one tries to open a context at its first call and keeps the outcome: after a failure
// it stays silent for good. The struct destroys its context with itself, so the early returns of
// that first call leak nothing.
struct CanberraOutput::Context {
    ca_context* context = nullptr;
    ~Context() {
        if (context) ca_context_destroy(context);
    }
};

CanberraOutput::CanberraOutput() = default;
// Defined here, where Context is complete, because the unique_ptr must see the full type to delete
// it.
CanberraOutput::~CanberraOutput() = default;

bool CanberraOutput::SoundPossible() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1String("/pulse/native"))) return true;
    // A playback device of a sound card (pcmC0D0p, ...).
    return !QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*p")}, QDir::System).isEmpty();
}

void CanberraOutput::Play(const QString& name, const QString& file, float volume) {
    if (!m_tried) {
        m_tried = true;
        if (!SoundPossible()) return;
        auto context = std::make_unique<Context>();
        if (ca_context_create(&context->context) != CA_SUCCESS) return;
        ca_context_change_props(context->context, CA_PROP_APPLICATION_NAME, "Pelorama", CA_PROP_APPLICATION_ID,
                                "org.pelorama.Pelorama", nullptr);
        if (ca_context_open(context->context) != CA_SUCCESS) return;
        m_context = std::move(context);
    }
    if (!m_context || file.isEmpty()) return;
    // Volume in decibels, as the library takes it.
    const double decibels = volume > 0 ? 20.0 * std::log10(std::min(1.0f, volume)) : -90.0;
    // These named arrays keep the bytes alive for the raw pointers passed to the call below.
    const QByteArray path = QFile::encodeName(file);
    // A volume of 0.5 gives "-6.0". Above 1 it is capped to 0 dB; 0 or less takes -90, since the
    // logarithm has no finite value there.
    const QByteArray gain = QByteArray::number(decibels, 'f', 1);
    const QByteArray id = name.toUtf8();
    ca_context_play(m_context->context, 0, CA_PROP_MEDIA_FILENAME, path.constData(), CA_PROP_EVENT_ID, id.constData(),
                    CA_PROP_CANBERRA_VOLUME, gain.constData(), CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", nullptr);
}

FeedbackOutput::FeedbackOutput(QDBusConnection bus, QString appId, std::unique_ptr<SoundOutput> fallback)
    : m_bus(std::move(bus)), m_appId(std::move(appId)), m_fallback(std::move(fallback)) {}

QString FeedbackOutput::EventOf(const QString& name) {
    return name == QLatin1String("saved") ? QStringLiteral("message-sent-instant") : QStringLiteral("button-pressed");
}

void FeedbackOutput::Play(const QString& name, const QString& file, float volume) {
    // Tested in this order because interface() is null without a connection. A failed query yields
    // false and so also leads to the fallback.
    const bool present = m_bus.isConnected() && m_bus.interface() &&
                         m_bus.interface()->isServiceRegistered(QLatin1String(SERVICE)).value();
    if (!present) {
        if (m_fallback) m_fallback->Play(name, file, volume);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(SERVICE), QLatin1String(PATH),
                                                       QLatin1String(INTERFACE), QStringLiteral("TriggerFeedback"));
    // The service plays our clip where its theme would play a sound for the event.
    QVariantMap hints;
    if (!file.isEmpty()) hints.insert(QStringLiteral("sound-file"), file);
    // The argument types make up the D-Bus signature, ssa{sv}i, so -1 must stay an int. The volume
    // is not sent.
    call << m_appId << EventOf(name) << hints << -1;
    // Not waited for: the tap goes on at once.
    m_bus.asyncCall(call);
}
