// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "ui/Colors.h"

class ColorScheme;
class QApplication;
class QColor;
class QFont;
class QWidget;

// The app's one style sheet (a resource: dark theme, yellow accent, touch-sized controls).
// Widgets choose a look by properties the sheet knows: `role` ("title", "subtitle", "caption",
// "card", "box", "fade", "screen"), `accent` (true: the yellow main action) and `flat` (true:
// a quiet text button).
namespace Theme {

// Minimum short side of any control, in pixels.
constexpr int TOUCH_TARGET = 44;

// The player's text size. The desktop tells it through the system font: its size in points
// (set by the platform theme: a desktop's or phone shell's text size setting) over the
// REFERENCE_POINTS the sheet is drawn for; on Wayland also through a GNOME-family desktop's text
// scaling factor (DesktopTextScale). A desktop's DPI setting (Xft.dpi, QT_FONT_DPI, which
// carries that factor on X11) is not part of it: Qt turns that into the device pixel ratio,
// which scales the whole window.
constexpr double REFERENCE_POINTS = 11.0;
constexpr double MAX_FONT_SCALE = 2.0;
// Text up to this size (in pixels) grows with the scale in full.
constexpr int SMALL_BODY_TEXT = 16;

// The text scale a system font asks for, from 1 (never smaller than drawn) to MAX_FONT_SCALE.
double FontScaleOf(const QFont& systemFont);
// The text scale this desktop asks for.
double SystemFontScale();
// A text size of the sheet at `scale`. Small text grows with the scale; larger text grows less
// and headings and figures from twice the small size on not at all (they are large already),
// so the larger text a player asked for still leaves room for the rest of the screen.
int ScaledText(int pixels, double scale);
// Every `font-size: Npx` of a sheet at `scale`.
QString ScaleSheet(const QString& sheet, double scale);

// The scale the app's sheet was last applied at.
double FontScale();
// How much a text of `pixels` grew at the applied scale: what a box of fixed size that holds
// it grows by.
int TextGrowth(int pixels);

// The sheet at the text scale, in the scheme in use.
QString StyleSheet(double fontScale = 1.0);
// A sheet written in the dark look's colours, in `scheme`: each colour becomes its counterpart
// by what the property paints (Colors::Ink, Fill, Edge).
QString ForScheme(const QString& sheet, Colors::Scheme scheme);
// Shows the app in `scheme` from now on: the sheet again at the applied text scale, and every
// label's colour mark-up in the new colours.
void SetScheme(QApplication& app, Colors::Scheme scheme);
// Sets the style sheet (and the Fusion style under it, so it looks the same everywhere), its
// text at the system font's scale or at `fontScale`.
void Apply(QApplication& app);
void Apply(QApplication& app, double fontScale);

// Shows the app in the scheme `scheme` says, now and whenever that changes.
void Follow(QApplication& app, ColorScheme* scheme);

// Runs `paint` now and again whenever the app's look changes under `widget` (an icon drawn in
// the theme's colours); lives as long as the widget.
void Repaint(QWidget* widget, std::function<void()> paint);

// Shorthands for the properties; call before the widget is shown, or re-polish after.
void SetRole(QWidget* widget, const char* role);
void SetAccent(QWidget* button, bool accent = true);
// A state the sheet styles (`pending` place, `alert` caption, `selected` row), re-polished.
void SetFlag(QWidget* widget, const char* flag, bool on);
// A colour only known at run time (a team's colour, the text that stays readable on it); the
// rest of the look still comes from the sheet.
void SetTextColor(QWidget* widget, const QColor& color);
void SetBackground(QWidget* widget, const QColor& color);
// A look painted from colours at run time (the results' mode buttons and tabs), as a sheet of
// its own with its text at the applied scale; set again only when it changes, since the
// buttons are painted every frame.
void Paint(QWidget* widget, const QString& sheet);

}  // namespace Theme
