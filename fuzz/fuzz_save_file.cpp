// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a save file, loaded the way the saved-games screen loads a game. Either the one
// clear load error, the current game kept; or a game that saves back to the same record and,
// resumed, plays on to the end of the race without any exception: every rider still in the
// stage finishes, every open bonus takes its riders, every stage still to come starts. Anything
// else (another exception, a crash, a leak, undefined behaviour) is a finding.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzFolder.h"
#include "PlayOut.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"

namespace {

const std::string KEY = "fuzz";
SessionManager* manager = nullptr;
using fuzz::Finding;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseDataFolder("pelorama-fuzz-");
    manager = new SessionManager();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::EmptySaves();
    {
        std::ofstream out(fuzz::Folder() / "saves" / (KEY + ".json"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    manager->CreateSession("current");
    const auto current = manager->session;
    try {
        manager->LoadGame(KEY);
    } catch (const StoreError& e) {
        const std::string message = e.what();
        if (message.rfind("Cannot load \"fuzz.json\": ", 0) != 0) Finding("load error without the file's name", message);
        if (manager->session != current) Finding("a refused load replaced the game", message);
        return 0;
    } catch (const std::exception& e) {
        Finding("the load threw something else than its error", e.what());
    }
    if (manager->session == current) Finding("an accepted load kept the old game", "");

    const std::string once = StoreJson::Write(manager->session->data);
    const std::string twice = StoreJson::Write(StoreJson::Read<Session::Data>(once));
    if (once != twice) Finding("the game does not save back to the same record", once);

    try {
        PlayOut(*manager);
    } catch (const std::exception& e) {
        Finding("an accepted game cannot be played to the end", e.what());
    }
    return 0;
}
