// SPDX-License-Identifier: GPL-3.0-or-later
#include "Race.h"

#include <algorithm>
#include <random>

#include "content/Content.h"
#include "core/RaceActions.h"
#include "core/StageData.h"
#include "core/StoreJson.h"
#include "core/TeamsData.h"

// Builds race fields from the built-in content and plays them through a session, so that benches
// measure a realistic game state. A setup starts as plain teams, riders and stages from
// BuiltInField, to which the other setup functions only pass sizes; NewSession turns it into a
// session with lookup tables, and PlayRace drives that session stage by stage. PlayRace expects a
// session fresh from NewSession, since it takes its riders and stage count from the session's data
// and starts at the current stage. AddLimitField stands apart and writes made-up teams straight
// into existing session data.
RaceSetup LargestBuiltInRace(int scale) {
    const TeamsData teams = StoreJson::Read<TeamsData>(Content::TeamsJson());
    return BuiltInField(scale * static_cast<int>(teams.teams.size()), 6);
}

RaceSetup StandardRace() { return BuiltInField(STANDARD_TEAMS, RIDERS_PER_TEAM); }

// The division drops a remainder: 605 riders give 75 teams and so 600 riders, which is why callers
// should count the setup's riders and not trust the number they asked for.
RaceSetup FieldOf(int riders) { return BuiltInField(riders / RIDERS_PER_TEAM, RIDERS_PER_TEAM); }

void AddLimitField(Session::Data& data) {
    for (int t = 0; t < LIMIT_TEAMS; ++t) {
        const std::string teamId = std::to_string(t + 1);
        SharedList<Rider> riders;
        for (int r = 0; r < LIMIT_RIDERS_PER_TEAM; ++r) {
            // Numbers run on across teams, so they stay unique: the first team gets 1 to 50, the
            // second starts at 51, and the last rider of team 100 is 99 * 50 + 49 + 1 = 5000.
            const int number = t * LIMIT_RIDERS_PER_TEAM + r + 1;
            riders.push_back(Rider{teamId, "Rider " + std::to_string(number), number});
        }
        data.teams.push_back(Team("Team " + teamId, SharedList<float>{0.5f, 0.5f, 0.5f, 1.0f}, riders, teamId));
        for (const Rider& rider : riders) data.riders.push_back(rider);
    }
}

RaceSetup BuiltInField(int teamCount, size_t ridersPerTeam) {
    const TeamsData teams = StoreJson::Read<TeamsData>(Content::TeamsJson());
    const StageData stageData = StoreJson::Read<StageData>(Content::StagesJson());

    RaceSetup setup;
    for (int t = 0; t < teamCount; ++t) {
        // How many times the whole team list has been used up before this team. With ten built-in
        // teams, t = 23 is copy 2 of the fourth team: its id grows by 200 and its race numbers by
        // 2000. This keeps ids unique as long as built-in team ids stay below 100 and race numbers
        // below 1000.
        const int copy = t / static_cast<int>(teams.teams.size());
        const Team& builtIn = teams.teams[static_cast<size_t>(t) % teams.teams.size()];
        const std::string teamId = std::to_string(copy * 100 + std::stoi(builtIn.teamId));
        SharedList<Rider> riders;
        // A built-in team with fewer riders than asked for gives all it has, so the field can come
        // out smaller than teams times riders.
        for (size_t r = 0; r < ridersPerTeam && r < builtIn.riders.size(); ++r) {
            Rider rider = builtIn.riders[r];
            rider.number += copy * 1000;
            riders.push_back(rider);
        }
        setup.teams.push_back(Team(builtIn.name, builtIn.color.Copy(), riders, teamId));
    }
    const StageRace* longest = nullptr;
    for (const StageRace& race : stageData.raceStages)
        if (!longest || race.stageIds.size() > longest->stageIds.size()) longest = &race;
    // The race's id list is the outer loop, so the stages come out in racing order and not in the
    // order of the stage list.
    for (int32_t id : longest->stageIds)
        for (const Stage& stage : stageData.allStages)
            if (stage.stageId == id) setup.stages.push_back(stage);
    // data.riders: the rosters' riders, with the team ids the Team constructor gave them.
    for (const Team& team : setup.teams)
        for (const Rider& rider : team.riders) setup.riders.push_back(rider);
    return setup;
}

