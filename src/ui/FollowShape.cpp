// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FollowShape.h"

#include <QEvent>
#include <QWidget>

namespace {

// Turns a widget's resizes into calls that say whether it is now wider than tall; a 400 by 400
// square counts as not landscape.
class ShapeWatcher : public QObject {
public:
    ShapeWatcher(QWidget* widget, std::function<void(bool)> apply)
        : QObject(widget), m_widget(widget), m_apply(std::move(apply)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::Resize) m_apply(m_widget->width() > m_widget->height());
        return false;
    }

private:
    QWidget* m_widget;
    std::function<void(bool)> m_apply;
};

}  // namespace

namespace FollowShape {

// Nothing is applied here: the first call comes with the next resize.
void Watch(QWidget* widget, std::function<void(bool landscape)> apply) { new ShapeWatcher(widget, std::move(apply)); }

}  // namespace FollowShape
