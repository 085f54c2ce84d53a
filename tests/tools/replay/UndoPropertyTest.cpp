// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FileText.h"
#include "ReplayTool.h"
#include "TempDir.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

Json Base() {
    return Json::parse(ReadFile(fs::path(PELORAMA_SOURCE_DIR) / "tests/tools/replay/data/three_stages.json"));
}

// One action of a generated race, with what the generator knows of the race just before it.
struct Step {
    Json action;
    int entries = 0;                     // how many undos take it back
    std::vector<std::string> toPlace;    // riders still to place in its stage, before it
};

Json Turns(int count) { return Json{{"do", "turns"}, {"count", count}}; }
Json Finish(int seconds, const std::vector<std::string>& riders) {
    return Json{{"do", "finish"}, {"seconds", seconds}, {"riders", riders}};
}
Json Undo() { return Json{{"do", "undo"}}; }

// A random race the panels could have entered on the three-stage set-up: turns, bonus entries
// (some empty, which are no entries), saves, finish groups and abandons until every stage is
// complete.
std::vector<Step> CleanRace(std::mt19937& rng, const Json& base) {
    std::vector<std::string> inRace;
    for (const Json& r : base["riders"]) inRace.push_back(std::to_string(r["number"].get<int>()));
    std::vector<Step> steps;
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (const Json& stage : base["stages"]) {
        std::vector<std::string> toPlace = inRace;
        std::map<std::pair<std::string, int>, std::vector<std::string>> bonuses;
        for (int i = 0; i < stage["mountainBonuses"].get<int>(); ++i) bonuses[{"M", i}] = {};
        for (int i = 0; i < stage["sprintBonuses"].get<int>(); ++i) bonuses[{"S", i}] = {};
        std::vector<std::string> abandoned;
        while (!toPlace.empty()) {
            Step step;
            step.toPlace = toPlace;
            const int roll = pick(10);
            if (roll < 3) {
                step.entries = 1 + pick(3);
                step.action = Turns(step.entries);
            } else if (roll < 5 && !bonuses.empty()) {
                auto it = std::next(bonuses.begin(), pick(static_cast<int>(bonuses.size())));
                std::vector<std::string> free;
                for (const std::string& id : toPlace)
                    if (std::find(it->second.begin(), it->second.end(), id) == it->second.end()) free.push_back(id);
                std::shuffle(free.begin(), free.end(), rng);
                const int room = 4 - static_cast<int>(it->second.size());
                const int n = std::min<int>(static_cast<int>(free.size()), room == 0 ? 0 : 1 + pick(room));
                std::vector<std::string> riders(free.begin(), free.begin() + n);
                it->second.insert(it->second.end(), riders.begin(), riders.end());
                step.entries = riders.empty() ? 0 : 1;
                step.action = Json{{"do", "bonus"}, {"type", it->first.first}, {"bonusId", it->first.second}, {"riders", riders}};
            } else if (roll < 6) {
                step.action = Json{{"do", "save"}};
            } else {
                std::shuffle(toPlace.begin(), toPlace.end(), rng);
                const int n = 1 + pick(std::min<int>(4, static_cast<int>(toPlace.size())));
                std::vector<std::string> group(toPlace.begin(), toPlace.begin() + n);
                toPlace.erase(toPlace.begin(), toPlace.begin() + n);
                const bool abandon = pick(8) == 0;
                if (abandon) abandoned.insert(abandoned.end(), group.begin(), group.end());
                step.entries = 1;
                step.action = Finish(abandon ? -1 : pick(60), group);
            }
            steps.push_back(step);
        }
        for (const std::string& id : abandoned) inRace.erase(std::find(inRace.begin(), inRace.end(), id));
    }
    return steps;
}

