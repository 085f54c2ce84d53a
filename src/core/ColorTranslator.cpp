// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ColorTranslator.h"

RgbaColor ColorTranslator::GetColor(const SharedList<float>& array) {
    // The last element first: a short array fails before anything is read.
    const float a = array.at(3);
    return RgbaColor{array.at(0), array.at(1), array.at(2), a};
}

SharedList<float> ColorTranslator::GetArray(const RgbaColor& color) {
    return SharedList<float>{color.r, color.g, color.b, color.a};
}
