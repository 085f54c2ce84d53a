// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AudioManager.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/Colors.h"
#include "ui/EventSound.h"
#include "ui/Theme.h"

namespace {

// A speaker with sound waves, or with a cross when muted, drawn in the theme's text colour.
QIcon SpeakerIcon(bool muted) {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The colour is fixed in the pixels, so an icon has to be drawn anew when the theme changes.
    const QColor colour = Colors::Ink(muted ? Colors::TextDim : Colors::Text);
    QPainterPath speaker;
    speaker.moveTo(6, 18);
    speaker.lineTo(14, 18);
    speaker.lineTo(24, 9);
    speaker.lineTo(24, 39);
    speaker.lineTo(14, 30);
    speaker.lineTo(6, 30);
    speaker.closeSubpath();
    painter.fillPath(speaker, colour);
    painter.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap));
    if (muted) {
        painter.drawLine(31, 17, 43, 31);
        painter.drawLine(43, 17, 31, 31);
    } else {
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
        // one starts at -50 degrees and spans 100, ending at +50. Both arcs are centred on y = 24,
        // the speaker's own middle line.
        painter.drawArc(QRectF(20, 15, 14, 18), -50 * 16, 100 * 16);
        painter.drawArc(QRectF(18, 8, 24, 32), -50 * 16, 100 * 16);
    }
    return QIcon(pixmap);
}

}  // namespace

// Resources in a static library must be registered by hand (outside any namespace).
static void InitSoundResources() { Q_INIT_RESOURCE(ui_sounds); }

void SoundSource::play(const QString& name) {
    if (m_muted || !m_output) return;
    // File() may be empty when the clip has no usable file; the output is still called, with the
    // name and the volume.
    m_output->Play(name, File(), m_volume);
}

// Gives the clip as a path on disk. A local file is used where it lies, a built-in resource is
// copied out first, and any other scheme gives an empty string.
QString SoundSource::File() const {
    if (m_clip.isLocalFile()) return m_clip.toLocalFile();
    if (m_clip.scheme() != QLatin1String("qrc")) return {};
    // One folder for the run of the app, removed when it ends.
    static QTemporaryDir written(QDir::tempPath() + QLatin1String("/pelorama-sounds-XXXXXX"));
    if (!written.isValid()) return {};
    // Only the last part of the clip's path is kept: qrc:/sounds/turn.wav becomes turn.wav in the
    // folder. An existing copy is reused, so built-in clips need file names that differ from one
    // another.
    const QString file = written.filePath(m_clip.fileName());
    if (!QFile::exists(file)) {
        QFile::copy(QLatin1Char(':') + m_clip.path(), file);
        // Looks for the file itself rather than at the result of copy(), so a copy that appeared
        // in the meantime will do as well.
        if (!QFile::exists(file)) return {};
    }
    return file;
}

std::unique_ptr<SoundOutput> AudioManager::DefaultOutput() {
    return std::make_unique<FeedbackOutput>(QDBusConnection::sessionBus(), QStringLiteral("org.pelorama.Pelorama"),
                                            std::make_unique<CanberraOutput>());
}

AudioManager::AudioManager(std::vector<AudioSample> samplesToLoad, QObject* parent, SoundSource* spawnSource)
    : QObject(parent), samples(std::move(samplesToLoad)) {
    // An output borrowed from spawnSource is not owned here and must outlive this manager's use of
    // it; the default one is made only when there is none to borrow.
    if (!spawnSource || !spawnSource->output()) m_output = DefaultOutput();
    for (AudioSample& sample : samples) {
        auto* source = new SoundSource(this);
        source->setOutput(spawnSource && spawnSource->output() ? spawnSource->output() : m_output.get());
        source->setSource(sample.Clip);
        source->setVolume(sample.Volume);
        // Set before the dictionary entry is made, because Play() reaches the source through that
        // entry.
        sample.Source = source;
        // Names are unique in the sound list; the first one wins if not.
        dictionary.emplace(sample.Name, sample);
    }
}

// An unknown name is ignored without an error, and neither it nor a muted call emits played().
void AudioManager::Play(const QString& sampleName) {
    const auto entry = dictionary.find(sampleName);
    if (entry == dictionary.end() || m_muted) return;
    entry->second.Source->play(sampleName);
    emit played(sampleName);
}

void AudioManager::SetMuted(bool muted) {
    if (muted == m_muted) return;
    // Stored before the signal goes out, so a call coming back from a toggle with the same value
    // stops at the check above instead of going round again.
    m_muted = muted;
    for (const AudioSample& sample : samples) sample.Source->setMuted(muted);
    emit mutedChanged(muted);
}

std::vector<AudioSample> AudioManager::BuiltInSamples() {
    // The clips' qrc: paths can be opened only once the resources are registered. The null sources
    // in the list are filled in by the constructor.
    InitSoundResources();
    return {
        {"turn", QUrl("qrc:/sounds/turn.wav"), 0.6f, nullptr},
        {"saved", QUrl("qrc:/sounds/saved.wav"), 0.7f, nullptr},
    };
}

QPushButton* AudioManager::CreateMuteToggle(QWidget* parent) {
    auto* toggle = new QPushButton(parent);
    toggle->setObjectName(QStringLiteral("muteBtn"));
    toggle->setCheckable(true);
    toggle->setCursor(Qt::PointingHandCursor);
    // As tall as the controls beside it in a bar, never below the touch size.
    toggle->setFixedWidth(56);
    toggle->setMinimumHeight(52);
    toggle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    toggle->setIconSize(QSize(28, 28));
    toggle->setStyleSheet(QStringLiteral("padding: 0px;"));
    // Checked means muted. The tooltip names the present state, while the accessible name says
    // what a press will do.
    const auto show = [toggle](bool muted) {
        toggle->setChecked(muted);
        toggle->setIcon(SpeakerIcon(muted));
        toggle->setToolTip(muted ? QStringLiteral("Sounds off") : QStringLiteral("Sounds on"));
        toggle->setAccessibleName(muted ? QStringLiteral("Unmute sounds") : QStringLiteral("Mute sounds"));
    };
    // Shown before the signals are connected, so setting the first state does not call SetMuted().
    show(m_muted);
    Theme::Repaint(toggle, [toggle] { toggle->setIcon(SpeakerIcon(toggle->isChecked())); });
    connect(toggle, &QPushButton::toggled, this, &AudioManager::SetMuted);
    // With the toggle as context, the connection ends when the button is destroyed and the
    // captured pointer is not used after that. When the mute is changed elsewhere, setChecked()
    // emits toggled(), and SetMuted() returns at once because the value is already set.
    connect(this, &AudioManager::mutedChanged, toggle, show);
    return toggle;
}

// Left to QObject, the child sources would be deleted only after the members, m_output among them,
// were gone. Deleting a child takes it off its parent's list, so it is not deleted twice.
AudioManager::~AudioManager() {
    // The sources play through the output: they go first.
    for (AudioSample& sample : samples) delete sample.Source;
    dictionary.clear();
}


