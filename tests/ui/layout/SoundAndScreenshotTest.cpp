// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "ui/EventSound.h"

#include "TempDir.h"
#include "core/Log.h"
#include "ui/AudioManager.h"
#include "ui/ScreenshotHandler.h"

namespace {

// An output that keeps what it was asked to play.
class RecordingOutput : public SoundOutput {
public:
    // One Play call as it arrived. The list keeps call order, so tests can look up a sound by its
    // position.
    struct Played { QString name; QString file; float volume; };
    std::vector<Played> played;
    void Play(const QString& name, const QString& file, float volume) override { played.push_back({name, file, volume}); }
};

// The manager's played signal and the output's own record are checked separately: the first tells
// which names the manager accepted, the second what the source passed on. Of the four Play calls,
// the unknown name and the one made while muted leave no trace, so both lists hold turn and then
// saved.
TEST(AudioManager, PlaysKnownNamesOnlyAndStaysQuietWhenMuted) {
    RecordingOutput output;
    SoundSource spawn;
    // The output has to be set before the manager is built, because the manager makes its sources
    // from this template during construction.
    spawn.setOutput(&output);
    AudioManager manager(AudioManager::BuiltInSamples(), nullptr, &spawn);
    ASSERT_EQ(manager.dictionary.size(), 2u);
    for (const auto& [name, sample] : manager.dictionary) {
        // A null source has to end the test here, since the next line dereferences it.
        ASSERT_NE(sample.Source, nullptr) << name.toStdString();
        EXPECT_EQ(sample.Source->parent(), &manager);
        // A leading colon turns the path of a qrc URL into a Qt resource file name:
        // qrc:/sounds/turn.wav has the path /sounds/turn.wav, which becomes :/sounds/turn.wav.
        EXPECT_TRUE(QFile::exists(":" + sample.Clip.path())) << "built-in clip " << name.toStdString();
    }
    EXPECT_FLOAT_EQ(manager.dictionary.at("turn").Volume, 0.6f);

    std::vector<QString> played;
    QObject::connect(&manager, &AudioManager::played, [&](const QString& name) { played.push_back(name); });
    manager.Play("turn");
    manager.Play("no such sound");
    manager.SetMuted(true);
    // Muting has to reach the sources themselves, not just a flag in the manager.
    EXPECT_TRUE(manager.dictionary.at("saved").Source->isMuted());
    manager.Play("saved");
    manager.SetMuted(false);
    manager.Play("saved");
    EXPECT_EQ(played, (std::vector<QString>{"turn", "saved"}));
    // What reached the output: the clips as files on disk, each at its volume.
    ASSERT_EQ(output.played.size(), 2u);
    EXPECT_EQ(output.played[0].name, "turn");
    EXPECT_FLOAT_EQ(output.played[0].volume, 0.6f);
    EXPECT_EQ(output.played[1].name, "saved");
    for (const auto& p : output.played) {
        QFile clip(p.file);
        ASSERT_TRUE(clip.open(QIODevice::ReadOnly)) << p.file.toStdString();
        // A WAV file begins with the four bytes RIFF, so this shows that the path leads to sound
        // data and not to an empty file.
        EXPECT_TRUE(clip.read(4) == "RIFF") << "a WAV file: " << p.file.toStdString();
    }
}

// Covers both directions: a click on the button mutes the manager, and unmuting through the
// manager unchecks the button and leaves it with the accessible name for the unmuted state.
TEST(AudioManager, MuteToggleAndManagerFollowEachOther) {
    AudioManager manager(AudioManager::BuiltInSamples());
    QWidget window;
    QPushButton* toggle = manager.CreateMuteToggle(&window);
    EXPECT_EQ(toggle->objectName(), "muteBtn");
    EXPECT_GE(toggle->width(), 44);
    EXPECT_FALSE(toggle->isChecked());
    window.show();
    // isVisible is true only when every ancestor is shown too, which is why the window is shown
    // first.
    ASSERT_TRUE(toggle->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(manager.IsMuted());
    manager.SetMuted(false);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->accessibleName(), "Mute sounds");
}

// Both samples are called a. The first must win as a whole, with its clip and its volume of 0.2,
// and nothing of the second may reach the output.
TEST(AudioManager, CopiesTheTemplateSourceAndKeepsTheFirstOfTwoNames) {
    RecordingOutput output;
    SoundSource spawn;
    spawn.setOutput(&output);
    AudioManager::BuiltInSamples();  // registers the clips
    AudioManager manager({{"a", QUrl("qrc:/sounds/turn.wav"), 0.2f, nullptr},
                          {"a", QUrl("qrc:/sounds/saved.wav"), 0.9f, nullptr}},
                         nullptr, &spawn);
    ASSERT_EQ(manager.dictionary.size(), 1u);
    EXPECT_EQ(manager.dictionary.at("a").Source->output(), &output);
    EXPECT_EQ(manager.dictionary.at("a").Source->source(), QUrl("qrc:/sounds/turn.wav"));
    manager.Play("a");
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_TRUE(output.played[0].file.endsWith("turn.wav")) << output.played[0].file.toStdString();
    EXPECT_FLOAT_EQ(output.played[0].volume, 0.2f);
}

// TakeScreenshot only raises a flag; the picture is written when events are processed. The file
// gets the size asked for in the handler, 100 by 50, and not the label's 200 by 100.
TEST(ScreenshotHandler, WritesThePngAfterTheNextFrameAndLogs) {
    TempDir dir;
    std::vector<std::string> lines;
    // SetSink returns the sink it replaces. It is put back at the end because this one writes into
    // a local vector, which later tests must not log into.
    const Log::Sink previous = Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });

    QLabel camera("Stage 3");
    camera.setStyleSheet("background: #121418; color: #FFD400;");
    camera.resize(200, 100);
    ScreenshotHandler handler(&camera);
    handler.directory = QString::fromStdString(dir.Str());
    handler.width = 100;
    handler.height = 50;
    handler.TakeScreenshot();
    EXPECT_TRUE(handler.takeScreenShotOnNextFrame);
    EXPECT_FALSE(QFile::exists(handler.FilePath())) << "not before the frame is drawn";
    QCoreApplication::processEvents();
    EXPECT_FALSE(handler.takeScreenShotOnNextFrame);
    QImage saved(handler.FilePath());
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(100, 50));
    // The corner lies clear of the label's text, so it shows the plain background #121418 from the
    // style sheet.
    EXPECT_EQ(saved.pixelColor(1, 1), QColor(0x12, 0x14, 0x18));
    EXPECT_EQ(lines, (std::vector<std::string>{"Screenshot Saved!"}));

    // Into a folder that cannot be written: an error, not a claim of success.
    lines.clear();
    // These subfolders do not exist, so saving has to fail. The wording of the single log line is
    // left open; it just must not be the success message.
    handler.directory = QString::fromStdString(dir.Str()) + "/missing/folder";
    handler.TakeScreenshot();
    QCoreApplication::processEvents();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0], "Screenshot Saved!");
    Log::SetSink(previous);
}

// Creating the handler is enough to arm the capture, with no call asking for it. The window is
// never shown, and the picture still has the window's own 120 by 80 size.
TEST(ScreenshotHandlerTwo, CapturesTheWindowOnceCreated) {
    TempDir dir;
    QWidget window;
    window.resize(120, 80);
    auto* handler = new ScreenshotHandlerTwo(&window, QString::fromStdString(dir.Str()));
    EXPECT_EQ(handler->FilePath(), QString::fromStdString(dir.Str()) + "/screenshot2.png");
    QCoreApplication::processEvents();
    EXPECT_EQ(QImage(handler->FilePath()).size(), QSize(120, 80));
}

}  // namespace
