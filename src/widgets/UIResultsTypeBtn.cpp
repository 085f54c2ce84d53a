// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/UIResultsTypeBtn.h"

#include <QEvent>
#include <QPushButton>

UIResultsTypeBtn::UIResultsTypeBtn(QPushButton* image_, ResultsTabOwner* results_, bool overall_)
    : QObject(image_), image(image_), results(results_), overall(overall_) {
    setObjectName(QStringLiteral("UIResultsTypeBtn"));
    UpdateColor();
    image_->installEventFilter(this);
}

bool UIResultsTypeBtn::eventFilter(QObject*, QEvent* event) {
    // Installed on the button alone. Not compared with `image`: reading the guarded pointer
    // casts the object, and the button's own destructor still sends events from ~QWidget.
    if (event->type() == QEvent::Show) UpdateColor();
    return false;
}

void UIResultsTypeBtn::UpdateColor() {
    if (!results) return;
    // A colour already painted is not written out as a sheet again.
    const QColor color = results->IsOverall() == overall ? normal : disabled;
    if (image && color == m_painted) return;
    ResultsButtonLook::PaintFilled(image, color);
    if (image) m_painted = color;
}

UIResultsTypeBtn* UIResultsTypeBtn::Of(const QPushButton* button) {
    return button ? button->findChild<UIResultsTypeBtn*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
