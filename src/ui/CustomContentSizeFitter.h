// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include "ui/FrameLoop.h"

class QWidget;

// Gives a list's content container the height of its rows, so that the list scrolls over
// exactly its rows. A component on the widget whose direct children are the rows; the height
// is set on `rectTransform` (that same widget unless another is given) as a fixed height, the
// width being left to the layout.
class CustomContentSizeFitter : public QObject {
    Q_OBJECT
public:
    // Fits at once (FitContent(0)) and, while `onUpdate`, checks at the end of the frame of
    // `frameLoop` (borrowed, outlives the fitter) that follows a row added to or taken from
    // `rectTransform`; no frame loop: only when asked. Nothing is checked while nothing changes.
    CustomContentSizeFitter(QWidget* owner, float contentHeight, FrameLoop* frameLoop, QWidget* rectTransform = nullptr);
    ~CustomContentSizeFitter() override;

    float contentHeight = 0;
    bool onUpdate = true;
    QPointer<QWidget> rectTransform;
    float current = 0;

    // Height = contentHeight × (add + the owner's direct children that are not hidden). A caller
    // about to destroy a row passes -1: the row still counts until the end of the frame.
    void FitContent(int add);

    // The check: refits when `current` differs by more than 0.1 from contentHeight × every
    // direct child of `rectTransform`, hidden ones included.
    void Check();

    static CustomContentSizeFitter* Of(const QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Owner() const;
    FrameLoop* m_frameLoop = nullptr;
    FrameLoop::Id m_frameId = 0;
};
