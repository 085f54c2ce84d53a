// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WrappedLabel.h"

#include <QEvent>

namespace {
// A layout asks at a handful of widths; a resized window brings new ones.
constexpr size_t MAX_WIDTHS = 8;
// A caption switching between a few texts (a mode and its counterpart) finds each measured.
constexpr size_t MAX_TEXTS = 4;
}  // namespace

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

bool WrappedLabel::event(QEvent* event) {
    // Whatever else the sizes depend on.
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
        case QEvent::ContentsRectChange:
        case QEvent::LayoutDirectionChange:
            m_measures.clear();
            break;
        default:
            break;
    }
    return QLabel::event(event);
}

WrappedLabel::Key WrappedLabel::CurrentKey() const {
    // Word wrap is left out of the key because the size methods go straight to QLabel when it is
    // off and never reach the stored measures.
    return {text(), textFormat(), contentsMargins(), minimumSize(), static_cast<int>(alignment()), indent(), margin()};
}

// Finds the entry for the present key or adds an empty one, and moves it to the back, so the front
// is the one used longest ago. With texts A, B, C, D stored, asking for A gives B, C, D, A, and a
// new E then drops B. The reference holds only until m_measures next changes.
WrappedLabel::Measures& WrappedLabel::Current() const {
    const Key key = CurrentKey();
    if (!m_measures.empty() && m_measures.back().key == key) return m_measures.back();
    for (auto at = m_measures.begin(); at != m_measures.end(); ++at) {
        if (at->key != key) continue;
        Measures found = std::move(*at);
        m_measures.erase(at);
        m_measures.push_back(std::move(found));
        return m_measures.back();
    }
    if (m_measures.size() >= MAX_TEXTS) m_measures.erase(m_measures.begin());
    m_measures.push_back(Measures{key, {}, {}, {}, {}});
    return m_measures.back();
}

int WrappedLabel::heightForWidth(int width) const {
    if (!wordWrap()) return QLabel::heightForWidth(width);
    // Polishing (the first measure) clears what was measured before it.
    ensurePolished();
    for (const auto& [at, height] : Current().heights)
        if (at == width) return height;
    const int height = QLabel::heightForWidth(width);
    // Looked up afresh after QLabel has measured, so no reference into m_measures is held across
    // that call.
    std::vector<std::pair<int, int>>& heights = Current().heights;
    // A ninth width empties the list and starts again with that width alone.
    if (heights.size() >= MAX_WIDTHS) heights.clear();
    heights.emplace_back(width, height);
    return height;
}

QSize WrappedLabel::sizeHint() const {
    if (!wordWrap()) return QLabel::sizeHint();
    ensurePolished();
    // A default QSize is invalid, which marks a hint not yet measured for this key.
    if (const QSize known = Current().hint; known.isValid()) return known;
    const QSize hint = QLabel::sizeHint();
    Current().hint = hint;
    return hint;
}

QSize WrappedLabel::minimumSizeHint() const {
    if (!wordWrap()) return QLabel::minimumSizeHint();
    ensurePolished();
    // The size policy is not part of the key, so a stored minimum counts only while the policy it
    // was measured under still holds.
    if (const Measures& known = Current(); known.minimum.isValid() && known.minimumFor == sizePolicy())
        return known.minimum;
    const QSize minimum = QLabel::minimumSizeHint();
    Measures& measures = Current();
    measures.minimum = minimum;
    measures.minimumFor = sizePolicy();
    return minimum;
}
