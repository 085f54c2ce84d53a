#pragma once

class Session;
class SessionManager;

// How a panel reaches the game: the session manager it was given, else the app's. A panel
// used before there is one, or without a current game, is a programming error; `panel` names
// it in the exception.
namespace ScreenSession {

SessionManager& Manager(SessionManager* given, const char* panel);
Session& Current(SessionManager* given, const char* panel);

}  // namespace ScreenSession
