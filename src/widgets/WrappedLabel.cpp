#include "widgets/WrappedLabel.h"

#include <QEvent>

namespace {
// A layout asks at a handful of widths; a resized window brings new ones.
constexpr size_t MAX_WIDTHS = 8;
}  // namespace

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

bool WrappedLabel::event(QEvent* event) {
    // Whatever else the height depends on.
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
        case QEvent::ContentsRectChange:
        case QEvent::LayoutDirectionChange:
            m_heights.clear();
            break;
        default:
            break;
    }
    return QLabel::event(event);
}

int WrappedLabel::heightForWidth(int width) const {
    if (!wordWrap()) return QLabel::heightForWidth(width);
    if (m_measuredText != text() || m_measuredFormat != textFormat() || m_measuredMargins != contentsMargins()) {
        m_heights.clear();
        m_measuredText = text();
        m_measuredFormat = textFormat();
        m_measuredMargins = contentsMargins();
    }
    for (const auto& [at, height] : m_heights)
        if (at == width) return height;
    const int height = QLabel::heightForWidth(width);
    if (m_heights.size() >= MAX_WIDTHS) m_heights.clear();
    m_heights.emplace_back(width, height);
    return height;
}
