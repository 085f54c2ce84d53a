// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The kind of an intermediate bonus, stored as its integer. The bonus entry panel reuses it
// as BonusFolded::Type.
enum class BonusType : int32_t { M = 0, S = 1 };  // M: mountain bonus point, S: sprint
