// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "SmallGame.h"
#include "TwoTeams.h"
#include "core/RaceEntry.h"
#include "core/RecoveryJournal.h"

// Recovery files as a kill leaves them, and crafted: damaged, hostile or special files at the
// journal's path. One table, read by the check command's test and the start-up's test, so that
// the two judge the same files the same way.
namespace CraftedJournals {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

inline const std::string KEY = "02-01-27_JR";

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

inline std::string Written(const Session::Data& data) {
    const fs::path file = fs::temp_directory_path() / ("pelorama-journal-" + std::to_string(::getpid()) + ".jsonl");
    RecoveryJournal(file.string()).Rewrite(data);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    fs::remove(file);
    return text.str();
}

// A race entered from its start: two teams of three, two stages; three turns, a sprint and a
// finish group of stage 1. It would resume at stage 1 of 2, turn 4.
inline std::string FromStart() {
    Session s;
    s.data.key = KEY;
    AddTwoTeams(s, 3);
    auto chain = std::make_shared<StageChain>();
    chain->AddStage(Stage{"Lisandra", 4, 1, 215, 164, 1, 1});
    chain->AddStage(Stage{"Belvento", 5, 2, 205, 158, 0, 2});
    s.data.stageChain = chain;
    s.data.entries = SharedList<RaceEntry>{RaceEntry::Turn(), RaceEntry::Turn(),
                                           RaceEntry::Bonus(BonusType::S, 0, {"1"}), RaceEntry::Finish(10, {"1", "2"}),
                                           RaceEntry::Turn()};
    return Written(s.data);
}

// A race loaded mid-way (SmallGame: stage 2 of 3 at turn 3, riders 1 and 11 across the line),
// two turns and a group entered since. It would resume at stage 2 of 3, turn 6.
inline std::string Loaded() {
    SessionManager manager;
    StartSmallGame(manager, KEY);
    Session::Data data = manager.session->data;
    data.entries = SharedList<RaceEntry>();
    const std::string record = StoreJson::Write(data);
    data.entriesBase = std::make_shared<EntryBase>(EntryBase{record, false});
    data.entries = SharedList<RaceEntry>{RaceEntry::Turn(), RaceEntry::Turn(), RaceEntry::Finish(30, {"2", "12"})};
    return Written(data);
}

// `text` with its first line's base changed by `change`.
inline std::string WithBase(const std::string& text, const std::function<void(Json& base)>& change) {
    std::vector<std::string> lines = Lines(text);
    Json head = Json::parse(lines.at(0));
    change(head["base"]);
    lines[0] = head.dump();
    return Joined(lines);
}

inline std::string Line(const RaceEntry& entry) { return StoreJson::ToJson(entry).dump(); }
inline std::string EntryLine(const RaceEntry& entry) { return Json{{"entry", StoreJson::ToJson(entry)}}.dump(); }

// What is put at the path.
enum class Kind { Text, Fifo, LinkToZero, Sparse };

struct Case {
    const char* rule;
    std::function<std::string()> text;  // Kind::Text
    Kind kind = Kind::Text;
    bool ok = false;          // check says ok and the app offers the race
    std::string verdict;      // the whole ok text, or a part of the refusal's reason
    bool whole = true;        // read whole: left where it is
};

inline std::vector<Case> Cases() {
    auto fromStart = [] { return FromStart(); };
    auto turnsOf = [](int32_t n) { return RaceEntry::Turns(n); };
    return {
        {"a race entered from its start", fromStart, Kind::Text, true,
         "would resume " + KEY + ", stage 1 of 2, turn 4"},
        {"a race loaded mid-way", [] { return Loaded(); }, Kind::Text, true,
         "would resume " + KEY + ", stage 2 of 3, turn 6"},
        {"a race kept by a save since", [] { return FromStart() + R"({"saved":")" + KEY + "\"}\n"; }, Kind::Text,
         false, "nothing to resume"},
        {"a race without an entry", [] { return Lines(FromStart()).at(0) + "\n"; }, Kind::Text, false,
         "nothing to resume"},
        {"a torn last line is no damage", [] { return FromStart() + R"({"entry":{"do":"tu)"; }, Kind::Text, true,
         "would resume " + KEY + ", stage 1 of 2, turn 4"},

        // The base goes through the saved-game check.
        {"a loaded base with a bonus out of its place",
         [] { return WithBase(Loaded(), [](Json& b) { b["results"]["stageResults"][1]["mountainResultsList"][1]["bonusId"] = 5; }); },
         Kind::Text, false, "bonusId 5", false},
        {"a loaded base with a rider placed twice",
         [] {
             return WithBase(Loaded(), [](Json& b) {
                 auto& list = b["results"]["stageResults"][1]["riderResultsList"];
                 list.push_back(list[0]);
             });
         },
         Kind::Text, false, "is there twice", false},
        {"a set-up whose rider names a team not in the game",
         [] { return WithBase(FromStart(), [](Json& b) { b["riders"][0]["teamId"] = "9"; }); }, Kind::Text, false,
         "not in the game", false},
        {"a set-up with no riders",
         [] {
             return Lines(WithBase(FromStart(), [](Json& b) {
                        b["riders"] = Json::array();
                        for (auto& t : b["teams"]) t["riders"] = Json::array();
                    })).at(0) + "\n";
         },
         Kind::Text, false, "no rider is left", false},
        {"a key that is a path", [] { return WithBase(FromStart(), [](Json& b) { b["key"] = "../.."; }); }, Kind::Text,
         false, "cannot be the name of a saved game", false},
        {"a key that is the teams list", [] { return WithBase(FromStart(), [](Json& b) { b["key"] = "teams_data"; }); },
         Kind::Text, false, "cannot be the name of a saved game", false},
        {"an empty key", [] { return WithBase(FromStart(), [](Json& b) { b["key"] = ""; }); }, Kind::Text, false,
         "cannot be the name of a saved game", false},

        // Counts are held to the game's limits, the file and its lines to a bounded size.
        {"a set-up of 2^31-1 sprints",
         [] { return WithBase(FromStart(), [](Json& b) { b["stageChain"]["stages"][1]["sprintBonuses"] = 2147483647; }); },
         Kind::Text, false, "number of sprint bonuses", false},
        {"a loaded base whose stage to race starts at minute 2147483000",
         [] { return WithBase(Loaded(), [](Json& b) { b["stageChain"]["stageRun"][0]["minutes"] = 2147483000; }); },
         Kind::Text, false, "differs from its record", false},
        {"a loaded base whose last stage to race has 2^31-1 mountains",
         [] {
             return WithBase(Loaded(), [](Json& b) {
                 auto& run = b["stageChain"]["stageRun"];
                 run[run.size() - 1]["mountainBonuses"] = 2147483647;
             });
         },
         Kind::Text, false, "differs from its record", false},
        {"a file of 65 MB", nullptr, Kind::Sparse, false, "larger than 64 MB", false},
        {"a link to an endless device", nullptr, Kind::LinkToZero, false, "not a regular file", false},
        {"an entry line of 2 MB after good entries",
         [] { return FromStart() + R"({"entry":{"do":"turns","count":1,"pad":")" + std::string(2 << 20, 'x') + "\"}}\n"; },
         Kind::Text, true, "would resume " + KEY + ", stage 1 of 2, turn 4", false},

