/*
 * Runs a callable and turns an exception into a log entry and a false result, with an optional
 * message to one process-wide notifier.
 */
#include "ui/Guard.h"

#include "core/Log.h"

#include <exception>

namespace Guard {

namespace {

Notifier& Installed() {
    // Created on first use, so it exists whenever `SetNotifier` is called.
    static Notifier notifier;
    return notifier;
}

void Fail(const char* where, const std::optional<Tell>& tell, const std::string& what) {
    if (!tell) {
        Log::Error(std::string("Unhandled error in ") + where + ": " + what);
        return;
    }
    // Logged first, so the record does not depend on the notifier.
    Log::Error(tell->log + what);
    if (Installed()) Installed()(tell->player + what);
}

}  // namespace

void SetNotifier(Notifier notifier) { Installed() = std::move(notifier); }

bool Run(const char* where, const std::function<void()>& fn, std::optional<Tell> tell) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Fail(where, tell, e.what());
    } catch (...) {
        Fail(where, tell, "unknown exception");
    }
    return false;
}

}  // namespace Guard
