// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

#include "widgets/UIResultsTab.h"

class QPushButton;

// One of the results panel's two mode buttons (current stage / general classification): a
// component on the button. It takes `normal` when the panel's mode equals the mode it stands
// for, `disabled` otherwise: when created, when shown and whenever the panel, having changed its
// mode, calls UpdateColor. Nothing is checked while nothing changes. What pressing it does is
// the panel's wiring.
class UIResultsTypeBtn : public QObject {
    Q_OBJECT
public:
    UIResultsTypeBtn(QPushButton* image, ResultsTabOwner* results, bool overall);

    QPointer<QPushButton> image;
    ResultsTabOwner* results = nullptr;
    QColor normal = ResultsButtonLook::Normal();
    QColor disabled = ResultsButtonLook::Disabled();
    bool overall = false;

    // Paints the colour the panel's mode gives; the panel calls it on every change of mode, and
    // whoever changes `normal` or `disabled` calls it too.
    void UpdateColor();

    static UIResultsTypeBtn* Of(const QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor m_painted;  // the colour last painted on `image`
};
