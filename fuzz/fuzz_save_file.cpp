// Any bytes as a save file: loading ends in a game that saves back to the same record and
// survives what resuming does with it, or in the one clear load error with the current game
// kept. Anything else (another exception from the load, a crash, a leak, undefined behaviour)
// is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/SessionManager.h"

namespace fs = std::filesystem;

namespace {

const std::string KEY = "fuzz";
fs::path folder;
SessionManager* manager = nullptr;

void RemoveFolder() {
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Memory-backed when there is one: every input goes through a real file.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    folder = base / ("pelorama-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(folder / "saves");
    std::atexit(RemoveFolder);
    DataHandler::SetDataFolder(folder.string());
    Log::SetSink([](Log::Level, const std::string&) {});
    manager = new SessionManager();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    {
        std::ofstream out(folder / "saves" / (KEY + ".json"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    manager->CreateSession("current");
    const auto current = manager->session;
    try {
        manager->LoadSession(KEY);
    } catch (const StoreError& e) {
        const std::string message = e.what();
        if (message.rfind("Cannot load \"fuzz.json\": ", 0) != 0) std::abort();
        if (manager->session != current) std::abort();
        return 0;
    }
    if (manager->session == current) std::abort();

    // What the timer screen does with a loaded game before anything else.
    Session& session = *manager->session;
    session.BuildDictionaries();
    session.OnLoadSession();

    const std::string once = StoreJson::Write(session.data);
    const std::string twice = StoreJson::Write(StoreJson::Read<Session::Data>(once));
    if (once != twice) std::abort();

    // The rest of resuming: the saved games screen checks the game's cross-references and
    // takes back any exception from here on (the player is told the file cannot be loaded), so
    // exceptions are fine; undefined behaviour, a crash or a leak are not.
    try {
        session.GetTurn();
        session.GetTime();
        if (session.data.saveOnStageFinished) session.StageFinished();
    } catch (const std::exception&) {
    }
    return 0;
}
