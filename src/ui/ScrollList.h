// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractScrollArea;
class QBoxLayout;
class QListView;
class QScrollArea;
class QWidget;

// The one way a screen builds a scrolling list: a frameless area that scrolls vertically, and
// that a finger drags with kinetic flicking.
namespace ScrollList {

// Lets a finger on a touch screen, or the left mouse button, drag `area`'s contents and flick
// them on. A press that turns into a drag scrolls and never presses the control under it; a
// press that stays put still reaches it.
void FingerScroll(QAbstractScrollArea* area);

// Scrolls every scrolling area on `root` (and `root` itself, when it is one) back to its start,
// stopping a flick under way: a panel opens at its top, whatever was scrolled when it closed.
void ToTop(QWidget* root);

// A finger-scrolled area named `scrollName` around `content` (whose layout the caller set),
// appended to `column` with all the room left when a column is given.
QScrollArea* Wrap(QWidget* parent, QWidget* content, const QString& scrollName, QBoxLayout* column = nullptr);

// `content` in a finger-scrolled area named `scrollName` that takes the room the content asks
// for and scrolls only when its layout gives it less than the content's least height (a small
// phone, larger text): what the caller adds to its layout.
QScrollArea* FitOrScroll(QWidget* parent, QWidget* content, const QString& scrollName);

// A list of rows at the end of `column`: the container `contentName` lays its rows out top
// down, `spacing` apart and clear of the scroll bar, and a short list stays at the top. The
// area is named `scrollName` (`contentName` + "Scroll" when empty). Returns the container.
QWidget* Rows(QWidget* parent, QBoxLayout* column, const char* contentName, int spacing,
              const QString& scrollName = QString());

// A list whose rows a delegate paints, at the end of `column` with all the room left: a
// frameless view named `name` that scrolls by the pixel under a finger, with rows of one height
// and nothing to select or focus. Each row's height includes the `spacing` below it, which the
// last row's end does not scroll to.
QListView* RowView(QWidget* parent, QBoxLayout* column, const char* name, int spacing = 0);

}  // namespace ScrollList
