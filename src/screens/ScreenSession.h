// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;
class SessionManager;

// How a panel reaches the game: through the session manager its context gave it. A panel
// without one, or without a current game, is a programming error; `panel` names it in the
// exception.
namespace ScreenSession {

SessionManager& Manager(SessionManager* given, const char* panel);
Session& Current(SessionManager* given, const char* panel);

}  // namespace ScreenSession
