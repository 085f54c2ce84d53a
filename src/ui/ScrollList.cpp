#include "ui/ScrollList.h"

#include "ui/Theme.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>

namespace ScrollList {

void FingerScroll(QAbstractScrollArea* area) {
    QWidget* viewport = area->viewport();
    // The mouse gesture serves touch too: a touch that no control takes comes on as a left
    // button. A press reaches the control under it at once, so a tap has no lag; once the
    // press turns into a drag the control is released away from itself and does not click.
    // No sideways overshoot: the lists only scroll up and down.
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScroller* scroller = QScroller::scroller(viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    scroller->setScrollerProperties(properties);
}

QScrollArea* Wrap(QWidget* parent, QWidget* content, const QString& scrollName, QBoxLayout* column) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(scrollName);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    FingerScroll(area);
    if (column) column->addWidget(area, 1);
    return area;
}

QWidget* WrapForLargerText(QWidget* parent, QWidget* content, const QString& scrollName) {
    if (Theme::FontScale() <= 1.0) {
        content->setParent(parent);
        return content;
    }
    return Wrap(parent, content, scrollName);
}

QWidget* Rows(QWidget* parent, QBoxLayout* column, const char* contentName, int spacing, const QString& scrollName) {
    auto* content = new QWidget();
    content->setObjectName(QString::fromLatin1(contentName));
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 6, 0);
    rows->setSpacing(spacing);
    rows->setAlignment(Qt::AlignTop);
    Wrap(parent, content, scrollName.isEmpty() ? QString::fromLatin1(contentName) + QStringLiteral("Scroll") : scrollName,
         column);
    return content;
}

}  // namespace ScrollList
