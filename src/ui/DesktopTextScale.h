// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDBusConnection;

// The text size a GNOME-family desktop or phone shell (Phosh's large text among them) asks of
// its apps: org.gnome.desktop.interface's text-scaling-factor, read through the desktop's
// settings portal (org.freedesktop.portal.Settings). On X11 such a desktop puts the factor in
// the DPI it gives every app (Xft.dpi), which Qt turns into the device pixel ratio; on Wayland
// Qt leaves it to the app.
namespace DesktopTextScale {

constexpr const char* SERVICE = "org.freedesktop.portal.Desktop";
constexpr const char* PATH = "/org/freedesktop/portal/desktop";
constexpr const char* INTERFACE = "org.freedesktop.portal.Settings";
// Read once at start-up, before the first window: a portal that does not answer by then is
// taken as none.
constexpr int TIMEOUT_MS = 300;

// The factor, or 1 without a portal, without the setting, or with a value that is no factor
// from 0.5 to 3.
double Read(const QDBusConnection& bus, int timeoutMs = TIMEOUT_MS);
// Whether the desktop's factor is the app's to apply: on Wayland, not on X11 or offscreen.
bool LeftToTheApp();

}  // namespace DesktopTextScale
