// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TimeConverter.h"

#include <cstdlib>

namespace {

// At least two digits, a minus sign in front of them: 7 → "07", 123 → "123", -1 → "-01".
std::string D2(int64_t value) {
    const bool negative = value < 0;
    // Negated in 64 bits, so even the lowest 32-bit value has a positive counterpart.
    std::string digits = std::to_string(negative ? -value : value);
    // Padded before the sign is added, so -5 becomes "-05".
    if (digits.size() < 2) digits.insert(0, "0");
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string TimeConverter::GetBasicTimeFromMinutes(int32_t minutes) {
    const int64_t h = minutes / 60;
    // The remainder keeps the sign of the input: -61 gives h = -1 and m = -1, so both fields show
    // a minus.
    const int64_t m = minutes - 60 * h;
    return "<color=#FFFF00>" + D2(h) + "<color=white>:<color=#FFFF00>" + D2(m) + "<color=white>:<color=#FFFF00>00";
}

std::string TimeConverter::GetTimeFromMinutes(int32_t minutes) {
    const int64_t h = minutes / 60;
    const int64_t m = minutes - 60 * h;
    return D2(h) + "H" + D2(m) + "'";
}

std::string TimeConverter::GetTimeFromSeconds(int32_t seconds) {
    const int64_t h = seconds / 3600;
    // Whole minutes less those already counted as hours: 3725 s gives h = 1, m = 62 - 60 = 2, s =
    // 5.
    const int64_t m = seconds / 60 - 60 * h;
    const int64_t s = int64_t{seconds} - 3600 * h - 60 * m;
    return D2(h) + "H" + D2(m) + "'" + D2(s) + "''";
}

std::string TimeConverter::GetTimeForGaps(int32_t seconds) {
    if (seconds < 0) return "";
    // Minutes may pass 59: 3665 s gives 61 and 5, "+61'05''".
    const int64_t m = seconds / 60;
    const int64_t s = int64_t{seconds} - 60 * m;
    return "+" + D2(m) + "'" + D2(s) + "''";
}
