#include "ui/Guard.h"

#include "core/Log.h"

#include <exception>

namespace Guard {

bool Run(const char* where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled error in ") + where + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Unhandled error in ") + where + ": unknown exception");
    }
    return false;
}

}  // namespace Guard
