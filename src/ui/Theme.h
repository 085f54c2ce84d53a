#pragma once

#include <QString>

class QApplication;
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

}  // namespace Theme
