// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIResultsTab.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QVariant>

#include "ui/Colors.h"
#include "ui/Guard.h"
#include "widgets/ColorImage.h"
#include "ui/Theme.h"

namespace ResultsButtonLook {

namespace {
// The app sheet's look of a results button: its role once, then the checked state picks the
// look (no re-polish). A sheet of the button's own (a colour of its own painted before) goes.
void ShowThemeLook(QPushButton* button, const char* role, bool checked) {
    if (!button->styleSheet().isEmpty()) {
        button->setProperty("paintedSheet", QVariant());
        button->setStyleSheet(QString());
    }
    Theme::SetRole(button, role);
    if (!button->isCheckable()) {
        button->setCheckable(true);
        // A checkable button outside a group, once unchecked, looks for the checked one among
        // every button under its parent: the whole panel, each row's included. A group of its
        // own (not exclusive) answers at once.
        auto* own = new QButtonGroup(button);
        own->setExclusive(false);
        own->addButton(button);
        // A tap does what the panel's wiring says: the checked state only ever shows the look.
        QObject::connect(button, &QAbstractButton::toggled, button, [button](bool on) {
            const bool look = button->property("lookChecked").toBool();
            if (on != look) button->setChecked(look);
        });
    }
    button->setProperty("lookChecked", checked);
    button->setChecked(checked);
}
}  // namespace

QColor Normal() { return Colors::Accent; }
QColor Disabled() { return Colors::SurfaceRaised; }

void PaintFilled(QPushButton* button, const QColor& color) {
    if (!button) return;
    button->setProperty("paintedColor", Colors::ToCss(color));
    // The theme's two colours are the app sheet's: a change of them costs a repaint alone, where
    // a sheet of the button's own is parsed and the button re-polished on every change.
    if (color == Normal() || color == Disabled()) {
        ShowThemeLook(button, "mode", color == Normal());
        return;
    }
    Theme::Paint(button, QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                                   " min-height: 44px; padding: 0 6px; border-radius: 22px; font-size: 16px; }")
                        .arg(Colors::ToCss(color), Colors::ToCss(ColorImage::ContrastText(color)),
                             Colors::ToCss(color)));
}

void PaintTab(QPushButton* button, const QColor& color, bool selected) {
    if (!button) return;
    button->setProperty("paintedColor", Colors::ToCss(color));
    // As the mode buttons: the theme's looks of a selected and of a plain tab are the app sheet's.
    if ((selected && color == Normal()) || (!selected && color == Disabled()))
        ShowThemeLook(button, "resultsTab", selected);
    else
        Theme::Paint(button, QStringLiteral("QPushButton { background-color: transparent; border: none;"
                                       " border-bottom: 3px solid %1; border-radius: 0; color: %2;"
                                       " padding: 0 4px; min-height: 41px; font-size: 14px; }")
                            .arg(Colors::ToCss(color), Colors::ToCss(selected ? color : Colors::Ink(Colors::TextDim))));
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
    const QColor color = sel ? normal : disabled;
    // Each showing sets every tab: one that already shows this look, at this font, is left be.
    if (m_painted && sel == m_selected && color == m_paintedColor && button && button->font() == m_paintedFont)
        return;
    m_selected = sel;
    ResultsButtonLook::PaintTab(button, color, sel);
    if (!button) return;
    m_painted = true;
    m_paintedColor = color;
    m_paintedFont = button->font();
}

UIResultsTab* UIResultsTab::Of(const QPushButton* button) {
    return button ? button->findChild<UIResultsTab*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
