#include "widgets/UIResultsTypeBtn.h"

#include <QPushButton>

UIResultsTypeBtn::UIResultsTypeBtn(QPushButton* image_, ResultsTabOwner* results_, bool overall_)
    : QObject(image_), image(image_), results(results_), overall(overall_) {
    setObjectName(QStringLiteral("UIResultsTypeBtn"));
    UpdateColor();
    m_frameId = FrameLoop::Instance().OnFrame(this, [this] { UpdateColor(); });
}

UIResultsTypeBtn::~UIResultsTypeBtn() { FrameLoop::Instance().Remove(m_frameId); }

void UIResultsTypeBtn::UpdateColor() {
    if (!results) return;
    ResultsButtonLook::PaintFilled(image, results->IsOverall() == overall ? normal : disabled);
}

UIResultsTypeBtn* UIResultsTypeBtn::Of(const QPushButton* button) {
    return button ? button->findChild<UIResultsTypeBtn*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
