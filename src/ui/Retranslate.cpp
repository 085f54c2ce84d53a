// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Retranslate.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// A child of the widget whose texts it keeps: QWidget passes LanguageChange on to every child
// object, so it hears of each change as long as the widget lives.
class Follower : public QObject {
public:
    Follower(QWidget* owner, std::function<void()> apply) : QObject(owner), m_apply(std::move(apply)) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) m_apply();
        return QObject::event(event);
    }

private:
    std::function<void()> m_apply;
};

}  // namespace

namespace Retranslate {

void Keep(QWidget* owner, std::function<void()> apply, const char* key) {
    apply();
    if (key) {
        const QString name = QStringLiteral("retranslate:") + QLatin1String(key);
        // Deleted at once: a language change on its way must not run the replaced text.
        delete owner->findChild<Follower*>(name, Qt::FindDirectChildrenOnly);
        (new Follower(owner, std::move(apply)))->setObjectName(name);
        return;
    }
    new Follower(owner, std::move(apply));
}

void AccessibleName(QWidget* widget, std::function<QString()> name, bool tip) {
    Keep(widget, [widget, name = std::move(name), tip] {
        const QString text = name();
        widget->setAccessibleName(text);
        if (tip) widget->setToolTip(text);
    }, "accessibleName");
}

}  // namespace Retranslate
