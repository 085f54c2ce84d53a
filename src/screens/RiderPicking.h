// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QPointer>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "core/Session.h"

class QScrollArea;
class QWidget;
class UIRider;

// What the panels that pick riders in order (bonus crossing, finish group) show alike.
namespace RiderPicking {

// The colour of the rider's team; none for a team the session lacks or a colour too short to
// read.
QColor TeamColor(const Session& session, const Rider& rider);

// Marks a rider button picked or not; with `showPlace`, a picked one also shows its place in
// `picked` (1 for the first).
void ShowPicked(UIRider* ui, bool selected, bool showPlace, const std::vector<UIRider*>& picked);

// The scrolling grid of rider buttons ("contentRidersScroll"); `content` receives the grid's
// container ("contentRiders"), whose layout places the buttons.
QScrollArea* RiderGrid(QWidget* parent, QWidget** content);

// Whether a button stands for a rider of the grid's current Load: shown, or hidden out of the
// grid's view in its place (RiderButtons::HideOutOfView).
bool Offered(const UIRider* ui);
// Scrolls the button's grid to it, which shows it.
void BringIntoView(UIRider* ui);

// A panel's rider buttons, made once per place in its grid and refilled on every Load: making a
// button (its labels, their style, its opacity effect) costs far more than setting it. Buttons
// past the riders of the current Load wait hidden; so do those a panel hides once used.
//
// Watching its grid, a panel hidden shows only the buttons in the grid's view when it comes up
// (showing a panel sends every shown widget on it its show events): the others wait hidden in
// their places and show as they scroll into view.
class RiderButtons {
public:
    RiderButtons();
    ~RiderButtons();

    // The grid's scroll area, whose view decides which buttons HideOutOfView keeps.
    void Watch(QScrollArea* area);
    // While the panel is hidden, where it costs next to nothing: hides the buttons of the Load
    // out of the grid's view, keeping their places.
    void HideOutOfView();

    // Makes buttons by `make` in `content`, hidden and styled, until the grid holds `count` or
    // `deadline` passes: the making a Load of that many riders would do, ahead of it and in
    // pieces. True once the grid holds them.
    bool MakeAhead(QWidget* content, const std::function<UIRider*(QWidget*)>& make, size_t count,
                   const QDeadlineTimer& deadline);

    void Begin() { m_used = 0; }
    // The next button in grid order, shown, set to `rider` with `onClicked` as its only click
    // action, unpicked and usable; made by `make` in `content` when the grid has none left.
    UIRider* Next(QWidget* content, const std::function<UIRider*(QWidget*)>& make, const Rider& rider,
                  std::function<void(UIRider*)> onClicked);
    // Hides the buttons this Load did not use, and lets go of those past `field` (the game's
    // riders).
    void End(size_t field);

private:
    // Shows the buttons of the Load hidden out of view that came into it.
    void ShowInView();
    bool InView(const UIRider* ui) const;

    std::vector<QPointer<UIRider>> m_buttons;
    size_t m_used = 0;
    QPointer<QScrollArea> m_area;
    // Watches the grid's scrolling and view size; gone with this, so it calls no one gone.
    std::unique_ptr<QObject> m_watch;
    // The grid has shown at a size: its buttons stand where they show.
    bool m_laidOut = false;
};

}  // namespace RiderPicking
