// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>

class QPushButton;

// What a results tab and a results mode button need of the results panel they belong to. The
// panel lives in the screens layer above and implements this.
class ResultsTabOwner {
public:
    virtual ~ResultsTabOwner() = default;
    // Raises the panel's onTabClicked with a tab's type.
    virtual void RaiseTabClicked(int type) = 0;
    // The panel's mode: false the current stage, true the general classification.
    virtual bool IsOverall() const = 0;
};

// The colours both kinds of results buttons use by default: the yellow accent when selected, a
// raised surface otherwise.
namespace ResultsButtonLook {
QColor Normal();
QColor Disabled();
// A mode button: `color` fills it, the text colour follows from it.
void PaintFilled(QPushButton* button, const QColor& color);
// A tab: `color` underlines it; a selected tab's text takes the colour too.
void PaintTab(QPushButton* button, const QColor& color, bool selected);
}  // namespace ResultsButtonLook

// One tab of the results panel: a component on the tab's button. When created it makes its
// button raise the panel's onTabClicked with its type.
class UIResultsTab : public QObject {
    Q_OBJECT
public:
    UIResultsTab(QPushButton* button, ResultsTabOwner* results, int type);

    ResultsTabOwner* results = nullptr;
    QColor normal = ResultsButtonLook::Normal();
    QColor disabled = ResultsButtonLook::Disabled();
    QPointer<QPushButton> button;
    int type = 0;

    // The `normal` colour when selected, `disabled` otherwise.
    void UpdateColor(bool sel);
    bool IsSelected() const { return m_selected; }

    static UIResultsTab* Of(const QPushButton* button);

private:
    bool m_selected = false;
    // What PaintTab last gave the button.
    bool m_painted = false;
    QColor m_paintedColor;
    QFont m_paintedFont;
};
