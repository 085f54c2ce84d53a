// SPDX-License-Identifier: GPL-3.0-or-later
// Save and load of the finished largest race through DataHandler, against a bare nlohmann dump
// and parse of the very same JSON text. The saves folder is memory-backed (/dev/shm) where
// there is one, so the figure is the store's own work; one more pair writes to the disk, where
// the store's flush to disk is most of the cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Bench.h"
#include "Race.h"
#include "core/DataHandler.h"
#include "core/Log.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;
const std::string KEY = "23-12-26_BE";

struct Fixture {
    Session::Data data;
    std::string text;
    Json tree;
    fs::path memory, disk;

    Fixture() {
        Log::SetSink([](Log::Level, const std::string&) {});
        std::unique_ptr<Session> session = NewSession(LargestBuiltInRace(1));
        PlayRace(*session);
        data = session->data;
        text = StoreJson::Write(data);
        tree = Json::parse(text);
        const std::string folder = "pelorama-bench-" + std::to_string(::getpid());
        memory = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) / folder;
        disk = fs::temp_directory_path() / (folder + "-disk");
        fs::create_directories(memory / "saves");
        fs::create_directories(disk / "saves");
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(memory, ec);
        fs::remove_all(disk, ec);
    }
};

Fixture& F() {
    static Fixture fixture;
    return fixture;
}

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace

void RegisterStoreBenchmarks() {
    auto reg = [](const char* name, auto fn) {
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond)->UseRealTime();
    };
    reg("store/save/figure", [](benchmark::State& s) {
        DataHandler::SetDataFolder(F().memory.string());
        for (auto _ : s) DataHandler::Save(F().data, KEY);
    });
    reg("store/save/floor", [](benchmark::State& s) {
        for (auto _ : s) {
            std::string text = F().tree.dump();
            benchmark::DoNotOptimize(text.data());
        }
    });
    reg("store/load/figure", [](benchmark::State& s) {
        DataHandler::SetDataFolder(F().memory.string());
        DataHandler::Save(F().data, KEY);
        for (auto _ : s) {
            Session::Data data = DataHandler::Load<Session::Data>(KEY);
            benchmark::DoNotOptimize(&data);
        }
    });
    reg("store/load/floor", [](benchmark::State& s) {
        for (auto _ : s) {
            Json tree = Json::parse(F().text);
            benchmark::DoNotOptimize(&tree);
        }
    });
    reg("store/save_disk/figure", [](benchmark::State& s) {
        DataHandler::SetDataFolder(F().disk.string());
        for (auto _ : s) DataHandler::Save(F().data, KEY);
    });
    reg("store/save_disk/floor", [](benchmark::State& s) {
        const fs::path file = F().disk / "floor.json";
        for (auto _ : s) WriteFile(file, F().tree.dump());
    });

    BenchGroup group;
    group.title = "Save files of the finished race";
    group.filter = "^store/";
    group.rounds = 5;
    BenchRow save{"DataHandler.Save (memory folder) / dump", "store/save/figure", "store/save/floor"};
    save.id = "store/save";
    save.maxRatio = 1.5;
    BenchRow load{"DataHandler.Load (memory folder) / parse", "store/load/figure", "store/load/floor"};
    load.id = "store/load";
    load.maxRatio = 1.3;
    group.rows = {
        save,
        load,
        {"DataHandler.Save on disk (flushed) / dump+write", "store/save_disk/figure", "store/save_disk/floor"},
    };
    AddGroup(group);
}
