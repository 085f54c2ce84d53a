// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MeasuredLabel.h"

#include <QEvent>
#include <QHash>
#include <array>

namespace {
// Bounded: a long race brings new times every stage.
constexpr int MAX_TEXTS = 8192;
}  // namespace

MeasuredLabel::MeasuredLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void MeasuredLabel::SetShown(bool shown) {
    if (!m_collapses) {
        setVisible(shown);
        return;
    }
    if (isHidden()) show();
    const int height = shown ? QWIDGETSIZE_MAX : 0;
    if (maximumHeight() != height) setMaximumHeight(height);
}

void MeasuredLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        m_valid = false;
        m_fontKey.clear();
    }
    QLabel::changeEvent(event);
}

namespace {
// Everything QLabel's measure of a one-line text depends on: the font, the label's numbers
// (margin, indent, frame, alignment, contents margins, minimum size, direction) and the text.
struct MeasureKey {
    QString font;
    std::array<int, 11> numbers{};
    QString text;
    friend bool operator==(const MeasureKey&, const MeasureKey&) = default;
};

size_t qHash(const MeasureKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, qHashRange(key.numbers.begin(), key.numbers.end()), key.text);
}
}  // namespace

const MeasuredLabel::Sizes& MeasuredLabel::Measured() const {
    ensurePolished();
    const QMargins margins = contentsMargins();
    if (m_valid && m_measuredText == text() && m_measuredMargins == margins && m_measuredMinimum == minimumSize())
        return m_sizes;
    if (m_fontKey.isEmpty()) m_fontKey = font().key();
    // A key of plain values: a refilled list looks up each of its new texts.
    const MeasureKey key{m_fontKey,
                         {margin(), indent(), frameWidth(), static_cast<int>(alignment()), margins.left(), margins.top(),
                          margins.right(), margins.bottom(), minimumWidth(), minimumHeight(),
                          static_cast<int>(layoutDirection())},
                         text()};

    static QHash<MeasureKey, Sizes> measured;
    auto found = measured.constFind(key);
    if (found == measured.constEnd()) {
        if (measured.size() >= MAX_TEXTS) measured.clear();
        found = measured.insert(key, Sizes{QLabel::sizeHint(), QLabel::minimumSizeHint()});
    }
    m_sizes = *found;
    m_measuredText = text();
    m_measuredMargins = margins;
    m_measuredMinimum = minimumSize();
    m_valid = true;
    return m_sizes;
}

// An empty label measures by its history in QLabel (whether it ever had a text): left to it.
QSize MeasuredLabel::sizeHint() const {
    if (wordWrap() || textFormat() != Qt::PlainText || text().isEmpty()) return QLabel::sizeHint();
    return Measured().hint;
}

QSize MeasuredLabel::minimumSizeHint() const {
    if (wordWrap() || textFormat() != Qt::PlainText || text().isEmpty()) return QLabel::minimumSizeHint();
    return Measured().minimum;
}
