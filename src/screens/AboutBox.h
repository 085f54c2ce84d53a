// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/MenuSheet.h"

// What the app is: its name, version, licence, who made it, and the data folder in use.
class AboutBox : public MenuSheet {
    Q_OBJECT
public:
    AboutBox(const QString& dataFolder, QWidget* parent);

    QLabel* versionText = nullptr;
    QLabel* licenceText = nullptr;
    QLabel* creditText = nullptr;
    QLabel* dataFolderText = nullptr;

    static constexpr const char* LICENCE = "GPL-3.0-or-later";
};
