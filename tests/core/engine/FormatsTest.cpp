// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ColorTranslator.h"
#include "core/TimeConverter.h"

namespace {

// Every text is computed while the table is built, before the first comparison. Expected values
// follow by division: 18367 s is 5 * 3600 + 6 * 60 + 7, so 05H06'07''. For -61 minutes, hours and
// minutes each carry the sign, -1 and -1, giving -01H-01'.
TEST(TimeConverter, Texts) {
    const struct {
        const char* rule;
        // A std::string, so that EXPECT_EQ compares characters; two const char* would be compared
        // as pointers.
        std::string text;
        const char* expected;
    } cases[] = {
        {"seconds under a minute", TimeConverter::GetTimeFromSeconds(59), "00H00'59''"},
        {"one hour", TimeConverter::GetTimeFromSeconds(3600), "01H00'00''"},
        {"every field", TimeConverter::GetTimeFromSeconds(18367), "05H06'07''"},
        {"hours past a day are not wrapped", TimeConverter::GetTimeFromSeconds(100000), "27H46'40''"},
        {"three-digit hours", TimeConverter::GetTimeFromSeconds(360000), "100H00'00''"},
        {"gap", TimeConverter::GetTimeForGaps(65), "+01'05''"},
        {"gap minutes are not turned into hours", TimeConverter::GetTimeForGaps(7322), "+122'02''"},
        {"zero gap", TimeConverter::GetTimeForGaps(0), "+00'00''"},
        {"negative gap is empty", TimeConverter::GetTimeForGaps(-5), ""},
        {"hours and minutes", TimeConverter::GetTimeFromMinutes(125), "02H05'"},
        {"negative keeps its sign before two digits", TimeConverter::GetTimeFromMinutes(-61), "-01H-01'"},
        {"clock at zero", TimeConverter::GetBasicTimeFromMinutes(0),
         "<color=#FFFF00>00<color=white>:<color=#FFFF00>00<color=white>:<color=#FFFF00>00"},
        {"clock past a day", TimeConverter::GetBasicTimeFromMinutes(1500),
         "<color=#FFFF00>25<color=white>:<color=#FFFF00>00<color=white>:<color=#FFFF00>00"},
        {"clock minutes", TimeConverter::GetBasicTimeFromMinutes(607),
         "<color=#FFFF00>10<color=white>:<color=#FFFF00>07<color=white>:<color=#FFFF00>00"},
    };
    // EXPECT, not ASSERT, lets the remaining rows run after a mismatch.
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.rule;
}

TEST(ColorTranslator, RoundTripAndShortArray) {
    // Channels that fall between 8-bit steps (0.86 * 255 is 219.3) would expose any rounding on
    // the way.
    const RgbaColor color{0.86f, 0.18f, 1.0f / 3.0f, 0.5f};
    const SharedList<float> array = ColorTranslator::GetArray(color);
    // Stops the test here on a wrong size, before the elements are read by index.
    ASSERT_EQ(array.size(), 4u);
    EXPECT_EQ(array[0], 0.86f);
    EXPECT_EQ(array[3], 0.5f);
    EXPECT_EQ(ColorTranslator::GetColor(array), color);
    EXPECT_FALSE(ColorTranslator::GetArray(color).IsSame(array)) << "a new array each time";

    // Elements past the fourth are ignored: 9.0f changes nothing.
    EXPECT_EQ(ColorTranslator::GetColor(SharedList<float>{0.1f, 0.2f, 0.3f, 0.4f, 9.0f}),
              (RgbaColor{0.1f, 0.2f, 0.3f, 0.4f}));
    // A missing alpha is an error, not filled in with a default.
    EXPECT_THROW(ColorTranslator::GetColor(SharedList<float>{1.0f, 0.0f, 0.0f}), std::out_of_range);
}

}  // namespace
