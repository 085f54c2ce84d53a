#pragma once

#include <QString>

class QApplication;
class QColor;
class QWidget;

// The app's one style sheet (a resource: dark theme, yellow accent, touch-sized controls).
// Widgets choose a look by properties the sheet knows: `role` ("title", "subtitle", "caption",
// "card", "box", "fade", "screen"), `accent` (true: the yellow main action) and `flat` (true:
// a quiet text button).
namespace Theme {

// Minimum short side of any control, in pixels.
constexpr int TOUCH_TARGET = 44;

QString StyleSheet();
// Sets the style sheet (and the Fusion style under it, so it looks the same everywhere).
void Apply(QApplication& app);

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
// its own; set again only when it changes, since the buttons are painted every frame.
void Paint(QWidget* widget, const QString& sheet);

}  // namespace Theme
