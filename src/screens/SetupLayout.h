// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/PanelHeader.h"

#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The building blocks the set-up screens share, so their panels line up: a header with a back
// control and a title, a scrolling list whose content container holds the rows, and a bar of
// large buttons at the bottom. Widgets get the object names they are given.
namespace SetupLayout {

// The widest a panel's column grows on a tablet; wider screens centre it.
constexpr int COLUMN_MAX_WIDTH = 760;
// Panels whose list flows into two columns on a tablet.
constexpr int WIDE_COLUMN_MAX_WIDTH = 1160;
// Rows of a two-column list are at least this wide: as wide as on a portrait phone, so that a
// phone on its side (or a tablet) shows two columns.
constexpr int GRID_MIN_COLUMN_WIDTH = 320;
constexpr int BAR_BUTTON_MAX_WIDTH = 440;
constexpr int BAR_BUTTON_HEIGHT = 60;

// A panel filling its screen: a column of the given maximum width, centred.
// Returns the panel; `column` receives the layout its parts go into.
QWidget* Panel(QWidget* screen, const char* name, QVBoxLayout** column, int maxWidth = COLUMN_MAX_WIDTH);

// The style sheet's minimum button height is 48 px; a button that must be taller says so in

// A header line: an optional back control on the left (nullptr name: none), the title, and
// room on the right for extra controls (`trailing`, may be null).
QLabel* Header(QWidget* panel, QVBoxLayout* column, const char* titleName, PanelHeader::Text title,
               const char* backName = nullptr, QPushButton** back = nullptr, QWidget* trailing = nullptr);

QLabel* Caption(QWidget* panel, PanelHeader::Text text, const char* name = nullptr);

// A scrolling list filling the remaining height; its content container (named
// `contentName`) has a top-aligned vertical layout: the layout order is the row order. With
// `grid` the rows flow into two columns where the width allows (a RowGridLayout), for lists
// whose rows never move.
QWidget* ScrollList(QWidget* panel, QVBoxLayout* column, const char* contentName, bool grid = false);

// A bar of buttons at the bottom of a panel, centred; each button at most
// BAR_BUTTON_MAX_WIDTH wide.
QBoxLayout* ButtonBar(QVBoxLayout* column);
QPushButton* BarButton(QWidget* panel, QBoxLayout* bar, const char* name, PanelHeader::Text text,
                       bool accent = false);

// A large choice button with a title and a caption (race type, figurines count).
// Its size comes from the style sheet (role "choice", by the panel it is on).
QPushButton* ChoiceButton(QWidget* panel, const char* name, PanelHeader::Text title, PanelHeader::Text caption);

}  // namespace SetupLayout
