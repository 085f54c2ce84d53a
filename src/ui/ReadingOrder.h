// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QWidget;

// Keyboard focus in the order a player reads the screen: line by line from the top, left to
// right on a line. Rows built while the screen runs (a list filled after its buttons) take
// their place by where they stand, not by when they were made; a scrolling list is read where it
// stands, its rows in their own order inside it.
namespace ReadingOrder {

// The controls under `root` that Tab can reach now (shown, enabled, taking Tab focus), in
// reading order.
std::vector<QWidget*> Controls(const QWidget* root);

// Moves the focus to the next (or previous) of `root`'s controls after the one that has it,
// round the end; to the first (or last) when none has it. Returns false when there is none.
bool MoveFocus(const QWidget* root, bool next);

}  // namespace ReadingOrder
