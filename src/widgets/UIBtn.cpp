#include "widgets/UIBtn.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>

UIBtn::UIBtn(QAbstractButton* owner) : QObject(owner) { setObjectName(QStringLiteral("UIBtn")); }

void UIBtn::Init() {
    button = qobject_cast<QAbstractButton*>(parent());
    canvasGroup = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
    if (!canvasGroup) {
        canvasGroup = new QGraphicsOpacityEffect(button);
        canvasGroup->setOpacity(1.0);
        button->setGraphicsEffect(canvasGroup);
    }
    init = true;
}

void UIBtn::SetActive(bool active) {
    if (!init) Init();
    button->setEnabled(active);
    canvasGroup->setOpacity(active ? 1.0 : BTN_DEACTIVATE_ALPHA);
    // Off while fully opaque: an effect paints the button through an offscreen pass.
    canvasGroup->setEnabled(!active);
    // The canvas group's interactable and touch-blocking flags: an inactive button lets touches
    // through to nothing and takes no input.
    button->setAttribute(Qt::WA_TransparentForMouseEvents, !active);
    for (const auto& handler : active ? activateEvent : deactivateEvent)
        if (handler) handler();
}

UIBtn* UIBtn::Of(const QAbstractButton* button) {
    return button ? button->findChild<UIBtn*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
