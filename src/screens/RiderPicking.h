#pragma once

#include <QColor>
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

}  // namespace RiderPicking
