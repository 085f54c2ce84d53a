// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

// Colours in one place: the engine's RGBA colour (components 0 to 1) as a QColor, and the
// theme's named colours for code that paints (the style sheet uses the same values).
namespace Colors {

// Components outside 0..1 are clamped: a colour read from a file may be slightly off.
QColor FromRgba(float r, float g, float b, float a = 1.0f);

// Any colour record with r, g, b, a members (the engine's colour).
template <typename C>
    requires requires(const C& c) { c.r; c.g; c.b; c.a; }
QColor ToQColor(const C& c) {
    return FromRgba(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                    static_cast<float>(c.a));
}

// "#RRGGBB" (or "#AARRGGBB" when not opaque), for style sheets.
QString ToCss(const QColor& color);

// The theme.
inline const QColor Accent{0xFF, 0xD4, 0x00};        // the yellow of the texts' mark-up
inline const QColor Background{0x12, 0x14, 0x18};
inline const QColor Surface{0x1E, 0x22, 0x29};       // cards, boxes, rows
inline const QColor SurfaceRaised{0x2A, 0x2F, 0x38}; // buttons
inline const QColor Border{0x3A, 0x41, 0x4C};        // a button's edge
inline const QColor BorderStrong{0x5A, 0x62, 0x70};  // a tick box's edge, an empty place mark
inline const QColor SurfaceSunken{0x1A, 0x1D, 0x23}; // a row left out (a team not taking part)
inline const QColor Text{0xF2, 0xF3, 0xF5};
inline const QColor TextDim{0x9A, 0xA3, 0xB0};
inline const QColor Danger{0xFF, 0x6B, 0x6B};  // light enough to read on a button
inline const QColor Fade{0, 0, 0, 170};              // the overlay's dimming layer

// The look in use. The names above are the dark look's colours, and stay what the picture and
// the PDF paint with (their looks are fixed); on screen each stands for its counterpart in the
// scheme in use, found by what it paints: text and signs (Ink), backgrounds (Fill), edges
// (Edge). A colour the theme does not name (a team's colour) stands for itself.
enum class Scheme { Dark, Light };
void SetScheme(Scheme scheme);
Scheme CurrentScheme();
QColor Ink(const QColor& dark, Scheme scheme);
QColor Fill(const QColor& dark, Scheme scheme);
QColor Edge(const QColor& dark, Scheme scheme);
inline QColor Ink(const QColor& dark) { return Ink(dark, CurrentScheme()); }
inline QColor Fill(const QColor& dark) { return Fill(dark, CurrentScheme()); }
inline QColor Edge(const QColor& dark) { return Edge(dark, CurrentScheme()); }

// WCAG's contrast ratio of two opaque colours (1 to 21).
double Contrast(const QColor& a, const QColor& b);

// `color` with the opacity `alpha` (0 to 255).
inline QColor WithAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

}  // namespace Colors
