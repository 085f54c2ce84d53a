// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPushButton>
#include <functional>

#include "core/Session.h"

class QLabel;

// One bonus button of the sprint and mountain entry panel: the bonus's number within the stage
// (the first bonus is 1) and, as four small marks under it, how many of its four places are
// recorded. The button is the widget itself; its image takes `normal` when the bonus is the
// selected one and `disabled` otherwise.
class UIBonus : public QPushButton {
    Q_OBJECT
public:
    explicit UIBonus(QWidget* parent = nullptr);

    QPushButton* btn = nullptr;  // this
    // The bonus's number as the unselected look shows it (the selected look has a label of its own).
    QLabel* id = nullptr;
    QColor normal;    // the selected look
    QColor disabled;  // the unselected look
    // The bonus it stands for; shares its riderIds list with the stored record.
    Session::BonusResults bonusResults;

    QPushButton* button() const { return btn; }

    // Stores the record and adds `onBonusClicked(bonusResults, this)` to the button's click.
    void Set(const Session::BonusResults& bonusResults,
             std::function<void(const Session::BonusResults&, UIBonus*)> onBonusClicked);
    void UpdateUI();
    void UpdateColor(bool selected);

    bool IsSelectedLook() const { return m_image == normal; }

    QSize sizeHint() const override { return {SIZE, SIZE - 4}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    static constexpr int SIZE = 72;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_image;
    QLabel* m_selectedId = nullptr;
};
