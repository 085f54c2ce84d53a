// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GameCheck.h"

#include <charconv>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/GameLimits.h"
#include "core/SaveName.h"
#include "core/StoreJson.h"

namespace GameCheck {
namespace {

using namespace GameLimits;

std::string Str(int64_t n) { return std::to_string(n); }

// The team order compares team ids as decimal integers.
bool IsDecimal(const std::string& text) {
    // from_chars accepts neither leading spaces nor a plus sign, and ptr must reach the end: "12"
    // and "-3" pass, "12a" stops at the letter and fails, and a number too large for 64 bits fails
    // through ec.
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Collects the first problem; later checks are skipped once one is found.
class Checker {
public:
    // Only a reference is kept, so the data must outlive the Checker and stay unchanged while it
    // runs.
    explicit Checker(const Session::Data& d) : m_d(d) {}

    // The order matters, because && stops at the first failure and later checks lean on what
    // earlier ones established. Chain fills the stage sets, Teams and Riders fill the known ids,
    // and StageResults proves that the results list has a last entry, which PlayOn reads. The
    // value of the expression is dropped; the outcome is in m_problem, empty when all is well.
    std::string Run() {
        Chain() && Teams() && Riders() && StageResults() && Overall() && PlayOn();
        return m_problem;
    }
    // The same first three checks without any look at the results, for data whose race has not
    // produced them yet.
    std::string RunSetUp() {
        Chain() && Teams() && Riders();
        return m_problem;
    }

private:
    const Session::Data& m_d;
    std::string m_problem;
    std::map<int32_t, Stage> m_stages;
    std::set<int32_t> m_raced;  // stages done and the one being raced
    // The first stage of stageRun, set by Chain; the results checks compare against it.
    int32_t m_current = 0;
    std::unordered_set<std::string> m_teams;
    std::unordered_set<std::string> m_riders;

    // Returns false in every case, so a check can report and leave in one statement. The first
    // message is kept even if Fail is called again.
    bool Fail(const std::string& problem) {
        if (m_problem.empty()) m_problem = problem;
        return false;
    }
    bool Ok() const { return m_problem.empty(); }

    bool Count(size_t n, int64_t most, const std::string& what) {
        if (static_cast<int64_t>(n) > most) return Fail(Str(static_cast<int64_t>(n)) + " " + what + ", more than the " + Str(most) + " a game can hold");
        return true;
    }
    // Both ends are allowed. The 64-bit parameters let callers pass sums and products that would
    // not fit in 32 bits.
    bool Range(int64_t v, int64_t least, int64_t most, const std::string& what) {
        if (v < least || v > most)
            return Fail(what + " is " + Str(v) + ", outside " + Str(least) + " to " + Str(most));
        return true;
    }
    // A time in seconds: -1 (none) or 0 to `most`.
    bool Time(int32_t t, int64_t most, const std::string& what) {
        // -1 has to be let through before Range, whose lower end is 0; -2 and below are still
        // refused.
        if (t == -1) return true;
        return Range(t, 0, most, what);
    }

    bool Chain() {
        // Tested before the dereference below. Later checks do not repeat the test, since they run
        // only after this one passed.
        if (!m_d.stageChain) return Fail("the game has no stages");
        const StageChain& chain = *m_d.stageChain;
        if (!Count(chain.stages.size(), MAX_STAGES, "stages")) return false;
        for (size_t i = 0; i < chain.stages.size(); ++i) {
            const Stage& s = chain.stages[i];
            const std::string at = "stage " + Str(s.stageId);
            // emplace leaves the map alone when the id is already there, so a false second member
            // means a duplicate.
            if (!m_stages.emplace(s.stageId, s).second) return Fail("stage " + Str(s.stageId) + " is twice in the race");
            if (!Range(s.minutes, 0, MAX_CLOCK_MINUTES, at + ": its starting time in minutes") ||
                !Range(s.mountainBonuses, 0, MAX_BONUSES, at + ": its number of mountain bonuses") ||
                !Range(s.sprintBonuses, 0, MAX_BONUSES, at + ": its number of sprint bonuses"))
                return false;
        }
        // The read of stageRun[0] further down depends on this.
        if (chain.stageRun.empty()) return Fail("no stage is left to race");
        std::set<int32_t> toRace;
        for (const Stage& s : chain.stageRun) {
            // Must come before m_stages.at below, which throws for an unknown id instead of giving
            // a message.
            if (!m_stages.count(s.stageId))
                return Fail("the stages to race name stage " + Str(s.stageId) + ", which is not in the race");
            if (!toRace.insert(s.stageId).second) return Fail("stage " + Str(s.stageId) + " is twice among the stages to race");
            // The engine starts each stage from this copy, not from the record checked above.
            if (!(s == m_stages.at(s.stageId)))
                return Fail("the stages to race hold a copy of stage " + Str(s.stageId) + " that differs from its record");
        }
        // stageRun begins with the stage being raced, and a stage absent from it is done. With
        // stages 1 to 4 and a stageRun of 3, 4, the current stage is 3 and m_raced becomes 1, 2,
        // 3.
        m_current = chain.stageRun[0].stageId;
        for (const auto& [id, stage] : m_stages)
            if (id == m_current || !toRace.count(id)) m_raced.insert(id);
        return true;
    }

    // Characters of UTF-8 text (its bytes that do not continue a character).
    static size_t Characters(const std::string& text) {
        size_t count = 0;
        // Continuation bytes have the top bits 10. "é" is the bytes C3 A9: C3 masks to C0 and
        // counts, A9 masks to 80 and does not, which makes one character.
        for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
        return count;
    }

    bool Name(const std::string& name, const std::string& whose) {
        if (Characters(name) <= MAX_NAME_LENGTH) return true;
        return Fail("the name of " + whose + " is longer than " + std::to_string(MAX_NAME_LENGTH) + " characters");
    }

    bool Teams() {
        if (!Count(m_d.teams.size(), MAX_TEAMS, "teams")) return false;
        // A running total over all teams, tested after each one, so the limit applies to the
        // rosters together and not to each team alone.
        size_t rostered = 0;
        for (const Team& team : m_d.teams) {
            if (!Name(team.name, "team \"" + team.teamId + "\"")) return false;
            if (!IsDecimal(team.teamId)) return Fail("team id \"" + team.teamId + "\" is not a whole number");
            // Ids are compared as text here and in the later lookups in m_teams.
            if (!m_teams.insert(team.teamId).second) return Fail("two teams have the id \"" + team.teamId + "\"");
            rostered += team.riders.size();
            if (!Count(rostered, MAX_RIDERS, "riders in the teams")) return false;
        }
        return true;
    }

    bool Riders() {
        // Rider lookups go through the teams' rosters: each rider there once, under its team.
        std::unordered_map<std::string, std::string> roster;
        // The rosters are gathered first, mapping each rider number to its team, so that the loop
        // over m_d.riders can check both sides of the link against each other.
        for (const Team& team : m_d.teams)
            for (const Rider& rider : team.riders) {
                if (!Name(rider.name, "rider " + rider.GetNumber())) return false;
                if (rider.teamId != team.teamId)
                    return Fail("team \"" + team.teamId + "\" lists rider " + rider.GetNumber() + " of team \"" + rider.teamId + "\"");
                // emplace refuses a number that an earlier roster entry already holds, so one
                // number can never map to two teams.
                if (!roster.emplace(rider.GetNumber(), team.teamId).second)
                    return Fail("rider " + rider.GetNumber() + " is in two teams");
            }
        if (!Count(m_d.riders.size(), MAX_RIDERS, "riders")) return false;
        for (const Rider& rider : m_d.riders) {
            const std::string id = rider.GetNumber();
            if (!Name(rider.name, "rider " + id)) return false;
            // Fills m_riders, the set against which every rider id in the results is checked
            // later.
            if (!m_riders.insert(id).second) return Fail("two riders have the number " + id);
            if (!m_teams.count(rider.teamId))
                return Fail("rider " + id + " belongs to team \"" + rider.teamId + "\", which is not in the game");
            const auto it = roster.find(id);
            // The end test comes first, as `it` may be dereferenced only when the rider was found.
            if (it == roster.end() || it->second != rider.teamId)
                return Fail("rider " + id + " is not in the team \"" + rider.teamId + "\" it names");
        }
        return true;
    }

    // Every id known, each at most once in the list.
    template <typename List, typename Id>
    bool Unique(const List& list, const std::unordered_set<std::string>& known, Id id, const char* what,
                const std::string& where) {
        // The caller's `id` function turns an entry into its text id, which lets one loop serve
        // result records, plain strings and integer numbers alike. An empty list passes.
        std::unordered_set<std::string> seen;
        for (const auto& entry : list) {
            const std::string value = id(entry);
            if (!known.count(value)) return Fail(where + ": " + what + " \"" + value + "\" is not in the game");
            if (!seen.insert(value).second) return Fail(where + ": " + what + " \"" + value + "\" is there twice");
        }
        return true;
    }
    bool Points(const SharedList<Session::RiderBonusResults>& list, const std::string& where) {
        // Ids are checked before scores, so a message about points always names a rider who is in
        // the game.
        if (!Unique(list, m_riders, [](const auto& r) { return r.riderId; }, "rider", where)) return false;
        for (const auto& r : list)
            if (!Range(r.score, 0, MAX_SCORE, where + ": the points of rider " + r.riderId)) return false;
        return true;
    }
    bool Bonuses(const SharedList<Session::BonusResults>& list, const char* kind, const std::string& where) {
        if (!Count(list.size(), MAX_BONUSES, std::string(kind) + " bonuses in " + where)) return false;
        for (size_t i = 0; i < list.size(); ++i) {
            const Session::BonusResults& b = list[i];
            // Messages count from 1 while bonusId counts from 0: the entry at index 1 is called
            // bonus 2 and must have bonusId 1. A bonus is thus stored at the index equal to its
            // id.
            const std::string at = where + ": " + kind + " bonus " + Str(static_cast<int64_t>(i) + 1);
            if (b.bonusId != static_cast<int32_t>(i))
                return Fail(at + " has bonusId " + Str(b.bonusId) + " where " + Str(static_cast<int64_t>(i)) + " belongs");
            if (!Count(b.riderIds.size(), MAX_BONUS_RIDERS, "riders in " + at)) return false;
            if (!Unique(b.riderIds, m_riders, [](const std::string& id) { return id; }, "rider", at)) return false;
        }
        return true;
    }
    // An overload of the check on the teams themselves; this one takes a list of team results.
    // `most` differs by caller: one stage's limit or that of the whole race.
    bool Teams(const SharedList<Session::TeamResults>& list, int64_t most, const std::string& where) {
        if (!Unique(list, m_teams, [](const auto& t) { return t.teamId; }, "team", where)) return false;
        for (const auto& t : list)
            if (!Time(t.time, most, where + ": the time of team " + t.teamId)) return false;
        return true;
    }

    bool StageResults() {
        const auto& list = m_d.results.stageResults;
        // Runs as a pass of its own before the others. Ids in m_raced all come from m_stages, so
        // once this loop has passed, m_stages.at below cannot throw.
        for (const Session::StageResults& s : list)
            if (!m_raced.count(s.stageId)) return Fail("results for stage " + Str(s.stageId) + ", which is still to come");
        // The empty test guards back(). The results of the stage being raced must be the last
        // entry, and PlayOn and Summarize read them from there.
        if (list.empty() || list.back().stageId != m_current) return Fail("the stage being raced has no results");
        if (list.size() != m_raced.size())
            return Fail(Str(static_cast<int64_t>(m_raced.size())) + " stages have been raced, but there are results for " +
                        Str(static_cast<int64_t>(list.size())));
        for (const Session::StageResults& s : list) {
            const std::string where = "the results of stage " + Str(s.stageId);
            // s.time counts minutes from the stage's start, so a start at 600 with a time of 45
            // puts the clock at 645. Widening before the addition keeps a huge stored time from
            // overflowing.
            const int64_t clock = int64_t{m_stages.at(s.stageId).minutes} + s.time;
            // A negative time needs its own test, because the sum can look fine: 600 and -10 give
            // 590.
            if (s.time < 0 || clock > MAX_CLOCK_MINUTES)
                return Fail(where + ": the race clock is out of range (" + Str(clock) + " minutes, at most " +
                            Str(MAX_CLOCK_MINUTES) + ")");
            if (!Bonuses(s.mountainResultsList, "mountain", where) || !Bonuses(s.sprintResultsList, "sprint", where) ||
                !Points(s.mRiderResultsList, where + " (mountain points)") ||
                !Points(s.sRiderResultsList, where + " (sprint points)"))
                return false;
            if (!Unique(s.riderResultsList, m_riders, [](const auto& r) { return r.riderId; }, "rider", where)) return false;
            for (const auto& r : s.riderResultsList)
                if (!Time(r.time, MAX_STAGE_TIME, where + ": the time of rider " + r.riderId)) return false;
            // The stage being raced gets its team times when it is complete.
            if (s.stageId == m_current && !s.teamResultsList.empty())
                return Fail(where + ": team times for a stage that is not complete");
            // The braces make the product 64-bit. A team's time may reach three times the longest
            // time allowed to one rider.
            if (!Teams(s.teamResultsList, int64_t{3} * MAX_STAGE_TIME, where)) return false;
        }
        return true;
    }

    bool Overall() {
        const Session::OverallResults& o = m_d.results.overallResults;
        const std::string where = "the general classification";
        // Counts the stage being raced as well, so a rider may already have finished it in these
        // totals.
        const int64_t raced = static_cast<int64_t>(m_raced.size());
        if (!o.initialized) return Fail(where + " was never started");
        if (!Points(o.mRiderResultsList, where + " (mountain points)") ||
            !Points(o.sRiderResultsList, where + " (sprint points)"))
            return false;
        if (!Unique(o.riderResultsList, m_riders, [](const auto& r) { return r.riderId; }, "rider", where)) return false;
        for (const auto& r : o.riderResultsList) {
            const std::string at = where + ": rider " + r.riderId;
            // finishedStages is checked first because it sets the limit for the time: two finished
            // stages allow up to twice MAX_STAGE_TIME, and none allows only 0 or -1.
            if (!Range(r.finishedStages, 0, raced, at + "'s finished stages") ||
                !Time(r.time, int64_t{r.finishedStages} * MAX_STAGE_TIME, at + "'s time"))
                return false;
        }
        // `raced` is already 64-bit, so the whole product is worked out in 64 bits.
        if (!Teams(o.teamResultsList, raced * 3 * MAX_STAGE_TIME, where)) return false;
        // Riders out of the race are stored as integers while m_riders holds text, hence the
        // conversion.
        if (!Unique(o.disabledRiders, m_riders, [](int32_t n) { return std::to_string(n); }, "rider",
                    "the riders out of the race"))
            return false;
        return Unique(o.disabledTeams, m_teams, [](const std::string& id) { return id; }, "team",
                      "the teams out of the team classification");
    }

    // The game must be able to go on: a stage saved while running has a rider left to place
    // (no finish entry could close it otherwise). A stage completed with every rider out of the
    // race ends the race there (RaceActions::HasNextStage), as the app plays it.
    bool PlayOn() {
        std::unordered_set<std::string> placed;
        // back() is the stage being raced, and StageResults has already made sure it exists.
        for (const auto& r : m_d.results.stageResults.back().riderResultsList) placed.insert(r.riderId);
        // `placed` holds text ids and `out` holds integers, so the loop below asks one with
        // GetNumber() and the other with number.
        std::unordered_set<int32_t> out(m_d.results.overallResults.disabledRiders.begin(),
                                        m_d.results.overallResults.disabledRiders.end());
        size_t toPlace = 0;
        for (const Rider& rider : m_d.riders) {
            if (out.count(rider.number)) continue;
            if (!placed.count(rider.GetNumber())) ++toPlace;
        }
        // With three riders, one out and the other two placed, toPlace is 0: refused for a game
        // saved in mid-stage, accepted for one saved when the stage finished.
        if (!m_d.saveOnStageFinished && toPlace == 0) return Fail("no rider is left to finish the stage being raced");
        return true;
    }
};

}  // namespace

// Each call builds a fresh Checker, because its sets and message are filled only once. An empty
// string means that no problem was found.
std::string Problem(const Session::Data& data) { return Checker(data).Run(); }

std::string SetUpProblem(const Session::Data& data) { return Checker(data).RunSetUp(); }

std::string AdoptFileName(Session::Data& data, const std::string& fileKey) {
    // The stored key is checked even when the file name will replace it. Whenever a message is
    // returned, `data` has not been changed.
    if (!SaveName::IsGameKey(data.key)) return "\"" + data.key + "\" cannot be the name of a saved game";
    if (fileKey == data.key) return "";
    // An end-of-stage file has a name of its own but keeps the game's key inside. The number is
    // that of the current stage: five stages with three left to race, the current one included,
    // give 5 - 3 + 1 = 3. stageChain is tested here since this function can be called on data that
    // has not been through Problem.
    if (data.saveOnStageFinished && data.stageChain &&
        fileKey == SaveName::EndOfStageKey(data.key, static_cast<int>(data.stageChain->stages.size() -
                                                                      data.stageChain->stageRun.size() + 1)))
        return "";
    // A copied or renamed file: under its own key its saves would replace the other game's.
    if (!SaveName::IsGameKey(fileKey)) return "\"" + fileKey + "\" cannot be the name of a saved game";
    // From here on the game goes by the name of its file, not by the key it was stored with.
    data.key = fileKey;
    return "";
}

Session::Data ReadGame(std::string_view text, const std::string& fileKey) {
    // Text that does not parse throws from here. The content is checked next, and the key is
    // settled only for a game that passed. Those problems are thrown as the same FormatError, so a
    // caller needs one handler for all of them.
    Session::Data data = StoreJson::Read<Session::Data>(text);
    std::string problem = Problem(data);
    if (problem.empty()) problem = AdoptFileName(data, fileKey);
    if (!problem.empty()) throw StoreJson::FormatError(problem);
    return data;
}

// Expects data that has passed Problem: stageChain is dereferenced and back() is called without a
// test.
Summary Summarize(const Session::Data& data) {
    Summary s;
    s.key = data.key;
    s.stages = static_cast<int>(data.stageChain->stages.size());
    // Position in the race, counted from 1, and not a stageId: five stages with all five left give
    // 1, with two left 4.
    s.stage = s.stages - static_cast<int>(data.stageChain->stageRun.size()) + 1;
    // The last results entry is the stage being raced, so this is the time reached in that stage.
    s.turn = data.results.stageResults.back().time;
    return s;
}

}  // namespace GameCheck
