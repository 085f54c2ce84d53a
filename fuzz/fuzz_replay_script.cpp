// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a race script for pelorama-replay. The script is refused with its error, or
// played; a game it played to a point the save check accepts then plays on to the end of the
// race. Anything else (another exception, a crash, a leak, undefined behaviour) is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "PlayOut.h"
#include "ReplayScript.h"
#include "core/GameCheck.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"

using fuzz::Finding;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseDataFolder("pelorama-fuzz-replay-");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::EmptySaves();
    ReplayScript script;
    try {
        script = ReplayScript::Parse(std::string_view(reinterpret_cast<const char*>(bytes), size));
    } catch (const StoreJson::FormatError&) {
        return 0;
    } catch (const std::exception& e) {
        Finding("the script reader threw something else than its error", e.what());
    }
    SessionManager manager;
    try {
        PlayScript(script, manager);
    } catch (const ReplayError&) {
        return 0;
    } catch (const SaveFailed& e) {
        Finding("a save failed in a folder that takes every file", e.what());
    } catch (const std::exception& e) {
        Finding("playing threw something else than its refusal", e.what());
    }
    // Where the script left the race, as a save: when the app would resume it, it plays on.
    Session::Data data;
    try {
        data = GameCheck::ReadGame(StoreJson::Write(manager.session->data), manager.session->data.key);
    } catch (const StoreJson::FormatError&) {
        return 0;
    }
    manager.session = std::make_shared<Session>();
    manager.session->data = data;
    try {
        PlayOut(manager);
    } catch (const std::exception& e) {
        Finding("a played script's game cannot be played to the end", e.what());
    }
    return 0;
}
