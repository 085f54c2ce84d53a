// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class ColorScheme;
class Language;
class LiveShare;
class Device;
class FrameLoop;
class NotificationHandler;
class SceneManager;
class SessionManager;
class ShareDialog;

// What the app hands every screen and panel in its constructor: the services a screen works
// with, so that nothing in a screen reaches for a shared instance and a test can build one
// with fakes. Copied by value; every member is borrowed from the app, which creates them
// before the screens and destroys them after. A null member means the setting has none (a
// test without a sequencer); what a screen then cannot do, it does not do.
//
// A new service screens need goes here as one more member, filled in by the app in one place.
struct ScreenContext {
    SessionManager* sessionManager = nullptr;
    SceneManager* sceneManager = nullptr;
    NotificationHandler* overlay = nullptr;
    Device* device = nullptr;
    // The frame loop a screen asks for a later frame (work put off to the end of a frame, a
    // list refitted after its rows changed); it runs only while asked. None: such work is done
    // at once or when the screen asks.
    FrameLoop* frameLoop = nullptr;
    // The device's share dialog the results files are handed to; none: nothing is shared.
    ShareDialog* shareDialog = nullptr;
    // The player's choice of light or dark, which the settings panel shows and changes; none:
    // the panel has no choice to offer.
    ColorScheme* colorScheme = nullptr;
    // The language the texts are in, which the settings panel shows and changes; none: the
    // panel has no choice of language to offer.
    Language* language = nullptr;
    // Sharing the race live, which the timer and the end-of-stage screen offer ("Share live");
    // none: they offer no such control.
    LiveShare* liveShare = nullptr;

    // Tells the player through the overlay; without one the message is only logged.
    void Tell(const std::string& message) const;
};
