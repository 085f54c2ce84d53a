// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "screens/MenuSheet.h"

class ColorScheme;
class Language;

// The app's settings, one section each: the look (System, Light, Dark) and the language
// (System or one of the languages the app speaks, each named in its own language). Other
// settings join it as sections of their own.
class SettingsPanel : public MenuSheet {
    Q_OBJECT
public:
    // `scheme` and `language` are the app's, borrowed; without one its choice is left out.
    SettingsPanel(ColorScheme* scheme, QWidget* parent, Language* language = nullptr);

    QPushButton* themeSystemBtn = nullptr;
    QPushButton* themeLightBtn = nullptr;
    QPushButton* themeDarkBtn = nullptr;
    QLabel* themeNote = nullptr;
    // One per language offered, named "languageBtn_" + its code ("languageBtn_" for System).
    std::vector<QPushButton*> languageBtns;
    QLabel* languageNote = nullptr;

private:
    void ShowChoice();
    void ShowLanguage();
    void BuildLanguageSection();

    ColorScheme* m_scheme = nullptr;
    Language* m_language = nullptr;
};
