// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QBoxLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The header the panels open with, so they line up from screen to screen: a large back
// control on the left, then the title with a line of detail under it.
namespace PanelHeader {

// A text in the language spoken now: read again after each change of language.
using Text = std::function<QString()>;

// Makes `panel` a fold-out panel named `name`, painted like a screen.
void SetUpPanel(QWidget* panel, const QString& name);

// The panel's column, with the margins every panel keeps and `spacing` between its parts.
QVBoxLayout* PanelColumn(QWidget* panel, int spacing = 10);

// The back control: a 52×52 "‹", named `name`, read out as `accessibleName`.
QPushButton* BackButton(QWidget* parent, const char* name, Text accessibleName);

struct Parts {
    QPushButton* back = nullptr;
    QLabel* title = nullptr;
    QLabel* subtitle = nullptr;
};

// Adds the header row to `column`: back control, the title (named "titleText") and the
// subtitle (named `subtitleName` unless null; a caption that the owner may fill later).
Parts Add(QWidget* parent, QBoxLayout* column, const char* backName, Text backAccessibleName, Text title,
          const char* subtitleName, Text subtitle = nullptr);

}  // namespace PanelHeader
