// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The app's icon for its windows: the scalable icon the package installs, built into the
// program and drawn at the sizes shells, task bars and window managers ask for (X11 carries
// them in _NET_WM_ICON, which only the program can set). Needs a QGuiApplication.
namespace AppIcon {
// The built-in copy of the installed icon.
inline const QString RESOURCE = QStringLiteral(":/icons/" PELORAMA_APP_ID ".svg");
QIcon Make();
}  // namespace AppIcon
