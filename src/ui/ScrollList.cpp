// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScrollList.h"

#include <QBoxLayout>
#include <QListView>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <algorithm>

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

void ToTop(QWidget* root) {
    if (!root) return;
    QList<QAbstractScrollArea*> areas = root->findChildren<QAbstractScrollArea*>();
    if (auto* self = qobject_cast<QAbstractScrollArea*>(root)) areas.prepend(self);
    for (QAbstractScrollArea* area : areas) {
        if (QScroller::hasScroller(area->viewport())) QScroller::scroller(area->viewport())->stop();
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) bar->setValue(bar->minimum());
    }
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

namespace {

// Asks its parent layout for the room its content would ask for, yet may be given less: then it
// scrolls instead of pressing the content's controls over each other.
class FitOrScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        const QWidget* content = widget();
        if (!content) return QScrollArea::sizeHint();
        QSize hint = content->sizeHint();
        // Wrapped lines make the content taller the narrower it is.
        if (content->hasHeightForWidth() && width() > 0) hint.setHeight(content->heightForWidth(width()));
        return hint;
    }

    QSize minimumSizeHint() const override {
        const QWidget* content = widget();
        if (!content) return QScrollArea::minimumSizeHint();
        return {content->minimumSizeHint().width(), 0};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        const QWidget* content = widget();
        if (content && content->hasHeightForWidth() && event->oldSize().width() != width()) updateGeometry();
    }
};

}  // namespace

QScrollArea* FitOrScroll(QWidget* parent, QWidget* content, const QString& scrollName) {
    auto* area = new FitOrScrollArea(parent);
    area->setObjectName(scrollName);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setSizePolicy(content->sizePolicy());
    area->setWidget(content);
    FingerScroll(area);
    return area;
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

namespace {

// Rows that each carry their spacing below them; the last one's is no part of the list, which
// scrolls only as far as a column of rows `spacing` apart would.
class RowListView : public QListView {
public:
    RowListView(QWidget* parent, int spacing) : QListView(parent), m_spacing(spacing) {}

protected:
    void updateGeometries() override {
        QListView::updateGeometries();
        QScrollBar* bar = verticalScrollBar();
        // From the rows' whole height each time: the view does not always set the range again.
        if (m_spacing > 0 && bar->maximum() > 0)
            bar->setRange(0, std::max(0, contentsSize().height() - m_spacing - viewport()->height()));
    }

private:
    int m_spacing;
};

}  // namespace

QListView* RowView(QWidget* parent, QBoxLayout* column, const char* name, int spacing) {
    auto* view = new RowListView(parent, spacing);
    view->setObjectName(QString::fromLatin1(name));
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    view->setAutoFillBackground(false);
    view->viewport()->setAutoFillBackground(false);
    FingerScroll(view);
    if (column) column->addWidget(view, 1);
    return view;
}

}  // namespace ScrollList
