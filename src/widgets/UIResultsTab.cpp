#include "widgets/UIResultsTab.h"

#include <QPushButton>

#include "ui/Colors.h"
#include "ui/Guard.h"
#include "widgets/ColorImage.h"
#include "ui/Theme.h"

namespace ResultsButtonLook {

QColor Normal() { return Colors::Accent; }
QColor Disabled() { return Colors::SurfaceRaised; }

void PaintFilled(QPushButton* button, const QColor& color) {
    if (button) button->setProperty("paintedColor", Colors::ToCss(color));
    Theme::Paint(button, QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                                   " min-height: 44px; padding: 0 6px; border-radius: 22px; font-size: 16px; }")
                        .arg(Colors::ToCss(color), Colors::ToCss(ColorImage::ContrastText(color)),
                             Colors::ToCss(color == Disabled() ? Colors::Border : color)));
}

void PaintTab(QPushButton* button, const QColor& color, bool selected) {
    if (button) button->setProperty("paintedColor", Colors::ToCss(color));
    Theme::Paint(button, QStringLiteral("QPushButton { background-color: transparent; border: none;"
                                   " border-bottom: 3px solid %1; border-radius: 0; color: %2;"
                                   " padding: 0 4px; min-height: 41px; font-size: 14px; }")
                        .arg(Colors::ToCss(color), Colors::ToCss(selected ? color : Colors::TextDim)));
    // Never narrower than its caption: on a small phone the longer captions take room from the
    // shorter ones.
    if (button) {
        button->ensurePolished();
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 8);
    }
}

}  // namespace ResultsButtonLook

UIResultsTab::UIResultsTab(QPushButton* button_, ResultsTabOwner* results_, int type_)
    : QObject(button_), results(results_), button(button_), type(type_) {
    setObjectName(QStringLiteral("UIResultsTab"));
    Guard::Connect(button_, &QPushButton::clicked, this, [this] {
        if (results) results->RaiseTabClicked(type);
    });
    UpdateColor(false);
}

void UIResultsTab::UpdateColor(bool sel) {
    m_selected = sel;
    ResultsButtonLook::PaintTab(button, sel ? normal : disabled, sel);
}

UIResultsTab* UIResultsTab::Of(const QPushButton* button) {
    return button ? button->findChild<UIResultsTab*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
