// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractButton;
class DimVeil;

// Switches a button between its active and inactive look in one call and lets others react.
// A component on the button (its parent): `Init` fetches the button and its canvas group (the
// veil that dims the button; touches and interaction follow the button's enabled state).
class UIBtn : public QObject {
    Q_OBJECT
public:
    static constexpr float BTN_DEACTIVATE_ALPHA = 0.3f;

    explicit UIBtn(QAbstractButton* owner);

    std::vector<std::function<void()>> activateEvent;
    std::vector<std::function<void()>> deactivateEvent;
    QPointer<QAbstractButton> button;
    QPointer<DimVeil> canvasGroup;
    bool init = false;

    void Init();
    // Every call applies the whole state and fires its event, also when nothing changes.
    void SetActive(bool active);

    // The component on a button, if it carries one.
    static UIBtn* Of(const QAbstractButton* button);
};
