// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ScreenSession.h"

#include <stdexcept>
#include <string>

#include "core/SessionManager.h"

namespace ScreenSession {

// Turns the borrowed pointers a panel holds into references, throwing std::logic_error when one is
// null. Current goes through Manager first, so a missing manager is reported before a missing
// session.
SessionManager& Manager(SessionManager* given, const char* panel) {
    if (!given) throw std::logic_error(std::string(panel) + " has no session manager");
    return *given;
}

Session& Current(SessionManager* given, const char* panel) {
    SessionManager& manager = Manager(given, panel);
    if (!manager.session) throw std::logic_error(std::string(panel) + " without a current session");
    return *manager.session;
}

}  // namespace ScreenSession