std::unique_ptr<Session> NewSession(const RaceSetup& setup) {
    auto session = std::make_unique<Session>();
    session->data.key = "23-12-26_BE";
    session->data.teams = setup.teams;
    session->data.riders = setup.riders;
    auto chain = std::make_shared<StageChain>();
    for (const Stage& stage : setup.stages) chain->AddStage(stage);
    session->data.stageChain = chain;
    // Comes after the teams, riders and stages are in place, because the tables are built from the
    // session's data as it stands at this call.
    session->BuildDictionaries();
    return session;
}

namespace {

// Draws without repeats by a partial shuffle: step i swaps a random entry from i onwards into
// place i. The picked entries therefore end up at the front of `from`, in the order returned, and
// PlayRace relies on this to remove riders who abandon. Asking for more than there are returns
// them all.
std::vector<std::string> Pick(std::vector<std::string>& from, size_t count, std::mt19937& rng) {
    std::vector<std::string> picked;
    for (size_t i = 0; i < count && i < from.size(); ++i) {
        std::swap(from[i], from[i + rng() % (from.size() - i)]);
        picked.push_back(from[i]);
    }
    return picked;
}

}  // namespace

int FinishBatches(const RaceSetup& setup) {
    const int stages = static_cast<int>(setup.stages.size());
    return stages * FINISH_GROUPS + (stages + 1) / 3;
}

void PlayRace(Session& session, int stagesToPlay, bool nextStageAfterLast) {
    // One generator with a fixed seed serves every draw below, so adding, dropping or moving a
    // draw changes all later picks and groups, and with them the race being measured.
    std::mt19937 rng(42);
    // Abandons grow with the field: 5000 / 160 gives 31 per abandon round, 600 gives 3, and a
    // field below 160 still gets 1.
    const size_t scale = std::max<size_t>(1, session.data.riders.size() / STANDARD_RIDERS);
    std::vector<std::string> active;
    for (const Rider& rider : session.data.riders) active.push_back(rider.GetNumber());

    const size_t stages = session.data.stageChain->stages.size();
    const size_t played = stagesToPlay < 0 ? stages : std::min(stages, static_cast<size_t>(stagesToPlay));
    for (size_t s = 0; s < played; ++s) {
        session.CreateStageResults(session.GetCurrentStageId());
        for (int t = 0; t < TURNS_PER_STAGE; ++t) session.NextTurn();

        const Session::StageResults stage = session.GetCurrentStageResults();
        for (const auto* bonuses : {&stage.mountainResultsList, &stage.sprintResultsList}) {
            // The address tells which of the two lists is being walked. Picks for a bonus only
            // reorder `active`, so a rider may score in several bonuses of one stage.
            const BonusType type = bonuses == &stage.mountainResultsList ? BonusType::M : BonusType::S;
            for (const Session::BonusResults& bonus : *bonuses) {
                const std::vector<std::string> ids = Pick(active, 4, rng);
                session.AddResults(bonus, SharedList<std::string>(ids), type);
            }
        }

        if (s % 3 == 0) {
            const std::vector<std::string> out = Pick(active, scale, rng);
            for (const std::string& id : out) session.data.results.overallResults.disabledRiders.push_back(std::stoi(id));
            const auto batch = RaceActions::FinishBatch(session, RaceActions::ABANDON, out);
            session.AddResults(SharedList<Session::RiderResults>(batch));
            // Pick left exactly these riders at the front, so this must run before anything
            // reorders `active` again. From here on they are in no later bonus or finish group.
            active.erase(active.begin(), active.begin() + static_cast<std::ptrdiff_t>(out.size()));
        }

        std::shuffle(active.begin(), active.end(), rng);
        // Rounded up so that ten groups always hold everyone: 159 riders make groups of 16, nine
        // full ones and a last one of 15. In a very small field the later groups are empty; they
        // hand over no batch but still take their turn.
        const size_t group = (active.size() + FINISH_GROUPS - 1) / FINISH_GROUPS;
        for (int g = 0; g < FINISH_GROUPS; ++g) {
            const size_t from = std::min(active.size(), g * group), to = std::min(active.size(), from + group);
            const std::vector<std::string> ids(active.begin() + static_cast<std::ptrdiff_t>(from),
                                               active.begin() + static_cast<std::ptrdiff_t>(to));
            if (!ids.empty()) {
                const auto batch = RaceActions::FinishBatch(session, g * 5, ids);
                session.AddResults(SharedList<Session::RiderResults>(batch));
            }
            session.NextTurn();
        }
        session.StageFinished();
        // There is no stage to move to after the race's last one. Playing 20 of 21 stages moves on
        // after the twentieth only if `nextStageAfterLast` is set.
        if (s + 1 < stages && (nextStageAfterLast || s + 1 < played)) session.NextStage();
    }
}
