// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// How a panel lays itself out for its shape: wider than tall reads as landscape. The one way the
// screens turn their own layout (timer body side by side, bonus entry beside the riders, ten
// seconds to a row); rider grids follow the device's orientation through
// FlexibleGridOrientation instead.
namespace FollowShape {

// Calls `apply(landscape)` each time `widget` is resized, so a layout turns as the window or the
// device does. The watcher belongs to `widget`.
void Watch(QWidget* widget, std::function<void(bool landscape)> apply);

}  // namespace FollowShape
