#include "widgets/UIResultsTypeBtn.h"

#include <QEvent>
#include <QPushButton>

UIResultsTypeBtn::UIResultsTypeBtn(QPushButton* image_, ResultsTabOwner* results_, bool overall_, FrameLoop* frameLoop)
    : QObject(image_), image(image_), results(results_), overall(overall_), m_frameLoop(frameLoop) {
    setObjectName(QStringLiteral("UIResultsTypeBtn"));
    UpdateColor();
    image_->installEventFilter(this);
    Subscribe(image_->isVisible());
}

UIResultsTypeBtn::~UIResultsTypeBtn() { Subscribe(false); }

void UIResultsTypeBtn::Subscribe(bool on) {
    if (on) UpdateColor();
    if (!m_frameLoop) return;
    if (on && !m_frameId) {
        m_frameId = m_frameLoop->OnFrame(this, [this] { UpdateColor(); });
    } else if (!on && m_frameId) {
        m_frameLoop->Remove(m_frameId);
        m_frameId = 0;
    }
}

bool UIResultsTypeBtn::eventFilter(QObject*, QEvent* event) {
    // Installed on the button alone. Not compared with `image`: reading the guarded pointer
    // casts the object, and the button's own destructor still sends events from ~QWidget.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) Subscribe(event->type() == QEvent::Show);
    return false;
}

void UIResultsTypeBtn::UpdateColor() {
    if (!results) return;
    // Checked every frame: a colour already painted is not written out as a sheet again.
    const QColor color = results->IsOverall() == overall ? normal : disabled;
    if (image && color == m_painted) return;
    ResultsButtonLook::PaintFilled(image, color);
    if (image) m_painted = color;
}

UIResultsTypeBtn* UIResultsTypeBtn::Of(const QPushButton* button) {
    return button ? button->findChild<UIResultsTypeBtn*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
