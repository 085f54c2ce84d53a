// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of the app window with a whole race's results shown, every table filled to its
// last row, each size in a process of its own (this program run again with --memory-probe),
// against a bare window with the app's style sheet (bare_window --rss) started in the same run.
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "Bench.h"
#include "Frames.h"
#include "Race.h"
#include "Rss.h"
#include "app/AppWindow.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "screens/ResultsFolded.h"
#include "screens/TimerScene.h"
#include "ui/FrameLoop.h"
#include "ui/Theme.h"
#include "widgets/UIResultsTab.h"

namespace fs = std::filesystem;

namespace {

// Until what the screen put off to later frames (the tables' batches) has run out, at most 20 s.
int settles = 0;
void SettleFully(AppWindow&) {
    ++settles;
    Settle(20000);
    EndOfFrame();
}

double Mb(long kb) { return static_cast<double>(kb) / 1024; }

// Runs a command and reads "name=value" from its output; -1 when it is not there or the
// command failed.
double ReadFigure(const std::string& command, const std::string& name) {
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return -1;
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    if (::pclose(out) != 0) return -1;
    const size_t at = text.find(name + "=");
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + name.size() + 1);
}

std::string Self() { return fs::read_symlink("/proc/self/exe").string(); }

}  // namespace

void MemoryProbe(int teams) {
    Log::SetSink([](Log::Level, const std::string&) {});
    Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    const fs::path folder = fs::temp_directory_path() / ("pelorama-bench-memory-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    auto* window = new AppWindow(AppWindow::Options{folder.string(), false});
    window->resize(AppWindow::DEFAULT_SIZE);
    window->show();
    for (Scene* scene : window->sceneList().scenes) scene->hide();
    auto* timer = static_cast<TimerScene*>(window->sceneList().scenes.at(4));
    QElapsedTimer work;  // what grows with the field: the race and its tables, not the settling
    work.start();
    {
        // The race after its last stage; the setup it was made from goes before measuring.
        std::shared_ptr<Session> session = NewSession(BuiltInField(teams, 8));
        PlayRace(*session);
        window->sessionManager().session = std::move(session);
    }
    timer->BringToFront();
    timer->ClosePanels();
    timer->Init();
    SettleFully(*window);
    const long before = ResidentKb();

    // Every table: the four tabs, on the stage and on the general classification.
    timer->resultsBtn->click();
    SettleFully(*window);
    for (bool overall : {false, true}) {
        timer->results->Switch(overall);
        for (UIResultsTab* tab : timer->results->tabs) {
            tab->button->click();
            SettleFully(*window);
        }
    }
    const long shown = ResidentKb();

    timer->results->closeBtn->click();
    SettleFully(*window);
    const long after = ResidentKb();

    std::printf("before_kb=%ld results_kb=%ld after_kb=%ld work_s=%.3f\n", before, shown, after,
                std::max(0.0, static_cast<double>(work.elapsed()) / 1000 - SETTLE_QUIET_MS / 1000.0 * settles));
    std::fflush(stdout);
    std::error_code ec;
    fs::remove_all(folder, ec);
    // Tearing down tens of thousands of widgets measures nothing.
    ::_exit(before > 0 && shown > 0 && after > 0 ? 0 : 1);
}

std::vector<MemoryFigure> MeasureMemory(std::map<std::string, std::string>& skipped) {
    std::vector<MemoryFigure> figures;
    const fs::path png = fs::temp_directory_path() / ("pelorama-bench-bare-" + std::to_string(::getpid()) + ".png");
    const double bareKb = ReadFigure(std::string(BARE_WINDOW) + " " + png.string() + " --rss 2>/dev/null", "rss_kb");
    std::error_code ec;
    fs::remove(png, ec);

    const auto probe = [](int teams, double& seconds) {
        const auto start = std::chrono::steady_clock::now();
        const std::string command = Self() + " --memory-probe " + std::to_string(teams) + " 2>/dev/null";
        FILE* out = ::popen(command.c_str(), "r");
        std::string text;
        if (out) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
            if (::pclose(out) != 0) text.clear();
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto figure = [&text](const std::string& name) {
            const size_t at = text.find(name + "=");
            return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + name.size() + 1);
        };
        return std::array<double, 4>{figure("before_kb"), figure("results_kb"), figure("after_kb"), figure("work_s")};
    };

    double seconds160 = 0;
    const auto field = probe(20, seconds160);
    std::fprintf(stderr, "  memory, 160 riders: %.0f MB shown, %.0f MB after closing (%.1f s)\n", field[1] / 1024,
                 field[2] / 1024, seconds160);
    if (field[1] > 0 && bareKb > 0) figures.push_back({"mem/results", Mb(field[1]), Mb(bareKb), 2, 0});
    if (field[2] > 0 && field[0] > 0) figures.push_back({"mem/after-close", Mb(field[2]), Mb(field[0]), 1.1, 0});

    // 5000 riders: 625 teams of 8. Estimated from the 160-rider probe, its part that grows with
    // the field taken as growing linearly.
    const double estimate = seconds160 + std::max(0.0, field[3]) * (5000.0 / 160 - 1);
    const std::string title = "Memory with 5000 riders";
    if (estimate > BenchBudget()) {
        char text[200];
        std::snprintf(text, sizeof text, "estimated %.0f s from the 160-rider probe, over the %.0f s budget "
                      "(PELORAMA_BENCH_BUDGET)", estimate, BenchBudget());
        skipped[title] = text;
    } else {
        double seconds = 0;
        const auto large = probe(625, seconds);
        std::fprintf(stderr, "  memory, 5000 riders: %.0f MB shown (%.1f s)\n", large[1] / 1024, seconds);
        if (large[1] > 0) figures.push_back({"mem/results-5000", Mb(large[1]), 0, 0, 300});
        else skipped[title] = "the probe failed";
    }
    if (bareKb <= 0 || field[1] <= 0) skipped["Memory with 160 riders"] = "the probe or the bare window failed";
    return figures;
}
