// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Rider.h"

// Writes the race number as the id text that Session::NumberOfId reads back.
std::string Rider::GetNumber() const { return std::to_string(number); }
