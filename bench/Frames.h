// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The work Qt leaves to the end of the frame: deletions, layout requests, then the paint they
// ask for (a second pass for what the first one posted).
void EndOfFrame();
// Runs out what a tap or a screen's preparation left for later frames: events until no timer
// has fired for SETTLE_QUIET_MS, at most `maxMs` in all.
constexpr int SETTLE_QUIET_MS = 100;
void Settle(int maxMs);
