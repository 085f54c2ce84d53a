// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "screens/NotificationHandler.h"
#include "ui/Guard.h"

// As the app does it: for the life of this object, a failure the player must know about
// reaches `overlay` from the guard.
class TellThrough {
public:
    explicit TellThrough(NotificationHandler& overlay) {
        Guard::SetNotifier([&overlay](const std::string& message) { overlay.DisplayNotification(message); });
    }
    ~TellThrough() { Guard::SetNotifier(nullptr); }
    TellThrough(const TellThrough&) = delete;
    TellThrough& operator=(const TellThrough&) = delete;
};