// The same race with mistakes put right: a wrong second taken back before the right group, an
// abandon taken back (never the stage's last rider: that save would be the player's), extra
// turns taken back, and the last one to three entries taken back and made again (across stage
// ends and after the last stage too). Returns the kinds of mistakes it made.
std::vector<Json> WithMistakes(std::mt19937& rng, const std::vector<Step>& clean, std::set<std::string>& made) {
    std::vector<Json> actions;
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (size_t i = 0; i < clean.size(); ++i) {
        const Step& step = clean[i];
        const std::string kind = step.action["do"];
        const int roll = pick(6);
        if (roll == 0 && kind == "finish" && step.action["seconds"] != -1) {
            const int right = step.action["seconds"];
            actions.push_back(Finish((right + 1 + pick(58)) % 60, step.action["riders"]));
            actions.push_back(Undo());
            made.insert("wrong second");
        } else if (roll == 1 && step.toPlace.size() >= 2) {
            actions.push_back(Finish(-1, {step.toPlace[static_cast<size_t>(pick(static_cast<int>(step.toPlace.size())))]}));
            actions.push_back(Undo());
            made.insert("abandon");
        } else if (roll == 2) {
            const int extra = 1 + pick(3);
            actions.push_back(Turns(extra));
            for (int u = 0; u < extra; ++u) actions.push_back(Undo());
            made.insert("extra turns");
        }
        actions.push_back(step.action);

        // Take back the last entries and make them again: only over entries, not across a save.
        if (step.entries > 0 && (pick(4) == 0 || i + 1 == clean.size())) {
            size_t first = i;
            const size_t want = 1 + static_cast<size_t>(pick(3));
            while (first > 0 && i - first + 1 < want && clean[first - 1].action["do"] != "save") --first;
            int undos = 0;
            for (size_t k = first; k <= i; ++k) undos += clean[k].entries;
            for (int u = 0; u < undos; ++u) actions.push_back(Undo());
            for (size_t k = first; k <= i; ++k) actions.push_back(clean[k].action);
            made.insert(i + 1 == clean.size() ? "remade after the race" : "remade");
        }
    }
    return actions;
}

std::map<std::string, std::string> Folder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

struct Outcome {
    ToolRun run;
    std::map<std::string, std::string> saves;
    std::string report;
};

Outcome Play(Json script) {
    TempDir dir;
    const fs::path report = dir.Path() / "report.csv";
    Outcome o;
    o.run = Replay(dir, script.dump(), "--report " + Quote(report.string()));
    o.saves = Folder(dir.Path() / "data" / "saves");
    o.report = ReadFile(report);
    return o;
}

void ExpectSame(const Outcome& clean, const Outcome& mended, const std::string& what) {
    ASSERT_EQ(clean.run.status, 0) << what << ": " << clean.run.err;
    ASSERT_EQ(mended.run.status, 0) << what << ": " << mended.run.err;
    EXPECT_EQ(mended.run.out, clean.run.out) << what;
    EXPECT_EQ(mended.saves, clean.saves) << what;
    EXPECT_EQ(mended.report, clean.report) << what;
}

}  // namespace

// Generated races with their mistakes put right by undo give what the same races without the
// mistakes give: the printed session, every file of the saves folder and the report.
TEST(ReplayUndo, MistakesPutRightGiveTheRaceWithoutThem) {
    const Json base = Base();
    std::set<std::string> made;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 rng(seed);
        const std::vector<Step> clean = CleanRace(rng, base);
        Json cleanScript = base, mendedScript = base;
        cleanScript["actions"] = Json::array();
        for (const Step& step : clean) cleanScript["actions"].push_back(step.action);
        mendedScript["actions"] = WithMistakes(rng, clean, made);
        ExpectSame(Play(cleanScript), Play(mendedScript), "seed " + std::to_string(seed));
    }
    // The generator must have made every kind of mistake for the property to say anything.
    EXPECT_EQ(made, (std::set<std::string>{"wrong second", "abandon", "extra turns", "remade", "remade after the race"}));
}

// Hand-written cases of what an undo takes back.
TEST(ReplayUndo, TakesBackTheLastEntryInForce) {
    const Json base = Base();
    auto script = [&](std::vector<Json> actions) {
        Json j = base;
        j["actions"] = actions;
        return j;
    };
    const Json save{{"do", "save"}};
    const Json emptyBonus{{"do", "bonus"}, {"type", "S"}, {"bonusId", 0}, {"riders", Json::array()}};
    const Json sprint{{"do", "bonus"}, {"type", "S"}, {"bonusId", 0}, {"riders", {"11", "1"}}};
    const std::vector<std::string> all{"1", "2", "3", "11", "12", "13", "21", "22", "23"};
    struct Case {
        const char* rule;
        std::vector<Json> mended, clean;
    };
    const Case cases[] = {
        {"one turn of a turns action", {Turns(3), Undo()}, {Turns(2)}},
        {"a bonus without riders is no entry", {Turns(1), sprint, emptyBonus, Undo()}, {Turns(1), emptyBonus}},
        {"a finish group", {Turns(1), Finish(10, {"1", "2"}), Undo(), save}, {Turns(1), save}},
        {"the group that ended the stage reopens it", {Finish(4, all), Undo(), save}, {save}},
        {"walks back across a stage end", {Finish(4, all), Turns(2), Undo(), Undo(), Undo(), save}, {save}},
        {"the save it does not touch", {Turns(1), save, Turns(1), Finish(4, {"2"}), Undo(), Undo()}, {Turns(1), save}},
    };
    for (const Case& c : cases) ExpectSame(Play(script(c.clean)), Play(script(c.mended)), c.rule);
}
