// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A tap acts only on the control that was under the finger when it began. When a tap closes a
// panel or changes the screen, a quick second tap (a double tap, a finger that bounces) would
// land on whatever appeared under the finger: the timer's Results after a finish panel's Save,
// the draw after the stage screen's Next. For a short settle time after a watched screen or
// panel is shown, presses on it are dropped together with the rest of their touch.
//
// Time is measured on the input events' own clock: a panel is shown at the time of the last
// tap or touch seen before it appeared, and a press within SETTLE_MS of that on the panel or
// anything inside it is dropped. Showing by code with no input since (start-up, a timer long
// after the last tap) starts no settle time worth the name: the next real tap comes later.
namespace TapSettle {

constexpr int SETTLE_MS = 300;

// From now on, each time `panel` is shown, presses on it wait out the settle time. Cheap; call
// once per screen or panel when it is created.
void Watch(QWidget* panel);

}  // namespace TapSettle
