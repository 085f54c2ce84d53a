// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/MenuSheet.h"

class ColorScheme;

// The app's settings, one section each: the look (System, Light, Dark). Other settings join it
// as sections of their own.
class SettingsPanel : public MenuSheet {
    Q_OBJECT
public:
    // `scheme` is the app's, borrowed; without one the look's choice is left out.
    SettingsPanel(ColorScheme* scheme, QWidget* parent);

    QPushButton* themeSystemBtn = nullptr;
    QPushButton* themeLightBtn = nullptr;
    QPushButton* themeDarkBtn = nullptr;
    QLabel* themeNote = nullptr;

private:
    void ShowChoice();

    ColorScheme* m_scheme = nullptr;
};
