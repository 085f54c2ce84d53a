// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SharedList.h"

// A colour as the engine knows it: red, green, blue, alpha, each 0..1. The UI turns it into
// its own colour type in one place.
struct RgbaColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const RgbaColor&, const RgbaColor&) = default;
};

// Between the stored team colour (an array of four floats, Team::color) and a colour. Stateless.
class ColorTranslator {
public:
    // Elements 0..3 as red, green, blue, alpha, taken as they are; std::out_of_range when the
    // array has fewer than four elements.
    static RgbaColor GetColor(const SharedList<float>& array);
    // A new array of four floats.
    static SharedList<float> GetArray(const RgbaColor& color);
};