        // Numbers that do not fit are refused, not converted.
        {"two runs of 2^31-1 turns after good entries",
         [=] { return FromStart() + EntryLine(turnsOf(2147483647)) + "\n" + EntryLine(turnsOf(2147483647)) + "\n"; },
         Kind::Text, true, "would resume " + KEY + ", stage 1 of 2, turn 4", false},
        {"a version of 1e40", [] { return "{\"recovery\":1e40}\n"; }, Kind::Text, false, "expected an integer", false},

        // A FIFO is never opened: start-up does not wait for a writer.
        {"a FIFO", nullptr, Kind::Fifo, false, "not a regular file", false},

        // Damage part-way: the race up to the last good entry, the file kept as it is.
        {"a damaged line in the middle",
         [] {
             std::vector<std::string> lines = Lines(FromStart());
             lines.at(3) = "{\"entry\":{\"do\":\"bon";
             return Joined(lines);
         },
         Kind::Text, true, "would resume " + KEY + ", stage 1 of 2, turn 3", false},
        {"an entry that conflicts with those before it",
         [] {
             std::vector<std::string> lines = Lines(FromStart());
             lines.insert(lines.begin() + 5, EntryLine(RaceEntry::Finish(12, {"2"})));
             return Joined(lines);
         },
         Kind::Text, true, "would resume " + KEY + ", stage 1 of 2, turn 3", false},
        {"a take-back with no entry before it",
         [] { return Lines(FromStart()).at(0) + "\n{\"takenBack\":true}\n" + Lines(FromStart()).at(1) + "\n"; },
         Kind::Text, false, "takes back an entry that is not there", false},
        {"a line of another kind", [] { return FromStart() + "[1,2,3]\n"; }, Kind::Text, true,
         "would resume " + KEY + ", stage 1 of 2, turn 4", false},
        {"bytes that are no recovery file", [] { return std::string("\x7f" "ELF\x02\x01\n\x00\x00garbage\n", 17); },
         Kind::Text, false, "line 1", false},
        {"an empty file", [] { return std::string(); }, Kind::Text, false, "no complete first line", false},
    };
}

// Puts the case's file at `path`.
inline void Put(const Case& c, const std::string& path) {
    fs::remove(path);
    switch (c.kind) {
        case Kind::Text: {
            std::ofstream out(path, std::ios::binary);
            out << c.text();
            break;
        }
        case Kind::Fifo:
            ::mkfifo(path.c_str(), 0600);
            break;
        case Kind::LinkToZero:
            fs::create_symlink("/dev/zero", path);
            break;
        case Kind::Sparse: {
            std::ofstream(path, std::ios::binary) << Lines(FromStart()).at(0) << "\n";
            fs::resize_file(path, (65u << 20));
            break;
        }
    }
}

}  // namespace CraftedJournals
