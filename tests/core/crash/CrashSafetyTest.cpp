// SPDX-License-Identifier: GPL-3.0-or-later
// A save interrupted at any moment must leave a whole game on disk: the previous one or the
// new one, never a truncated or missing file. A child process (crash_saver) saves a growing
// game in a loop and is killed with SIGKILL, at random moments and at each step of a save;
// after each kill the file is loaded and checked field by field.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "core/DataHandler.h"
#include "core/Log.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string KEY = "22-12-26_CS";

class Child {
public:
    explicit Child(const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, args[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        m_out = fds[0];
    }
    ~Child() {
        if (m_pid > 0) Kill();
        if (m_out >= 0) ::close(m_out);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return m_pid > 0; }

    // The next byte the child writes; 0 when it exits or stays silent for too long.
    char Next() {
        pollfd p{m_out, POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0) return 0;
        char c = 0;
        return ::read(m_out, &c, 1) == 1 ? c : 0;
    }

    // Kills the child and returns its wait status.
    int Kill() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return status;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

std::string Describe(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

// Loads the save and checks it is the shape crash_saver writes at its g-th save (see there);
// returns g, or -1 (with the failure recorded) when the file is missing, truncated or not whole.
int Generation(const std::string& when) {
    Session::Data data;
    try {
        data = DataHandler::Load<Session::Data>(KEY);
    } catch (const std::exception& e) {
        ADD_FAILURE() << when << ": the save does not load: " << e.what();
        return -1;
    }
    const int g = data.results.stageResults.size() == 1 ? data.results.stageResults[0].time : -1;
    const size_t n = data.teams.size();
    bool whole = data.key == KEY && g > 0 && n == static_cast<size_t>(g % 20 + 1) &&
                 data.riders.size() == 6 * n && data.stageChain && data.stageChain->stages.size() == 2;
    for (size_t t = 0; whole && t < n; ++t) {
        const Team& team = data.teams[t];
        whole = team.teamId == std::to_string(t + 1) && team.riders.size() == 6 && team.color.size() == 4;
        for (size_t r = 0; whole && r < 6; ++r)
            whole = team.riders[r] == data.riders[6 * t + r] &&
                    team.riders[r].number == static_cast<int>(10 * t + r + 1) && team.riders[r].teamId == team.teamId;
    }
    if (!whole) {
        ADD_FAILURE() << when << ": the save loads but is not a whole game (save " << g << ", " << n << " teams, "
                      << data.riders.size() << " riders)";
        return -1;
    }
    return g;
}

// PELORAMA_CRASH_SEED when set to a number, else a fresh one.
std::uint32_t Seed() {
    if (const char* given = std::getenv("PELORAMA_CRASH_SEED")) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(given, &end, 10);
        if (*given != '\0' && *end == '\0' && value <= UINT32_MAX) return static_cast<std::uint32_t>(value);
        ADD_FAILURE() << "PELORAMA_CRASH_SEED=\"" << given << "\" is not a seed (a whole number below 2^32)";
    }
    return std::random_device{}();
}

}  // namespace

TEST(CrashSafety, KilledSavesLeaveTheLastWholeGame) {
    TempDir dir;
    DataHandler::SetDataFolder(dir.Str());
    struct QuietLog {
        Log::Sink previous = Log::SetSink([](Log::Level, const std::string&) {});
        ~QuietLog() { Log::SetSink(previous); }
    } quiet;
    // A new seed each run, printed so that a failure can be run again with the same one:
    // PELORAMA_CRASH_SEED=N.
    const std::uint32_t seed = Seed();
    std::printf("CrashSafety seed: %u (PELORAMA_CRASH_SEED=%u runs it again)\n", seed, seed);
    std::fflush(stdout);
    SCOPED_TRACE("PELORAMA_CRASH_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    const std::vector<std::string> run = {CRASH_SAVER, dir.Str(), KEY};

    // Kills at random moments of the saving loop, after at least one save of the run is on
    // disk: the file holds that save or a later one.
    const int randomKills = 100;
    // Kills frozen at one step of one save: before the new file replaces the old one, so the
    // file must be exactly the game of the save before.
    const char* steps[] = {"opened", "partly", "written", "synced"};
    const int killsPerStep = 12;

    int generation = 0;
    int kills = 0;
    auto killAtRandom = [&](int round) {
        Child child(run);
        ASSERT_TRUE(child.Started());
        ASSERT_EQ(child.Next(), 'R') << "round " << round << ": the saver did not save";
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        const int status = child.Kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << Describe(status);
        ++kills;
        const int now = Generation("after random kill " + std::to_string(round));
        ASSERT_GT(now, generation) << "round " << round << ": an older game than the last one saved";
        generation = now;
    };

    killAtRandom(0);
    if (HasFatalFailure()) return;
    for (int round = 1; round <= randomKills + 4 * killsPerStep; ++round) {
        if (round % 3 != 0 || round > 3 * 4 * killsPerStep) {
            killAtRandom(round);
            if (HasFatalFailure()) break;
            continue;
        }
        const char* step = steps[(round / 3) % 4];
        const int save = std::uniform_int_distribution<int>(1, 2)(rng);
        Child child({CRASH_SAVER, dir.Str(), KEY, step, std::to_string(save)});
        ASSERT_TRUE(child.Started());
        ASSERT_EQ(child.Next(), save == 1 ? 'S' : 'R') << "round " << round;
        if (save > 1) {
            ASSERT_EQ(child.Next(), 'S') << "round " << round;
        }
        const int status = child.Kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << Describe(status);
        ++kills;
        const int now = Generation("after a kill at step \"" + std::string(step) + "\" of save " + std::to_string(save));
        ASSERT_EQ(now, generation + save - 1) << "a kill at \"" << step << "\" did not leave the previous game";
        generation = now;
    }
    EXPECT_GE(kills, randomKills + 4 * killsPerStep);

    // Whatever the kills left behind, the game is the one save file the saved games list shows.
    std::vector<std::string> saves;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "saves"))
        if (entry.path().extension() == ".json") saves.push_back(entry.path().filename().string());
    EXPECT_EQ(saves, std::vector<std::string>{KEY + ".json"});
}
