// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIBtn.h"

#include <QAbstractButton>

#include "ui/Colors.h"
#include "ui/DimVeil.h"

UIBtn::UIBtn(QAbstractButton* owner) : QObject(owner) { setObjectName(QStringLiteral("UIBtn")); }

void UIBtn::Init() {
    button = qobject_cast<QAbstractButton*>(parent());
    canvasGroup = DimVeil::Of(button);
    // The race-day buttons stand on the screen's background.
    if (!canvasGroup) canvasGroup = new DimVeil(button, Colors::Background);
    init = true;
}

void UIBtn::SetActive(bool active) {
    if (!init) Init();
    button->setEnabled(active);
    canvasGroup->setOpacity(active ? 1.0 : BTN_DEACTIVATE_ALPHA);
    // The canvas group's interactable and touch-blocking flags: an inactive button lets touches
    // through to nothing and takes no input.
    button->setAttribute(Qt::WA_TransparentForMouseEvents, !active);
    for (const auto& handler : active ? activateEvent : deactivateEvent)
        if (handler) handler();
}

UIBtn* UIBtn::Of(const QAbstractButton* button) {
    return button ? button->findChild<UIBtn*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
