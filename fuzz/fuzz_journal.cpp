// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the recovery file, read the way start-up reads it. Either no race to offer, with
// the reason; or a race that, resumed, keeps a recovery file of its own that reads back to the
// same place, saves a game that loads back, and plays on to the end of the race without any
// exception: every rider still in the stage finishes, every open bonus takes its riders, every
// stage still to come starts.
// Anything else (another exception, a crash, a leak, undefined behaviour) is a finding.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzFolder.h"
#include "PlayOut.h"
#include "core/RaceActions.h"
#include "core/RecoveryJournal.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"

namespace {

SessionManager* manager = nullptr;
using fuzz::Finding;

std::string Place(const GameCheck::Summary& s) {
    return s.key + " " + std::to_string(s.stage) + "/" + std::to_string(s.stages) + " " + std::to_string(s.turn);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseDataFolder("pelorama-fuzz-journal-");
    manager = new SessionManager();
    manager->SetRecoveryFile((fuzz::Folder() / "resumed.jsonl").string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::EmptySaves();
    const std::string file = (fuzz::Folder() / "recovery.jsonl").string();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    RecoveryJournal::Reading reading;
    try {
        reading = RecoveryJournal(file).Inspect();
    } catch (const std::exception& e) {
        Finding("reading the recovery file threw", e.what());
    }
    bool accepted = false;
    const std::string verdict = RecoveryJournal::Verdict(reading, accepted);
    if (accepted != reading.resume.has_value()) Finding("the verdict and the offer disagree", verdict);
    if (!reading.present || !reading.regular) Finding("a regular file read as absent or special", verdict);
    if (!accepted) {
        if (verdict.empty()) Finding("a refusal without its reason", "");
        return 0;
    }
    if (reading.summary.stage < 1 || reading.summary.stage > reading.summary.stages)
        Finding("a race offered outside its stages", verdict);

    RaceLog::Played played = std::move(*reading.resume);
    const bool closed = played.closed;
    try {
        manager->Resume(std::move(played));
    } catch (const std::exception& e) {
        Finding("an offered race cannot be resumed", e.what());
    }
    // What the app writes for the resumed race, it reads back whole, at the same place.
    const RecoveryJournal::Reading again = RecoveryJournal(manager->Recovery()->File()).Inspect();
    if (!again.Whole() || !again.resume || Place(again.summary) != Place(reading.summary))
        Finding("the resumed race's own recovery file does not read back", verdict + " / " + again.problem);

    // Saved where it stands, it loads back through the saved-game check: no offered race
    // writes a save the app then refuses.
    if (!closed) {
        try {
            GameCheck::ReadGame(StoreJson::Write(manager->session->data), manager->session->data.key);
        } catch (const std::exception& e) {
            Finding("a resumed race saves a game the check refuses", e.what());
        }
    }

    try {
        // As the end-of-stage screen goes on from a race whose last entry completed a stage.
        if (closed) {
            if (!RaceActions::HasNextStage(*manager->session)) return 0;
            RaceActions::StartNextStage(*manager->session);
        }
        PlayOut(*manager);
    } catch (const std::exception& e) {
        Finding("an offered race cannot be played to the end", e.what());
    }
    return 0;
}
