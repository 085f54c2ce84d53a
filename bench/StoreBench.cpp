// SPDX-License-Identifier: GPL-3.0-or-later
// Save and load of the finished standard race through DataHandler, against the least that
// moving the same bytes costs: the save against a plain fwrite of the very text it writes,
// prepared beforehand; the load against reading that file and running nlohmann's SAX parser
// over it with a handler that keeps nothing. The saves folder is memory-backed (/dev/shm)
// where there is one, so the figure is the store's own work; one more pair writes to the disk,
// where the store's flush to disk is most of the cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Bench.h"
#include "Race.h"
#include "core/DataHandler.h"
#include "core/Log.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;
// Saving and loading share this key, so the load figure reads back exactly what it saved.
const std::string KEY = "23-12-26_BE";

// A SAX handler that accepts every event and keeps nothing: what is left is the tokenizer.
struct AcceptAll {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(Json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

struct Fixture {
    Session::Data data;
    std::string text;  // what DataHandler::Save writes for `data`
    fs::path memory, disk;

    Fixture() {
        Log::SetSink([](Log::Level, const std::string&) {});
        std::unique_ptr<Session> session = NewSession(StandardRace());
        PlayRace(*session);
        data = session->data;
        text = StoreJson::Write(data);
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

// Built on the first call, so registering the benchmarks does not yet play a race.
Fixture& F() {
    static Fixture fixture;
    return fixture;
}

// The floor of a save: the prepared bytes in one fwrite, flushed to the disk when `sync`.
bool WriteFile(const fs::path& file, const std::string& text, bool sync) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (sync) written = std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0 && written;
    return std::fclose(out) == 0 && written;
}

std::string ReadFile(const fs::path& file) {
    std::string text;
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return text;
    char buffer[1 << 16];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    std::fclose(in);
    return text;
}

// The save file holds the bytes the floors move, or the figure and its floor differ in work.
bool SameBytesSaved(benchmark::State& state) {
    if (ReadFile(fs::path(DataHandler::FilePath(KEY))) == F().text) return true;
    state.SkipWithError("the save file is not the prepared text");
    return false;
}

}  // namespace

void RegisterStoreBenchmarks() {
    // Five rounds of a tenth of a second each: the median is steady at a millisecond or less
    // per iteration, and a round of the default half second would only make the run longer.
    auto reg = [](const char* name, auto fn) {
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.1);
    };
    reg("store/save/figure", [](benchmark::State& s) {
        DataHandler::SetDataFolder(F().memory.string());
        for (auto _ : s) DataHandler::Save(F().data, KEY);
        SameBytesSaved(s);
    });
    reg("store/save/floor", [](benchmark::State& s) {
        const fs::path file = F().memory / "floor.json";
        for (auto _ : s)
            if (!WriteFile(file, F().text, false)) {
                s.SkipWithError("cannot write the floor's file");
                break;
            }
    });
    reg("store/load/figure", [](benchmark::State& s) {
        DataHandler::SetDataFolder(F().memory.string());
        DataHandler::Save(F().data, KEY);
        if (!SameBytesSaved(s)) return;
        for (auto _ : s) {
            Session::Data data = DataHandler::Load<Session::Data>(KEY);
            benchmark::DoNotOptimize(&data);
        }
    });
    reg("store/load/floor", [](benchmark::State& s) {
        DataHandler::SetDataFolder(F().memory.string());
        DataHandler::Save(F().data, KEY);
        if (!SameBytesSaved(s)) return;
        const fs::path file = DataHandler::FilePath(KEY);
        for (auto _ : s) {
            const std::string text = ReadFile(file);
            AcceptAll sax;
            if (!Json::sax_parse(text, &sax)) {
                s.SkipWithError("the save does not parse");
                break;
            }
        }
    });
    reg("store/save_disk/figure", [](benchmark::State& s) {
        DataHandler::SetDataFolder(F().disk.string());
        for (auto _ : s) DataHandler::Save(F().data, KEY);
        SameBytesSaved(s);
    });
    reg("store/save_disk/floor", [](benchmark::State& s) {
        const fs::path file = F().disk / "floor.json";
        for (auto _ : s)
            if (!WriteFile(file, F().text, true)) {
                s.SkipWithError("cannot write the floor's file");
                break;
            }
    });

    BenchGroup group;
    group.title = "Save files of the finished race";
    group.filter = "^store/";
    group.rounds = 5;
    BenchRow save{"DataHandler.Save (memory folder) / fwrite", "store/save/figure", "store/save/floor"};
    save.id = "store/save";
    save.maxRatio = 1.5;
    BenchRow load{"DataHandler.Load (memory folder) / read + SAX", "store/load/figure", "store/load/floor"};
    load.id = "store/load";
    load.maxRatio = 1.3;
    group.rows = {
        save,
        load,
        {"DataHandler.Save on disk (flushed) / fwrite+fsync", "store/save_disk/figure", "store/save_disk/floor"},
    };
    AddGroup(group);
}
