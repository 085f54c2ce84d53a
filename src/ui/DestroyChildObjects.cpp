// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DestroyChildObjects.h"

#include <QString>
#include <QVariant>
#include <QLayout>
#include <QWidget>

namespace DestroyChildObjects {

// Schedules a container's direct children for deletion, passing over those tagged to stay; Clear
// first takes the same children out of view.
void Destroy(QWidget* transform) {
    for (QWidget* child : transform->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!HasTag(child, IGNORE_DESTROY)) child->deleteLater();
}

void Clear(QWidget* content) {
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!HasTag(child, IGNORE_DESTROY)) {
            // Only the layout's item goes; the child keeps its parent, so Destroy below still
            // finds it.
            if (content->layout()) content->layout()->removeWidget(child);
            child->hide();
        }
    Destroy(content);
}

void SetTag(QWidget* widget, const char* tag) { widget->setProperty("tag", QString::fromLatin1(tag)); }

bool HasTag(const QWidget* widget, const char* tag) {
    // An untagged widget reads as an empty string.
    return widget->property("tag").toString() == QLatin1String(tag);
}

}  // namespace DestroyChildObjects
