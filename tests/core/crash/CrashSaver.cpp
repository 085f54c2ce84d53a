// SPDX-License-Identifier: GPL-3.0-or-later
// The child process of the crash-safety test: saves a growing game in a loop, for ever, until
// it is killed. It continues the game it finds in the data folder, so
// every run extends the file that the previous, killed run left behind.
//
// Usage: crash_saver <data folder> <key> [<step> <save number>]
// Writes "R" to standard output once its first save is on disk. With a step (opened, partly,
// written, synced) it stops at that step of its n-th save (1-based): it writes "S" and waits to
// be killed there.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/SessionManager.h"

namespace {

void Say(char c) {
    while (::write(STDOUT_FILENO, &c, 1) < 0) {
    }
}

// Save number g (counted over all runs) is the turn count of the one stage record, and holds
// g % 20 + 1 teams: team n (0-based) with id n+1 and six riders numbered 10n+1 .. 10n+6. The
// game grows by a team at each save and starts over small every 20 saves, which keeps every
// save quick. The test checks a loaded file against exactly this shape.
void NextGeneration(Session::Data& data) {
    Session::StageResults& stage = data.results.stageResults[0];
    stage.time += 1;
    const size_t teams = static_cast<size_t>(stage.time % 20 + 1);
    if (data.teams.size() >= teams) {
        data.teams.clear();
        data.riders.clear();
    }
    while (data.teams.size() < teams) {
        const int n = static_cast<int>(data.teams.size());
        const std::string id = std::to_string(n + 1);
        SharedList<Rider> riders;
        for (int r = 1; r <= 6; ++r)
            riders.push_back(Rider{id, "Rider " + id + "-" + std::to_string(r), n * 10 + r});
        data.teams.push_back(Team("Team " + id, SharedList<float>{0.86f, 0.18f, 0.18f, 1.0f}, riders, id));
        for (const Rider& rider : riders) data.riders.push_back(rider);
    }
}

bool ParseStep(const char* name, DataHandler::SaveStep& step) {
    using S = DataHandler::SaveStep;
    const struct {
        const char* name;
        S step;
    } steps[] = {{"opened", S::Opened}, {"partly", S::PartlyWritten}, {"written", S::Written}, {"synced", S::Synced}};
    for (const auto& s : steps)
        if (std::strcmp(name, s.name) == 0) {
            step = s.step;
            return true;
        }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) return 2;
    const std::string key = argv[2];
    DataHandler::SetDataFolder(argv[1]);
    Log::SetSink([](Log::Level, const std::string&) {});

    int saves = 0;
    if (argc == 5) {
        DataHandler::SaveStep stopStep{};
        if (!ParseStep(argv[3], stopStep)) return 2;
        const int stopSave = std::atoi(argv[4]);
        DataHandler::SetFaultHook([&saves, stopStep, stopSave](DataHandler::SaveStep step) {
            if (saves + 1 == stopSave && step == stopStep) {
                Say('S');
                for (;;) ::pause();
            }
        });
    }

    SessionManager manager;
    if (DataHandler::SaveExists(key)) {
        manager.LoadSession(key);
    } else {
        manager.CreateSession(key);
        auto chain = std::make_shared<StageChain>();
        chain->AddStage(Stage{"Valmora – Porto Celso", 101, 1, 225, 182, 0, 3});
        chain->AddStage(Stage{"Porto Celso – Lisandra", 102, 2, 245, 196, 1, 2});
        manager.session->data.stageChain = chain;
        Session::StageResults stage;
        stage.stageId = 101;
        manager.session->data.results.stageResults.push_back(stage);
    }
    for (;;) {
        NextGeneration(manager.session->data);
        if (!manager.SaveSession("")) return 3;
        if (++saves == 1) Say('R');
    }
}
