/*
 * Turns float colour components into a QColor and a QColor into style sheet text, keeping no
 * state.
 */
#include "ui/Colors.h"

#include <algorithm>

namespace Colors {

QColor FromRgba(float r, float g, float b, float a) {
    auto clamp = [](float v) { return v == v ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };  // NaN reads as 0
    return QColor::fromRgbF(clamp(r), clamp(g), clamp(b), clamp(a));
}

QString ToCss(const QColor& color) {
    // An alpha of 254 already gives the eight-digit form.
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

}  // namespace Colors
