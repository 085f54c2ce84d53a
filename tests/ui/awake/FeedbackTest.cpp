// SPDX-License-Identifier: GPL-3.0-or-later
// Event sounds on a phone go to its feedback service, one event per sample, so its profile
// decides between sound, a short vibration and silence; without the service the clip plays on
// the desktop's event sounds; with neither, nothing is said on standard error.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "PrivateBus.h"
#include "ui/AudioManager.h"
#include "ui/EventSound.h"

namespace {

// The feedback service as far as TriggerFeedback goes: keeps every call, answers with an id.
class FakeFeedback : public QDBusVirtualObject {
public:
    // The four arguments of TriggerFeedback, in the order they arrive.
    struct Call { QString appId; QString event; QVariantMap hints; int timeout; };
    std::vector<Call> calls;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QLatin1String(FeedbackOutput::INTERFACE) ||
            message.member() != QLatin1String("TriggerFeedback"))
            return false;
        const QVariantList a = message.arguments();
        // The exact signature is required, so a call with, say, an unsigned timeout gets an error
        // and is not counted. The size check also covers a[0] to a[3] below.
        if (a.size() != 4 || message.signature() != QLatin1String("ssa{sv}i")) return false;
        // A map arrives still packed as a QDBusArgument; qdbus_cast unpacks it, where toMap()
        // would give an empty map.
        calls.push_back({a[0].toString(), a[1].toString(), qdbus_cast<QVariantMap>(a[2]), a[3].toInt()});
        // The call is stored first, so the ids count from 1.
        connection.send(message.createReply(QVariant::fromValue(quint32(calls.size()))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

// Keeps the sample names in order and makes no sound; the clip and the float are not looked at.
class RecordingOutput : public SoundOutput {
public:
    std::vector<QString> played;
    void Play(const QString& name, const QString&, float) override { played.push_back(name); }
};

// Runs the event loop until `done` or two seconds have passed.
template <typename F>
bool Until(F done) {
    // `done` is asked before the first round, so a condition that already holds returns at once.
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class Feedback : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon gave no address"; }
    // The object is registered before the name, so a client that sees the service can call it
    // straight away. Tests that leave this out run without the service.
    void OfferService() {
        QDBusConnection phone = bus.Connect(QStringLiteral("phone"));
        ASSERT_TRUE(phone.registerVirtualObject(QLatin1String(FeedbackOutput::PATH), &service));
        ASSERT_TRUE(phone.registerService(QLatin1String(FeedbackOutput::SERVICE)));
    }
    // A manager whose sources play through `output`.
    std::unique_ptr<AudioManager> Manager(SoundOutput* output) {
        // The source keeps a plain pointer and does not own the output. The tests declare their
        // output before the manager, so the manager is destroyed first.
        spawn.setOutput(output);
        return std::make_unique<AudioManager>(AudioManager::BuiltInSamples(), nullptr, &spawn);
    }
    // First member, so it outlives the service and the source.
    PrivateBus bus;
    FakeFeedback service;
    SoundSource spawn;
};

TEST_F(Feedback, EachSampleIsAnEventOfTheServiceWithTheAppsIdAndClip) {
    ASSERT_NO_FATAL_FAILURE(OfferService());
    // The FeedbackOutput owns this object; the raw pointer is kept only to look at what was
    // played, and is good as long as `output` lives.
    auto* fallback = new RecordingOutput;
    FeedbackOutput output(bus.Connect(QStringLiteral("app")), QStringLiteral("org.pelorama.Pelorama"),
                          std::unique_ptr<SoundOutput>(fallback));
    auto manager = Manager(&output);

    struct Case { const char* rule; QString sample; QString event; };
    const Case cases[] = {
        {"End turn: a button press, the tap's short vibration", "turn", "button-pressed"},
        {"a saved group: an entry sent", "saved", "message-sent-instant"},
    };
    for (const Case& c : cases) {
        const std::size_t before = service.calls.size();
        manager->Play(c.sample);
        // The call crosses the bus, so it is there only after the event loop has run.
        ASSERT_TRUE(Until([&] { return service.calls.size() == before + 1; })) << c.rule;
        // A reference into the vector, good only until the next call is stored; that is why each
        // round takes a new one.
        const FakeFeedback::Call& call = service.calls.back();
        EXPECT_EQ(call.event, c.event) << c.rule;
        EXPECT_EQ(call.appId, "org.pelorama.Pelorama") << c.rule;
        EXPECT_EQ(call.timeout, -1) << c.rule;
        const QString clip = call.hints.value(QStringLiteral("sound-file")).toString();
        // The service is given a path, not the sound itself, so the clip must be a real file: for
        // "turn", one that ends in turn.wav.
        EXPECT_TRUE(clip.endsWith(c.sample + ".wav") && QFile::exists(clip)) << c.rule << ": " << clip.toStdString();
    }
    EXPECT_TRUE(fallback->played.empty()) << "the phone's service plays, not the desktop's sounds too";

    // Muted, the phone gets nothing at all (not even its vibration).
    manager->SetMuted(true);
    manager->Play("turn");
    manager->SetMuted(false);
    manager->Play("saved");
    // Two calls from the cases and one from "saved" make 3. Had the muted "turn" gone out, it
    // would have come first, and the third call would be a button press.
    ASSERT_TRUE(Until([&] { return service.calls.size() == 3; }));
    EXPECT_EQ(service.calls.back().event, "message-sent-instant");
}

TEST_F(Feedback, WithoutTheServiceTheClipPlaysOnTheDesktopsSounds) {
    auto* fallback = new RecordingOutput;
    FeedbackOutput output(bus.Connect(QStringLiteral("app")), QStringLiteral("org.pelorama.Pelorama"),
                          std::unique_ptr<SoundOutput>(fallback));
    auto manager = Manager(&output);
    manager->Play("turn");
    // No waiting here: the fallback must have been called by the time Play returns.
    EXPECT_EQ(fallback->played, std::vector<QString>{"turn"}) << "no service on the bus";

    // No bus at all: the same.
    auto* none = new RecordingOutput;
    FeedbackOutput noBus(QDBusConnection(QStringLiteral("never-connected")), QStringLiteral("org.pelorama.Pelorama"),
                         std::unique_ptr<SoundOutput>(none));
    noBus.Play(QStringLiteral("saved"), QString(), 1.0f);
    EXPECT_EQ(none->played, std::vector<QString>{"saved"});
}

// Standard error (the file descriptor itself: libraries below Qt write there directly) while
// `run` runs.
template <typename F>
std::string StderrOf(F run) {
    // The steps keep to an order: flush, save descriptor 2, point it at the file, run, flush, put
    // it back. The first flush keeps earlier text out of the capture; the second gets buffered
    // text in before the descriptor is restored.
    QTemporaryFile capture;
    // Any text counts as output, so a capture that cannot start fails the caller's comparison with
    // "".
    if (!capture.open()) return "cannot capture";
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    run();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // Descriptor 2 shared the file's position with the capture, so writing moved it to the end;
    // reading has to start over from 0.
    capture.seek(0);
    return capture.readAll().toStdString();
}

TEST_F(Feedback, NoSoundDeviceAndNoServiceIsSilentOnStandardError) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A sound device or a PulseAudio server, named or at its usual socket, means that sound could
    // play, and the case being tested does not exist.
    if (QFile::exists(QStringLiteral("/dev/snd")) || qEnvironmentVariableIsSet("PULSE_SERVER") ||
        (!runtime.isEmpty() && QFile::exists(runtime + "/pulse/native")))
        GTEST_SKIP() << "this machine has sound: nothing to stay quiet about";
    EXPECT_FALSE(CanberraOutput::SoundPossible());
    const std::string said = StderrOf([&] {
        // Made inside the captured run, so whatever is said while the manager is set up or
        // destroyed counts as well.
        auto manager = std::make_unique<AudioManager>(AudioManager::BuiltInSamples());
        // Two rounds, so a complaint that comes only on a later use is caught too.
        for (int i = 0; i < 2; ++i) {
            manager->Play("turn");
            manager->Play("saved");
        }
        // Work queued by Play runs while standard error is still captured.
        QCoreApplication::processEvents();
    });
    EXPECT_EQ(said, "");
}

}  // namespace
