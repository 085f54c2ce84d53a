// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ScreenContext.h"

#include "core/Log.h"
#include "screens/NotificationHandler.h"

// Delivers each message on exactly one path, chosen by whether the overlay pointer is set.
void ScreenContext::Tell(const std::string& message) const {
    if (overlay)
        overlay->DisplayNotification(message);
    else
        Log::Info(message);
}
