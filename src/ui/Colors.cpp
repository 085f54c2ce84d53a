// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Colors.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace Colors {

QColor FromRgba(float r, float g, float b, float a) {
    auto clamp = [](float v) { return v == v ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };  // NaN reads as 0
    return QColor::fromRgbF(clamp(r), clamp(g), clamp(b), clamp(a));
}

QString ToCss(const QColor& color) {
    // An alpha of 254 already gives the eight-digit form.
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

namespace {

Scheme& Current() {
    static Scheme scheme = Scheme::Dark;
    return scheme;
}

using Map = QHash<QRgb, QRgb>;

// The light look: dark text on light surfaces; the yellow stays the fill of the main action
// (with dark text on it), and yellow text becomes a dark amber that reads on white.
const Map& InkMap() {
    static const Map map = {
        {qRgb(0xF2, 0xF3, 0xF5), qRgb(0x16, 0x19, 0x1E)},  // text
        {qRgb(0xFF, 0xFF, 0xFF), qRgb(0x16, 0x19, 0x1E)},  // "white" of the mark-up
        {qRgb(0x9A, 0xA3, 0xB0), qRgb(0x4E, 0x56, 0x62)},  // dim text
        {qRgb(0xFF, 0xD4, 0x00), qRgb(0x7A, 0x5C, 0x00)},  // accent text
        {qRgb(0xFF, 0xFF, 0x00), qRgb(0x7A, 0x5C, 0x00)},  // the mark-up's yellow
        {qRgb(0xFF, 0x6B, 0x6B), qRgb(0xB0, 0x1E, 0x1E)},  // danger
        {qRgb(0xFF, 0x00, 0x00), qRgb(0xB0, 0x1E, 0x1E)},  // the mark-up's "red"
        {qRgb(0xFF, 0xD6, 0xD6), qRgb(0x7F, 0x1D, 0x1D)},  // a warning's text
        {qRgb(0x2A, 0x2F, 0x38), qRgb(0x8A, 0x7B, 0x3A)},  // a disabled main action's caption
        {qRgb(0x3D, 0xDC, 0x84), qRgb(0x1A, 0x74, 0x3A)},  // a rise in the standings
        {qRgb(0x6B, 0x73, 0x80), qRgb(0x8C, 0x93, 0x9E)},  // a disabled caption
    };
    return map;
}

const Map& FillMap() {
    static const Map map = {
        {qRgb(0x12, 0x14, 0x18), qRgb(0xF4, 0xF5, 0xF7)},  // background
        {qRgb(0x1E, 0x22, 0x29), qRgb(0xFF, 0xFF, 0xFF)},  // surface
        {qRgb(0x2A, 0x2F, 0x38), qRgb(0xE4, 0xE7, 0xEB)},  // raised surface
        {qRgb(0x33, 0x39, 0x45), qRgb(0xD8, 0xDC, 0xE2)},  // hovered
        {qRgb(0x23, 0x28, 0x30), qRgb(0xCD, 0xD2, 0xD9)},  // pressed
        {qRgb(0x25, 0x2A, 0x32), qRgb(0xEE, 0xF0, 0xF3)},  // a hovered card
        {qRgb(0x1A, 0x1D, 0x23), qRgb(0xEC, 0xEE, 0xF1)},  // sunken
        {qRgb(0x3A, 0x41, 0x4C), qRgb(0xC4, 0xC9, 0xD1)},  // a scroll bar's handle
        {qRgb(0x5C, 0x52, 0x20), qRgb(0xED, 0xE3, 0xA6)},  // a disabled main action
        {qRgb(0x3A, 0x1E, 0x22), qRgb(0xFB, 0xE3, 0xE4)},  // a warning
    };
    return map;
}

const Map& EdgeMap() {
    static const Map map = {
        {qRgb(0x3A, 0x41, 0x4C), qRgb(0xC4, 0xC9, 0xD1)},
        {qRgb(0x2E, 0x34, 0x3E), qRgb(0xD6, 0xDA, 0xE0)},
        {qRgb(0x26, 0x2B, 0x33), qRgb(0xD6, 0xDA, 0xE0)},
        {qRgb(0x2A, 0x2F, 0x38), qRgb(0xD6, 0xDA, 0xE0)},
        {qRgb(0x5A, 0x62, 0x70), qRgb(0x8A, 0x91, 0x9C)},
        {qRgb(0xFF, 0xD4, 0x00), qRgb(0xC9, 0xA2, 0x00)},
        {qRgb(0xFF, 0x6B, 0x6B), qRgb(0xB0, 0x1E, 0x1E)},
        {qRgb(0xFF, 0xFF, 0xFF), qRgb(0x16, 0x19, 0x1E)},  // the keyboard's focus ring
    };
    return map;
}

// The dark look itself reads the mark-up's pure red too dark on its surfaces.
const Map& DarkInkMap() {
    static const Map map = {{qRgb(0xFF, 0x00, 0x00), qRgb(0xFF, 0x6B, 0x6B)}};
    return map;
}

QColor Mapped(const Map& map, const QColor& dark, Scheme scheme) {
    if (scheme == Scheme::Dark || !dark.isValid()) return dark;
    const auto found = map.constFind(qRgb(dark.red(), dark.green(), dark.blue()));
    if (found == map.constEnd()) return dark;
    QColor light = QColor::fromRgb(*found);
    light.setAlpha(dark.alpha());
    return light;
}

double Luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

void SetScheme(Scheme scheme) { Current() = scheme; }
Scheme CurrentScheme() { return Current(); }
QColor Ink(const QColor& dark, Scheme scheme) {
    return scheme == Scheme::Dark ? Mapped(DarkInkMap(), dark, Scheme::Light) : Mapped(InkMap(), dark, scheme);
}
QColor Fill(const QColor& dark, Scheme scheme) { return Mapped(FillMap(), dark, scheme); }
QColor Edge(const QColor& dark, Scheme scheme) { return Mapped(EdgeMap(), dark, scheme); }

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace Colors
