// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CustomContentSizeFitter.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

namespace {
// Keeps a widget's fixed height equal to its row height times a count of child widgets. A child
// added or removed books one check for the end of the frame, and that check compares the height
// last fitted, kept in `current`, with the children now there before it refits.
int DirectChildren(const QWidget* widget, bool visibleOnly) {
    int count = 0;
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!visibleOnly || !child->isHidden()) ++count;
    return count;
}
}  // namespace

CustomContentSizeFitter::CustomContentSizeFitter(QWidget* owner, float contentHeight_, FrameLoop* frameLoop,
                                                 QWidget* rectTransform_)
    : QObject(owner), contentHeight(contentHeight_), rectTransform(rectTransform_ ? rectTransform_ : owner),
      m_frameLoop(frameLoop) {
    setObjectName(QStringLiteral("CustomContentSizeFitter"));
    FitContent(0);
    if (m_frameLoop && rectTransform) rectTransform->installEventFilter(this);
}

bool CustomContentSizeFitter::eventFilter(QObject*, QEvent* event) {
    // Installed on `rectTransform` alone. One check per frame, however many rows came or went
    // in it. (A child being removed may be half destroyed: its kind is not asked.)
    const auto type = event->type();
    if ((type == QEvent::ChildAdded || type == QEvent::ChildRemoved) && !m_frameId)
        m_frameId = m_frameLoop->AtEndOfFrame(this, [this] {
            // A nonzero id means a check is booked; clearing it lets the next child event book
            // another.
            m_frameId = 0;
            if (onUpdate) Check();
        });
    return false;
}

CustomContentSizeFitter::~CustomContentSizeFitter() {
    // A check still booked captures `this`, so it must not outlive the fitter.
    if (m_frameLoop) m_frameLoop->Remove(m_frameId);
}

QWidget* CustomContentSizeFitter::Owner() const { return static_cast<QWidget*>(parent()); }

void CustomContentSizeFitter::FitContent(int add) {
    const int count = add + DirectChildren(Owner(), true);
    current = contentHeight * static_cast<float>(count);
    // With a row height of 40, five rows shown and add = -1, the height is 4 × 40 = 160. No rows
    // and -1 would give -40, which is raised to 0.
    if (rectTransform) rectTransform->setFixedHeight(std::max(0, static_cast<int>(std::lround(current))));
}

void CustomContentSizeFitter::Check() {
    if (!rectTransform) return;
    const float expected = contentHeight * static_cast<float>(DirectChildren(rectTransform, false));
    if (std::fabs(current - expected) > 0.1f) FitContent(0);
}

// The constructor makes the owner the fitter's parent, which is what this search relies on;
// looking at direct children only keeps a nested list's fitter out.
CustomContentSizeFitter* CustomContentSizeFitter::Of(const QWidget* owner) {
    return owner ? owner->findChild<CustomContentSizeFitter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
