// Any bytes as a save file, loaded the way the saved-games screen loads a game. Either the one
// clear load error, the current game kept; or a game that saves back to the same record and,
// resumed, plays on to the end of the race without any exception: every rider still in the
// stage finishes, every open bonus takes its riders, every stage still to come starts. Anything
// else (another exception, a crash, a leak, undefined behaviour) is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "PlayOut.h"
#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"

namespace fs = std::filesystem;

namespace {

const std::string KEY = "fuzz";
fs::path folder;
SessionManager* manager = nullptr;

void RemoveFolder() {
    std::error_code ec;
    fs::remove_all(folder, ec);
}

[[noreturn]] void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "finding: %s: %s\n", what, detail.c_str());
    std::abort();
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
    // A clean folder each time: the play-out writes the game's end-of-stage saves.
    std::error_code ec;
    fs::remove_all(folder / "saves", ec);
    fs::create_directories(folder / "saves");
    {
        std::ofstream out(folder / "saves" / (KEY + ".json"), std::ios::binary | std::ios::trunc);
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
