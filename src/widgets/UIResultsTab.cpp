#include "widgets/UIResultsTab.h"

#include <QPushButton>

#include "ui/Colors.h"
#include "ui/Guard.h"
#include "widgets/ColorImage.h"

namespace ResultsButtonLook {

QColor Normal() { return Colors::Accent; }
QColor Disabled() { return Colors::SurfaceRaised; }

void Paint(QPushButton* button, const QColor& color) {
    if (!button) return;
    const QString name = Colors::ToCss(color);
    if (button->property("paintedColor").toString() == name) return;
    button->setProperty("paintedColor", name);
    const bool selected = color == Normal();
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; }")
                              .arg(name, Colors::ToCss(ColorImage::ContrastText(color)),
                                   selected ? name : QStringLiteral("#3A414C")));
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
    ResultsButtonLook::Paint(button, sel ? normal : disabled);
}

UIResultsTab* UIResultsTab::Of(const QPushButton* button) {
    return button ? button->findChild<UIResultsTab*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
