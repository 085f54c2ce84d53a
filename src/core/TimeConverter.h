// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Race clock, times and gaps as the user reads them. Stateless. Divisions truncate towards
// zero; two-digit fields keep a minus sign in front of the digits (-1 → "-01").
class TimeConverter {
public:
    // "hh:mm:00" with the digits in yellow and the colons in white (colour mark-up).
    static std::string GetBasicTimeFromMinutes(int32_t minutes);
    // "02H05'"
    static std::string GetTimeFromMinutes(int32_t minutes);
    // "05H06'07''"; hours are not wrapped at 24.
    static std::string GetTimeFromSeconds(int32_t seconds);
    // "+01'05''"; minutes are not turned into hours; the empty text for a negative gap.
    static std::string GetTimeForGaps(int32_t seconds);
};
