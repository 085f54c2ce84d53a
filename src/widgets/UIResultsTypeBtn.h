#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

#include "ui/FrameLoop.h"
#include "widgets/UIResultsTab.h"

class QPushButton;

// One of the results panel's two mode buttons (current stage / general classification): a
// component on the button. Every frame of `frameLoop` while the button is shown it takes
// `normal` when the panel's mode equals the mode it stands for, `disabled` otherwise (no frame
// loop: when shown and when UpdateColor is called). What pressing it does is the panel's wiring.
class UIResultsTypeBtn : public QObject {
    Q_OBJECT
public:
    UIResultsTypeBtn(QPushButton* image, ResultsTabOwner* results, bool overall, FrameLoop* frameLoop);
    ~UIResultsTypeBtn() override;

    QPointer<QPushButton> image;
    ResultsTabOwner* results = nullptr;
    QColor normal = ResultsButtonLook::Normal();
    QColor disabled = ResultsButtonLook::Disabled();
    bool overall = false;

    // The per-frame check (also callable at once).
    void UpdateColor();

    static UIResultsTypeBtn* Of(const QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A hidden button takes no frame time: it checks again as soon as it is shown.
    void Subscribe(bool on);
    FrameLoop* m_frameLoop = nullptr;
    FrameLoop::Id m_frameId = 0;
    QColor m_painted;  // the colour last painted on `image`
};
