// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Guard.h"

#include "core/Log.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <functional>
#include <ios>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <typeinfo>
#include <variant>

namespace Guard {

namespace {

// Runs callbacks behind a catch and splits each failure into two texts. The raw error text goes to
// the log, while PlayerReason picks wording fit for a player. Fail joins the latter to the
// caller's Tell and hands it to the notifier, a single process-wide function that SetNotifier
// replaces.
Notifier& Installed() {
    static Notifier notifier;
    return notifier;
}

// The standard library's own texts name the function that threw: "map::at",
// "vector::_M_range_check: __n ...", "basic_string::substr: ...", "stoi".
bool LibraryText(const std::string& text) {
    if (text.rfind("std::", 0) == 0 || text.rfind("[json.exception", 0) == 0) return true;
    static const char* const CONVERSIONS[] = {"stoi", "stol", "stoll", "stoul", "stoull", "stof", "stod", "stold"};
    for (const char* name : CONVERSIONS)
        if (text == name) return true;
    // Measures the leading identifier and asks whether "::" follows it. "map::at" stops at 3 and
    // matches; "rider 12 is placed twice" stops at the space, at 5, and does not.
    std::size_t i = 0;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
    return i > 0 && text.compare(i, 2, "::") == 0;
}

void Fail(const char* where, const std::optional<Tell>& tell, const std::string& what, const std::string& told) {
    if (!tell) {
        Log::Error(std::string("Unhandled error in ") + where + ": " + what);
        return;
    }
    Log::Error(tell->log + what);
    if (Installed()) Installed()(tell->player + told);
}

}  // namespace

void SetNotifier(Notifier notifier) { Installed() = std::move(notifier); }

std::string PlayerReason(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "the device ran out of memory";
    // Must come before the general what() below, since a file system error's what() also names the
    // operation and may carry paths.
    if (const auto* fileError = dynamic_cast<const std::filesystem::filesystem_error*>(&error))
        return fileError->code().message();
    // Thrown by the libraries alone, never with the app's words.
    if (dynamic_cast<const nlohmann::json::exception*>(&error) || dynamic_cast<const std::bad_cast*>(&error) ||
        dynamic_cast<const std::bad_function_call*>(&error) || dynamic_cast<const std::bad_optional_access*>(&error) ||
        dynamic_cast<const std::bad_variant_access*>(&error) || dynamic_cast<const std::bad_weak_ptr*>(&error) ||
        dynamic_cast<const std::ios_base::failure*>(&error))
        return INTERNAL_ERROR_TEXT;
    const std::string text = error.what();
    if (text.empty() || LibraryText(text)) return INTERNAL_ERROR_TEXT;
    return text;
}

bool Run(const char* where, const std::function<void()>& fn, std::optional<Tell> tell) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Fail(where, tell, e.what(), PlayerReason(e));
    } catch (...) {
        // Something thrown that is not a std::exception carries no what(), so both texts are fixed
        // ones.
        Fail(where, tell, "unknown exception", INTERNAL_ERROR_TEXT);
    }
    return false;
}

}  // namespace Guard
