// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Session.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using RiderResults = Session::RiderResults;
using TeamResults = Session::TeamResults;
using RiderBonusResults = Session::RiderBonusResults;

constexpr int32_t NO_TIME = -1;
// A rider or team without a time sorts after every time in the time classifications.
constexpr int32_t LAST = std::numeric_limits<int32_t>::max();

// Rider ids and team ids are decimal integers held as text; the orders compare them as numbers.
int64_t AsNumber(const std::string& text, const char* what) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument(std::string(what) + " \"" + text + "\" is not a decimal integer");
    return value;
}

int32_t TimeKey(int32_t time) { return time < 0 ? LAST : time; }

// Stage order: times first (none last), then the provisional place; riders without a time by
// race number.
bool StageBefore(const RiderResults& a, const RiderResults& b) {
    if (a.time < 0 && b.time < 0) return AsNumber(a.riderId, "rider id") < AsNumber(b.riderId, "rider id");
    if (TimeKey(a.time) != TimeKey(b.time)) return TimeKey(a.time) < TimeKey(b.time);
    return a.rank < b.rank;
}

// Riders already across the line stand ahead of those still racing: more finished stages sort
// first.
bool GeneralBefore(const RiderResults& a, const RiderResults& b) {
    if (a.finishedStages != b.finishedStages) return a.finishedStages > b.finishedStages;
    return StageBefore(a, b);
}

// Teams with equal times compare equal; the stable sort keeps their previous order.
bool TeamBefore(const TeamResults& a, const TeamResults& b) {
    if (a.time < 0 && b.time < 0) return AsNumber(a.teamId, "team id") < AsNumber(b.teamId, "team id");
    return TimeKey(a.time) < TimeKey(b.time);
}

// The time orders are strict weak orders, so that a sorted list can take a few changed entries
// by merging them in, when every rider id without a time is a number and no time reads as "none" by its value
// (a time of the largest int sorts level with no time and the order would go round in a
// circle). Otherwise the lists are sorted whole.
bool MergeableTimes(const std::vector<RiderResults>& list) {
    for (const RiderResults& r : list) {
        if (r.time == LAST) return false;
        // Ids are compared (and read) only between entries without a time.
        if (r.time >= 0) continue;
        if (r.riderId.empty()) return false;
        int64_t value = 0;
        const char* end = r.riderId.data() + r.riderId.size();
        const auto [ptr, ec] = std::from_chars(r.riderId.data(), end, value);
        if (ec != std::errc() || ptr != end) return false;
    }
    return true;
}

void Renumber(std::vector<RiderResults>& list) {
    for (size_t i = 0; i < list.size(); ++i) list[i].rank = static_cast<int32_t>(i) + 1;
}

// Places [first, last] of a list whose other entries have their place as rank already.
void Renumber(std::vector<RiderResults>& list, size_t first, size_t last) {
    for (size_t i = first; i <= last && i < list.size(); ++i) list[i].rank = static_cast<int32_t>(i) + 1;
}

// How far a time list is known to stand in its order.
struct ListState {
    bool known = false;
    bool ordered = false;  // mergeable (MergeableTimes) and sorted in its order
    bool ranked = false;   // each entry has its place as rank
};

template <typename Before>
ListState Survey(const std::vector<RiderResults>& list, Before before) {
    ListState state;
    state.known = true;
    // Sorted is asked only of mergeable entries: an id without a time is then a number.
    state.ordered = MergeableTimes(list) && std::is_sorted(list.begin(), list.end(), before);
    state.ranked = true;
    for (size_t i = 0; i < list.size() && state.ranked; ++i) state.ranked = list[i].rank == static_cast<int32_t>(i) + 1;
    return state;
}

// Where the first entry of `riderId` stands in a general list in its order, found from the
// finished stages and time that entry holds: the entries level with it in the order are found
// by halves, then walked, `steps` of them at most (the walk takes its own off). The end when
// none of them has the id, or the walk would be longer: a field that often crosses in one group
// is level in long runs, and the list is then read once instead.
size_t Locate(const std::vector<RiderResults>& general, const std::string& riderId, int32_t finishedStages,
              int32_t time, size_t& steps) {
    const RiderResults first{std::numeric_limits<int32_t>::min(), riderId, time, finishedStages, false};
    const RiderResults last{std::numeric_limits<int32_t>::max(), riderId, time, finishedStages, false};
    for (auto it = std::lower_bound(general.begin(), general.end(), first, GeneralBefore);
         steps > 0 && it != general.end() && !GeneralBefore(last, *it); ++it, --steps)
        if (it->riderId == riderId) return static_cast<size_t>(it - general.begin());
    return general.size();
}

// Sums of stored values: a save file can hold any of them, so a result that does not fit the
// 32-bit field is an error, not a wrapped value.
int32_t Checked(int64_t value, const char* field, const char* what, const std::string& id) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw std::overflow_error(std::string(field) + " out of range for " + what + " " + id);
    return static_cast<int32_t>(value);
}

int32_t RiderTime(int64_t value, const std::string& riderId) { return Checked(value, "Time", "rider", riderId); }
// A time bonus takes a time down to 0 s at most: below, it would read as no time (-1) or as
// nonsense. A time that was negative already (a damaged game) is only checked for range.
int32_t LessBonus(int32_t time, int32_t bonus, const std::string& riderId) {
    if (time >= 0) return std::max(0, time - bonus);
    return RiderTime(int64_t{time} - bonus, riderId);
}
int32_t TeamTime(int64_t value, const std::string& teamId) { return Checked(value, "Time", "team", teamId); }
int32_t Score(int64_t value, const std::string& riderId) { return Checked(value, "Score", "rider", riderId); }

// A rider's general entry with a stage result added: once without a time, always without (a
// time added to -1 would read as a real one), and one more finished stage.
void Added(RiderResults& entry, const RiderResults& r) {
    if (r.time == NO_TIME || entry.time == NO_TIME) entry.time = NO_TIME;
    else entry.time = RiderTime(int64_t{entry.time} + r.time, r.riderId);
    entry.finishedStages = Checked(int64_t{entry.finishedStages} + 1, "Finished stages", "rider", r.riderId);
}

// "The first entry with that id" for a few ids at once, in one walk through the list instead
// of one walk per id: the keys are views of ids held by a list that does not change meanwhile.
constexpr size_t NOWHERE = std::numeric_limits<size_t>::max();
using Places = std::unordered_map<std::string_view, size_t>;

template <typename T>
void FindFirst(Places& places, const std::vector<T>& list, std::string T::*field) {
    // A few ids (a finish entry's): a compare per entry is cheaper than hashing every id.
    if (places.size() <= 4) {
        for (auto& place : places) {
            const std::string_view id = place.first;
            const auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.*field == id; });
            if (it != list.end()) place.second = static_cast<size_t>(it - list.begin());
        }
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const auto it = places.find(list[i].*field);
        if (it != places.end() && it->second == NOWHERE) it->second = i;
    }
}

// One pass over a sorted list: each run of equal keys is one group of shared places.
template <typename T, typename Key, typename Insert>
void GiveRankGroups(SharedList<T>& list, Key key, Insert insert) {
    if (list.empty()) return;
    int32_t start = 1;
    int32_t duplicates = 0;
    for (size_t i = 1; i < list.size(); ++i) {
        if (key(list[i]) == key(list[static_cast<size_t>(start) - 1])) {
            ++duplicates;
        } else {
            insert(list, start, duplicates);
            start = static_cast<int32_t>(i) + 1;
            duplicates = 0;
        }
    }
    insert(list, start, duplicates);
}

template <typename T>
void InsertRank(SharedList<T>& list, int32_t startPos, int32_t duplicates) {
    const int64_t last = int64_t{startPos} + duplicates;
    for (int64_t place = startPos; place <= last && place <= static_cast<int64_t>(list.size()); ++place) {
        T entry = list.at(static_cast<size_t>(place - 1));
        entry.sRank = startPos;
        entry.eRank = static_cast<int32_t>(last);
        list.at(static_cast<size_t>(place - 1)) = entry;
    }
}

// The general time of a rider for the points tie-breaks; a rider not found has time 0 and no
// finished stage.
struct GeneralStanding {
    int32_t time = 0;
    int32_t finishedStages = 0;
    bool found = false;
};

void SortPoints(SharedList<RiderBonusResults>& list, const SharedList<RiderResults>& general) {
    Session::SortInPointsOrder(list, general);
    GiveRankGroups(list, [](const RiderBonusResults& e) { return e.score; }, &Session::InsertBonusRank);
}

void GiveTeamRanks(SharedList<TeamResults>& list) {
    GiveRankGroups(list, [](const TeamResults& e) { return e.time; }, &Session::InsertTeamRank);
}

}  // namespace

// --- Who is where ---

std::optional<int32_t> Session::NumberOfId(const std::string& riderId) {
    int32_t number = 0;
    const char* begin = riderId.data();
    const char* end = begin + riderId.size();
    const auto [ptr, ec] = std::from_chars(begin, end, number);
    if (riderId.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    // No leading zero, no "-0": what std::to_string never writes.
    const char* digits = *begin == '-' ? begin + 1 : begin;
    if (*digits == '0' && (end - digits > 1 || digits != begin)) return std::nullopt;
    return number;
}

// Each part holds the list it indexes (so that a list put in its place is told apart, even at
// the same address) and the size it had then.
struct Session::Index {
    SharedList<Rider> riders;
    size_t riderCount = 0;
    std::unordered_set<int32_t> numbers;

    SharedList<int32_t> outList;
    size_t outCount = 0;
    std::unordered_set<int32_t> out;

    bool hasStage = false;
    SharedList<RiderResults> stageList;
    size_t stageCount = 0;
    std::unordered_set<std::string> placedIds;
    std::unordered_set<int32_t> placedNumbers;  // of the placed ids that are a number (NumberOfId)
    ListState stageState;

    // Numbers of the race neither out nor placed.
    size_t left = 0;

    SharedList<RiderResults> general;
    size_t generalCount = 0;
    // The finished stages and time of each rider's entry, when no id is there twice.
    std::unordered_map<std::string, std::pair<int32_t, int32_t>> standing;
    bool uniqueIds = false;
    ListState generalState;

    // `number` joins the placed or the out: one fewer to place when it was neither.
    void Takes(int32_t number) {
        if (numbers.count(number) && !out.count(number) && !placedNumbers.count(number)) --left;
    }
    void Placed(const std::string& riderId) {
        placedIds.insert(riderId);
        if (const std::optional<int32_t> number = NumberOfId(riderId)) {
            Takes(*number);
            placedNumbers.insert(*number);
        }
    }
};

Session::IndexHolder::IndexHolder() = default;
Session::IndexHolder::IndexHolder(const IndexHolder&) {}
Session::IndexHolder& Session::IndexHolder::operator=(const IndexHolder&) {
    index.reset();
    return *this;
}
Session::IndexHolder::~IndexHolder() = default;

void Session::KeepIndex(bool keep) {
    if (!keep) m_index.index.reset();
    else if (!m_index.index) m_index.index = std::make_unique<Index>();
}

bool Session::KeepsIndex() const { return m_index.index != nullptr; }

void Session::ForgetIndex() {
    if (m_index.index) m_index.index = std::make_unique<Index>();
}

Session::Index* Session::Indexed() const {
    Index* index = m_index.index.get();
    if (!index) return nullptr;
    bool recount = false;

    if (!index->riders.IsSame(data.riders) || index->riderCount != data.riders.size()) {
        index->riders = data.riders;
        index->riderCount = data.riders.size();
        index->numbers.clear();
        for (const Rider& rider : data.riders) index->numbers.insert(rider.number);
        recount = true;
    }

    // Riders are put out of the race by adding them at the end (RaceActions, the finish panel).
    const SharedList<int32_t>& out = data.results.overallResults.disabledRiders;
    if (!index->outList.IsSame(out) || out.size() < index->outCount) {
        index->outList = out;
        index->outCount = 0;
        index->out.clear();
        recount = true;
    }
    for (; index->outCount < out.size(); ++index->outCount) {
        if (!recount) index->Takes(out[index->outCount]);
        index->out.insert(out[index->outCount]);
    }

    const auto stage = data.stageChain && !data.stageChain->stageRun.empty()
                           ? stageIdToStageResultsDic.find(GetCurrentStageId())
                           : stageIdToStageResultsDic.end();
    if (stage == stageIdToStageResultsDic.end()) {
        if (index->hasStage || index->stageCount > 0) recount = true;
        index->hasStage = false;
        index->stageList = {};
        index->stageCount = 0;
        index->placedIds.clear();
        index->placedNumbers.clear();
        index->stageState = {};
    } else if (!index->hasStage || !index->stageList.IsSame(stage->second.riderResultsList) ||
               index->stageCount != stage->second.riderResultsList.size()) {
        index->hasStage = true;
        index->stageList = stage->second.riderResultsList;
        index->stageCount = index->stageList.size();
        index->placedIds.clear();
        index->placedNumbers.clear();
        for (const RiderResults& r : index->stageList) {
            index->placedIds.insert(r.riderId);
            if (const std::optional<int32_t> number = NumberOfId(r.riderId)) index->placedNumbers.insert(*number);
        }
        index->stageState = {};
        recount = true;
    }

    const SharedList<RiderResults>& general = data.results.overallResults.riderResultsList;
    if (!index->general.IsSame(general) || index->generalCount != general.size()) {
        index->general = general;
        index->generalCount = general.size();
        index->standing.clear();
        index->standing.reserve(general.size());
        for (const RiderResults& r : general) index->standing.emplace(r.riderId, std::pair{r.finishedStages, r.time});
        index->uniqueIds = index->standing.size() == general.size();
        index->generalState = {};
    }

    if (recount) {
        index->left = 0;
        for (int32_t number : index->numbers)
            if (!index->out.count(number) && !index->placedNumbers.count(number)) ++index->left;
    }
    return index;
}

bool Session::IsRaceNumber(int32_t number) const {
    if (const Index* index = Indexed()) return index->numbers.count(number) > 0;
    const auto& riders = data.riders;
    return std::any_of(riders.begin(), riders.end(), [number](const Rider& r) { return r.number == number; });
}

bool Session::IsOutOfRace(int32_t number) const {
    if (const Index* index = Indexed()) return index->out.count(number) > 0;
    const auto& out = data.results.overallResults.disabledRiders;
    return std::find(out.begin(), out.end(), number) != out.end();
}

bool Session::IsPlacedInStage(const std::string& riderId) const {
    const StageResults stage = GetCurrentStageResults();  // fails as without the index
    if (const Index* index = Indexed()) return index->placedIds.count(riderId) > 0;
    const auto& placed = stage.riderResultsList;
    return std::any_of(placed.begin(), placed.end(), [&riderId](const RiderResults& r) { return r.riderId == riderId; });
}

bool Session::AnyRiderToPlace() const {
    const StageResults stage = GetCurrentStageResults();
    if (const Index* index = Indexed()) return index->left > 0;
    const auto& riders = data.riders;
    if (riders.empty()) return false;
    const auto [low, high] = std::minmax_element(riders.begin(), riders.end(),
                                                 [](const Rider& a, const Rider& b) { return a.number < b.number; });
    // A mark per number of the field: placed in the stage (1) or out of the race (2). A rider is
    // placed when an id of the stage is his number as GetNumber writes it.
    const int64_t first = low->number;
    const int64_t span = int64_t{high->number} - first + 1;
    if (span > 4 * static_cast<int64_t>(riders.size()) + 1024) {
        // Numbers far apart: sets instead of a mark per number between them.
        const auto& disabledList = data.results.overallResults.disabledRiders;
        const std::unordered_set<int32_t> disabled(disabledList.begin(), disabledList.end());
        std::unordered_set<int32_t> placed;
        for (const auto& r : stage.riderResultsList)
            if (const std::optional<int32_t> number = NumberOfId(r.riderId)) placed.insert(*number);
        for (const Rider& rider : riders)
            if (!disabled.count(rider.number) && !placed.count(rider.number)) return true;
        return false;
    }
    std::vector<unsigned char> mark(static_cast<size_t>(span), 0);
    auto markOf = [&](int32_t number) -> unsigned char* {
        const int64_t at = int64_t{number} - first;
        return at < 0 || at >= static_cast<int64_t>(mark.size()) ? nullptr : &mark[static_cast<size_t>(at)];
    };
    for (int32_t number : data.results.overallResults.disabledRiders)
        if (unsigned char* m = markOf(number)) *m |= 2;
    // Each stage entry places one number at most: with fewer entries than numbers still in the
    // race, one is left without reading the ids (a stage's every entry but its last).
    size_t inRace = 0;
    for (const Rider& rider : riders) {
        unsigned char& m = *markOf(rider.number);
        if (m == 0) {
            m = 4;
            ++inRace;
        }
    }
    if (stage.riderResultsList.size() < inRace) return true;
    for (const Rider& rider : riders) *markOf(rider.number) &= 2;
    for (const auto& r : stage.riderResultsList)
        if (const std::optional<int32_t> number = NumberOfId(r.riderId))
            if (unsigned char* m = markOf(*number)) *m |= 1;
    for (const Rider& rider : riders)
        if (*markOf(rider.number) == 0) return true;
    return false;
}

// --- Orders shared with the standings ---

bool Session::GeneralOrder(const RiderResults& a, const RiderResults& b) { return GeneralBefore(a, b); }

void Session::SortInPointsOrder(SharedList<RiderBonusResults>& list, const SharedList<RiderResults>& general) {
    // Each rider's standing is looked up once (the first entry of the general list), not on
    // every comparison.
    std::unordered_map<std::string_view, GeneralStanding> byRider;
    byRider.reserve(list.size());
    for (const RiderBonusResults& e : list) byRider.emplace(e.riderId, GeneralStanding{});
    for (const RiderResults& r : general) {
        const auto it = byRider.find(r.riderId);
        if (it != byRider.end() && !it->second.found) it->second = {r.time, r.finishedStages, true};
    }
    std::vector<GeneralStanding> standing;
    standing.reserve(list.size());
    for (const RiderBonusResults& e : list) standing.push_back(byRider.at(e.riderId));

    // Sorted by place so that an id that is not a number leaves the list as it was.
    std::vector<size_t> order(list.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t ia, size_t ib) {
        const RiderBonusResults& a = list[ia];
        const RiderBonusResults& b = list[ib];
        if (a.score != b.score) return a.score > b.score;
        const GeneralStanding& sa = standing[ia];
        const GeneralStanding& sb = standing[ib];
        if (sa.finishedStages != sb.finishedStages) return sa.finishedStages > sb.finishedStages;
        // As stored: no time (-1) counts as the best here.
        if (sa.time != sb.time) return sa.time < sb.time;
        return AsNumber(a.riderId, "rider id") < AsNumber(b.riderId, "rider id");
    });
    std::vector<RiderBonusResults> sorted;
    sorted.reserve(list.size());
    for (size_t i : order) sorted.push_back(std::move(list[i]));
    list.Vec() = std::move(sorted);
}

// --- Accessors ---

StageChain& Session::Chain() {
    if (!data.stageChain) throw std::logic_error("the session has no stage chain yet");
    return *data.stageChain;
}

const StageChain& Session::Chain() const {
    if (!data.stageChain) throw std::logic_error("the session has no stage chain yet");
    return *data.stageChain;
}

namespace {

SharedList<Session::BonusResults> Unshared(const SharedList<Session::BonusResults>& list) {
    SharedList<Session::BonusResults> own;
    own.reserve(list.size());
    for (const Session::BonusResults& bonus : list) {
        Session::BonusResults copy = bonus;
        copy.riderIds = bonus.riderIds.Copy();
        own.push_back(std::move(copy));
    }
    return own;
}

}  // namespace

Session::Data Session::Data::Unshared() const {
    Data own;
    own.key = key;
    if (stageChain) {
        auto chain = std::make_shared<StageChain>();
        chain->stages = stageChain->stages.Copy();
        chain->stageRun = stageChain->stageRun.Copy();
        own.stageChain = std::move(chain);
    }
    own.saveOnStageFinished = saveOnStageFinished;
    own.teams.reserve(teams.size());
    for (const Team& team : teams) {
        Team copy = team;
        copy.riders = team.riders.Copy();
        copy.color = team.color.Copy();
        own.teams.push_back(std::move(copy));
    }
    own.riders = riders.Copy();
    own.results.stageResults.reserve(results.stageResults.size());
    for (const StageResults& stage : results.stageResults) {
        StageResults copy;
        copy.stageId = stage.stageId;
        copy.time = stage.time;
        copy.mountainResultsList = ::Unshared(stage.mountainResultsList);
        copy.mRiderResultsList = stage.mRiderResultsList.Copy();
        copy.sprintResultsList = ::Unshared(stage.sprintResultsList);
        copy.sRiderResultsList = stage.sRiderResultsList.Copy();
        copy.riderResultsList = stage.riderResultsList.Copy();
        copy.teamResultsList = stage.teamResultsList.Copy();
        own.results.stageResults.push_back(std::move(copy));
    }
    const OverallResults& overall = results.overallResults;
    own.results.overallResults.initialized = overall.initialized;
    own.results.overallResults.mRiderResultsList = overall.mRiderResultsList.Copy();
    own.results.overallResults.sRiderResultsList = overall.sRiderResultsList.Copy();
    own.results.overallResults.riderResultsList = overall.riderResultsList.Copy();
    own.results.overallResults.teamResultsList = overall.teamResultsList.Copy();
    own.results.overallResults.disabledRiders = overall.disabledRiders.Copy();
    own.results.overallResults.disabledTeams = overall.disabledTeams.Copy();
    own.entries = entries.Copy();
    own.entriesBase = entriesBase;
    return own;
}

int32_t Session::GetCurrentStageId() const { return Chain().Current().stageId; }

Stage Session::GetCurrentStage() const { return stageIdToStage.at(GetCurrentStageId()); }

Session::StageResults Session::GetCurrentStageResults() const {
    return stageIdToStageResultsDic.at(GetCurrentStageId());
}

int32_t Session::GetTurn() const {
    const auto& list = data.results.stageResults;
    if (list.empty()) throw std::out_of_range("no stage has been started");
    return list.back().time;
}

int32_t Session::GetTime() const { return GetCurrentStage().minutes + GetTurn(); }

// --- Stage life ---

void Session::BuildDictionaries() {
    teamIdToTeamDic = {};
    stageIdToStage = {};
    stageIdToStageResultsDic = {};
    riderIdToRiderDic = {};
    // Setting replaces: a later team, rider or stage with the same key wins.
    for (const Team& team : data.teams) {
        teamIdToTeamDic[team.teamId] = team;
        for (const Rider& rider : team.riders) riderIdToRiderDic[rider.GetNumber()] = rider;
    }
    for (const Stage& stage : Chain().stages) stageIdToStage[stage.stageId] = stage;
}

void Session::OnLoadSession() {
    stageIdToStageResultsDic = {};
    for (const StageResults& stage : data.results.stageResults) {
        if (!stageIdToStageResultsDic.emplace(stage.stageId, stage).second)
            throw DuplicateKeyError("stage " + std::to_string(stage.stageId) + " has two results records");
    }
}

void Session::CreateStageResults(int32_t stageId) {
    OverallResults& overall = data.results.overallResults;
    if (!overall.initialized) {
        overall.riderResultsList = {};
        overall.mRiderResultsList = {};
        overall.sRiderResultsList = {};
        overall.teamResultsList = {};
        overall.initialized = true;
        overall.disabledRiders = {};
        overall.disabledTeams = {};
    }
    const Stage stage = stageIdToStage.at(stageId);

    StageResults results;
    results.stageId = stageId;
    results.time = 0;
    for (int32_t bonusId = 0; bonusId < stage.mountainBonuses; ++bonusId)
        results.mountainResultsList.push_back(BonusResults{stageId, bonusId, {}});
    for (int32_t bonusId = 0; bonusId < stage.sprintBonuses; ++bonusId)
        results.sprintResultsList.push_back(BonusResults{stageId, bonusId, {}});

    data.results.stageResults.push_back(results);
    // The record is already appended when the id turns out to be taken.
    if (!stageIdToStageResultsDic.emplace(stageId, results).second)
        throw DuplicateKeyError("stage " + std::to_string(stageId) + " already has a results record");
}

void Session::NextTurn() {
    auto& list = data.results.stageResults;
    if (list.empty()) throw std::out_of_range("no stage has been started");
    StageResults last = list.back();
    last.time += 1;
    list.back() = last;
}

void Session::NextStage() {
    SharedList<Stage>& run = Chain().stageRun;
    if (run.empty()) throw std::out_of_range("the stage chain has no stage left to run");
    run.erase(run.begin());
}

// --- Finish results ---

void Session::AddResults(const SharedList<RiderResults>& rList) {
    const StageResults stage = GetCurrentStageResults();  // fails before anything changes
    // A copy: the batch may share its list with one of the classifications.
    const std::vector<RiderResults> batch = rList.Vec();
    SharedList<RiderResults> stageList = stage.riderResultsList;
    SharedList<RiderResults> general = data.results.overallResults.riderResultsList;

    // How each list stands: known to the index, or read here (and then renumbered whole).
    Index* index = Indexed();
    ListState generalState, stageState;
    if (index) {
        if (!index->generalState.known) index->generalState = Survey(general.Vec(), GeneralBefore);
        if (!index->stageState.known) index->stageState = Survey(stageList.Vec(), StageBefore);
        generalState = index->generalState;
        stageState = index->stageState;
    } else {
        generalState.ordered = MergeableTimes(general.Vec()) && std::is_sorted(general.begin(), general.end(), GeneralBefore);
        stageState.ordered = MergeableTimes(stageList.Vec()) && std::is_sorted(stageList.begin(), stageList.end(), StageBefore);
    }

    // Both lists are worked out apart and written back at the end, so that a failure (a time
    // out of range, an id that is not a number) leaves them as they were.
    if (batch.size() == 1 && generalState.ordered && stageState.ordered && MergeableTimes(batch)) {
        // One rider and both lists in order (a finish entry's usual case): he is moved to his
        // place in each, the entries between shifted, which is what sorting them whole gives.
        const RiderResults& r = batch.front();
        std::vector<RiderResults>& g = general.Vec();
        std::vector<RiderResults>& st = stageList.Vec();
        auto found = g.end();
        if (index && index->uniqueIds) {
            const auto standing = index->standing.find(r.riderId);
            if (standing != index->standing.end()) {
                size_t steps = 64;
                found = g.begin() + static_cast<std::ptrdiff_t>(
                                        Locate(g, r.riderId, standing->second.first, standing->second.second, steps));
                // Not found so: read the list.
                if (found == g.end())
                    found = std::find_if(g.begin(), g.end(), [&r](const RiderResults& e) { return e.riderId == r.riderId; });
            }
        } else {
            found = std::find_if(g.begin(), g.end(), [&r](const RiderResults& e) { return e.riderId == r.riderId; });
        }
        RiderResults entry{r.rank, r.riderId, r.time, 1, r.disabled};
        if (found != g.end()) {
            entry = *found;
            Added(entry, r);
        }
        if (entry.time != LAST) {
            // Nothing fails from here on.
            const bool isNew = found == g.end();
            size_t a = static_cast<size_t>(found - g.begin());
            // Room for one more, grown as push_back grows (not one more each time: a copy of
            // the list every entry).
            for (std::vector<RiderResults>* list : {&g, &st})
                if (list->size() == list->capacity()) list->reserve(2 * list->size() + 1);
            if (isNew) {
                a = g.size();
                g.push_back(std::move(entry));
            } else {
                g[a] = std::move(entry);
            }
            // Ahead of him: whoever the order puts first, and on a tie whoever stood first.
            const auto ahead = [&](size_t i) { return GeneralBefore(g[i], g[a]) || (!GeneralBefore(g[a], g[i]) && i < a); };
            size_t lo = 0, hi = g.size() - 1;
            while (lo < hi) {
                const size_t mid = lo + (hi - lo) / 2;
                if (ahead(mid < a ? mid : mid + 1)) lo = mid + 1;
                else hi = mid;
            }
            const auto at = [&g](size_t i) { return g.begin() + static_cast<std::ptrdiff_t>(i); };
            if (lo < a) std::rotate(at(lo), at(a), at(a + 1));
            else if (lo > a) std::rotate(at(a), at(a + 1), at(lo + 1));
            const size_t placed = static_cast<size_t>(std::upper_bound(st.begin(), st.end(), r, StageBefore) - st.begin());
            st.insert(st.begin() + static_cast<std::ptrdiff_t>(placed), r);
            // Only the places between his old and his new one change hands, when the others
            // have theirs as rank already.
            if (stageState.ranked) Renumber(st, placed, st.size() - 1);
            else Renumber(st);
            if (generalState.ranked) Renumber(g, std::min(lo, a), std::max(lo, a));
            else Renumber(g);
            if (index) {
                index->standing[r.riderId] = {g[lo].finishedStages, g[lo].time};
                index->generalCount = g.size();
                index->generalState.ranked = true;
                index->Placed(r.riderId);
                index->stageCount = st.size();
                index->stageState.ranked = true;
            }
            return;
        }
    }

    if (generalState.ordered && stageState.ordered && MergeableTimes(batch) &&
        MergeBatch(general.Vec(), stageList.Vec(), batch, generalState.ranked, stageState.ranked, index)) {
        if (index) {
            index->generalCount = general.size();
            index->stageCount = stageList.size();
            index->generalState.ranked = true;
            index->stageState.ranked = true;
        }
        return;
    }

    // Lists out of order (a loaded game may hold them so), or a sum at the time that sorts level
    // with none: the batch added, both lists sorted whole.
    std::vector<RiderResults> generalNext = general.Vec();
    Places places;
    places.reserve(batch.size());
    for (const RiderResults& r : batch) places.emplace(r.riderId, NOWHERE);
    FindFirst(places, generalNext, &RiderResults::riderId);
    for (const RiderResults& r : batch) {
        size_t& at = places.at(r.riderId);
        if (at != NOWHERE) {
            Added(generalNext[at], r);
        } else {
            at = generalNext.size();
            generalNext.push_back(RiderResults{r.rank, r.riderId, r.time, 1, r.disabled});
        }
    }
    std::vector<RiderResults> stageNext = stageList.Vec();
    stageNext.insert(stageNext.end(), batch.begin(), batch.end());
    std::stable_sort(generalNext.begin(), generalNext.end(), GeneralBefore);
    std::stable_sort(stageNext.begin(), stageNext.end(), StageBefore);
    Renumber(stageNext);
    Renumber(generalNext);

    stageList.Vec() = std::move(stageNext);
    general.Vec() = std::move(generalNext);
    // Sorted whole, the lists are indexed again.
    ForgetIndex();
}

bool Session::MergeBatch(std::vector<RiderResults>& g, std::vector<RiderResults>& st, const std::vector<RiderResults>& batch,
                         bool generalRanked, bool stageRanked, Index* index) {
    // Where each rider's entry stands (the first with his id), found by halves where the index
    // knows his standing.
    Places places;
    places.reserve(batch.size());
    for (const RiderResults& r : batch) places.emplace(r.riderId, NOWHERE);
    bool read = !index || !index->uniqueIds;
    // No more steps than one reading of the list.
    size_t steps = g.size();
    for (auto place = places.begin(); !read && place != places.end(); ++place) {
        const std::string riderId(place->first);
        const auto standing = index->standing.find(riderId);
        if (standing == index->standing.end()) continue;
        place->second = Locate(g, riderId, standing->second.first, standing->second.second, steps);
        // Not found so: the list is read.
        if (place->second == g.size()) read = true;
    }
    if (read) {
        for (auto& place : places) place.second = NOWHERE;
        FindFirst(places, g, &RiderResults::riderId);
    }

    // The entries the batch changes, with their new values: a rider's entry at its place, a new
    // rider's after the end of the list in the batch's order (where sorting whole finds them).
    struct Moving {
        size_t at;
        RiderResults entry;
    };
    std::vector<Moving> moving;
    std::unordered_map<std::string_view, size_t> movingOf;
    size_t added = 0;
    for (const RiderResults& r : batch) {
        const auto [it, first] = movingOf.emplace(r.riderId, moving.size());
        if (first) {
            const size_t at = places.at(r.riderId);
            if (at == NOWHERE) {
                moving.push_back({g.size() + added++, RiderResults{r.rank, r.riderId, r.time, 1, r.disabled}});
                continue;
            }
            moving.push_back({at, g[at]});
        }
        Added(moving[it->second].entry, r);
    }
    // A sum can reach the largest int, the time that sorts level with none: then sorted whole.
    for (const Moving& m : moving)
        if (m.entry.time == LAST) return false;
    // Nothing fails from here on.

    // In the order they are merged in: by the order, a tie by place.
    std::sort(moving.begin(), moving.end(), [](const Moving& a, const Moving& b) { return a.at < b.at; });
    std::stable_sort(moving.begin(), moving.end(),
                     [](const Moving& a, const Moving& b) { return GeneralBefore(a.entry, b.entry); });
    std::vector<size_t> left;  // the places the changed entries leave
    for (const Moving& m : moving)
        if (m.at < g.size()) left.push_back(m.at);
    std::sort(left.begin(), left.end());
    // The entries that stay, counted in order: the j-th stands at j plus the places left before it
    // (left[t] has left[t] - t staying entries before it).
    const size_t staying = g.size() - left.size();
    const auto placeOf = [&left](size_t j) {
        size_t lo = 0, hi = left.size();
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (left[mid] - mid <= j) lo = mid + 1;
            else hi = mid;
        }
        return j + lo;
    };
    // How many staying entries go before each changed one: those ahead in the order, and on a
    // tie those that stood first.
    std::vector<size_t> slot(moving.size());
    for (size_t i = 0, from = 0; i < moving.size(); ++i) {
        const Moving& m = moving[i];
        size_t lo = from, hi = staying;
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            const size_t at = placeOf(mid);
            if (GeneralBefore(g[at], m.entry) || (!GeneralBefore(m.entry, g[at]) && at < m.at)) lo = mid + 1;
            else hi = mid;
        }
        slot[i] = from = lo;
    }
    if (index)
        for (const Moving& m : moving) index->standing[m.entry.riderId] = {m.entry.finishedStages, m.entry.time};

    // Only the stretch from the first place left or taken to the last changes; with new riders,
    // everything after the last place taken moves on.
    const size_t first = std::min(left.empty() ? g.size() : left.front(), slot.front());
    const size_t total = g.size() + added;
    const size_t last = added > 0 ? total : std::max(left.back() + 1, slot.back() + moving.size());
    std::vector<RiderResults> stretch;
    stretch.reserve(last - first);
    for (size_t i = 0, at = first, t = 0, j = first; stretch.size() < last - first;) {
        if (i < moving.size() && slot[i] <= j) {
            stretch.push_back(std::move(moving[i++].entry));
            continue;
        }
        for (; t < left.size() && left[t] == at; ++t) ++at;
        stretch.push_back(std::move(g[at++]));
        ++j;
    }
    g.resize(total);
    std::move(stretch.begin(), stretch.end(), g.begin() + static_cast<std::ptrdiff_t>(first));
    if (generalRanked) Renumber(g, first, last - 1);
    else Renumber(g);

    // Each entry of the batch in turn after those level with it: what merging the batch, sorted
    // stably, into the list gives.
    size_t from = st.size();
    for (const RiderResults& r : batch) {
        const auto at = std::upper_bound(st.begin(), st.end(), r, StageBefore);
        from = std::min(from, static_cast<size_t>(at - st.begin()));
        st.insert(at, r);
    }
    if (stageRanked) Renumber(st, from, st.size() - 1);
    else Renumber(st);
    if (index)
        for (const RiderResults& r : batch) index->Placed(r.riderId);
    return true;
}

int32_t Session::GetTimeReduction(int32_t rank) {
    switch (rank) {
        case 1: return 10;
        case 2: return 6;
        case 3: return 4;
        default: return 0;
    }
}

void Session::InsertTeamRank(SharedList<TeamResults>& tResults, int32_t startPos, int32_t duplicates) {
    InsertRank(tResults, startPos, duplicates);
}

void Session::InsertBonusRank(SharedList<RiderBonusResults>& bResults, int32_t startPos, int32_t duplicates) {
    InsertRank(bResults, startPos, duplicates);
}

// --- Sprint and mountain points ---

int32_t Session::GetBonusScore(int32_t rank) {
    switch (rank) {
        case 1: return 5;
        case 2: return 3;
        case 3: return 2;
        default: return 1;
    }
}

void Session::AddResults(BonusResults bResults, const SharedList<std::string>& riderIds, BonusType type) {
    // A copy: the riders may be handed over in the bonus's own list.
    const std::vector<std::string> added = riderIds.Vec();
    for (const std::string& id : added) bResults.riderIds.push_back(id);

    const StageResults stage = GetCurrentStageResults();
    const bool known = type == BonusType::M || type == BonusType::S;
    const SharedList<BonusResults> bonuses = type == BonusType::M   ? stage.mountainResultsList
                                             : type == BonusType::S ? stage.sprintResultsList
                                                                    : SharedList<BonusResults>();
    const SharedList<RiderResults>& generalTimes = data.results.overallResults.riderResultsList;

    // Stage points are recomputed from every bonus of the kind, whatever the order of the calls.
    SharedList<RiderBonusResults> totals;
    std::unordered_map<std::string, size_t> totalOf;
    for (const BonusResults& bonus : bonuses) {
        for (size_t i = 0; i < bonus.riderIds.size(); ++i) {
            const std::string& id = bonus.riderIds[i];
            const int32_t points = GetBonusScore(static_cast<int32_t>(i) + 1);
            const auto [at, isNew] = totalOf.emplace(id, totals.size());
            if (isNew) {
                totals.push_back(RiderBonusResults{0, 0, id, points});
            } else {
                RiderBonusResults& entry = totals[at->second];
                entry.score = Score(int64_t{entry.score} + points, id);
            }
        }
    }
    SortPoints(totals, generalTimes);

    // The general points grow by the riders of this call only, at their final place in the bonus.
    // Worked out apart: a score out of range leaves both points lists as they were.
    OverallResults& overall = data.results.overallResults;
    SharedList<RiderBonusResults> generalList = type == BonusType::M   ? overall.mRiderResultsList
                                                : type == BonusType::S ? overall.sRiderResultsList
                                                                       : SharedList<RiderBonusResults>();
    SharedList<RiderBonusResults> general = generalList.Copy();
    const auto& order = bResults.riderIds.Vec();
    Places places;
    for (const std::string& id : added) places.emplace(id, NOWHERE);
    FindFirst(places, general.Vec(), &RiderBonusResults::riderId);
    for (const std::string& id : added) {
        const auto first = std::find(order.begin(), order.end(), id);
        const int32_t points = GetBonusScore(static_cast<int32_t>(first - order.begin()) + 1);
        size_t& at = places.at(id);
        if (at == NOWHERE) {
            at = general.size();
            general.push_back(RiderBonusResults{0, 0, id, points});
        } else {
            RiderBonusResults& entry = general[at];
            entry.score = Score(int64_t{entry.score} + points, id);
        }
    }
    SortPoints(general, generalTimes);

    if (known) {
        SharedList<RiderBonusResults> stageList =
            type == BonusType::M ? stage.mRiderResultsList : stage.sRiderResultsList;
        stageList.clear();  // the same list object, refilled
        for (const RiderBonusResults& entry : totals) stageList.push_back(entry);
    }
    generalList.Vec() = std::move(general.Vec());
}

// --- Stage completion ---

void Session::StageFinished() {
    const StageResults stage = GetCurrentStageResults();
    OverallResults& overall = data.results.overallResults;

    // Every list is worked out apart and written back at the end: a failure (a time out of
    // range in a loaded game, a rider of no known team) leaves the game as it was.
    std::vector<RiderResults> placed = stage.riderResultsList.Vec();
    std::vector<RiderResults> general = overall.riderResultsList.Vec();

    // Time bonuses for the first three places that have a time; the bonus shrinks from place
    // to place, so the stage list stays in order.
    for (size_t k = 1; k <= 3 && k <= placed.size(); ++k) {
        RiderResults& entry = placed[k - 1];
        if (entry.time == NO_TIME) continue;
        const int32_t c = GetTimeReduction(static_cast<int32_t>(k));
        entry.time = LessBonus(entry.time, c, entry.riderId);
        const auto inGeneral = std::find_if(general.begin(), general.end(),
                                            [&entry](const RiderResults& r) { return r.riderId == entry.riderId; });
        if (inGeneral != general.end() && inGeneral->time != NO_TIME)
            inGeneral->time = LessBonus(inGeneral->time, c, entry.riderId);
    }
    std::stable_sort(general.begin(), general.end(), GeneralBefore);
    Renumber(general);

    // A team's stage time: its three best-placed riders with a time. One walk down the stage
    // list serves every team; it ends once every team has its three.
    struct TeamSum {
        int64_t sum = 0;
        int needed = 3;
    };
    std::unordered_map<std::string, TeamSum> sums;
    for (const Team& team : data.teams) sums.emplace(team.teamId, TeamSum{});
    size_t incomplete = sums.size();
    for (const RiderResults& r : placed) {
        if (incomplete == 0) break;
        if (r.time == NO_TIME) continue;
        const auto team = sums.find(riderIdToRiderDic.at(r.riderId).teamId);
        if (team == sums.end() || team->second.needed == 0) continue;
        team->second.sum += r.time;
        if (--team->second.needed == 0) --incomplete;
    }

    std::vector<TeamResults> stageTeams = stage.teamResultsList.Vec();
    std::unordered_set<std::string> disabled(overall.disabledTeams.begin(), overall.disabledTeams.end());
    std::vector<std::string> newlyDisabled;
    for (const Team& team : data.teams) {
        const TeamSum& total = sums.at(team.teamId);
        // With no rider placed at all, no entry was examined and the team stays in.
        const bool out = total.needed > 0 && !placed.empty();
        if (out && disabled.insert(team.teamId).second) newlyDisabled.push_back(team.teamId);
        stageTeams.push_back(TeamResults{0, 0, out ? NO_TIME : TeamTime(total.sum, team.teamId), team.teamId, out});
    }
    std::stable_sort(stageTeams.begin(), stageTeams.end(), TeamBefore);

    std::vector<TeamResults> generalTeams = overall.teamResultsList.Vec();
    Places places;
    places.reserve(stageTeams.size());
    for (const TeamResults& t : stageTeams) places.emplace(t.teamId, NOWHERE);
    FindFirst(places, generalTeams, &TeamResults::teamId);
    for (const TeamResults& t : stageTeams) {
        size_t& at = places.at(t.teamId);
        if (at != NOWHERE) {
            TeamResults& entry = generalTeams[at];
            // A team out once stays out: adding a stage time to -1 would read as a real time.
            const bool wasOut = entry.time == NO_TIME;
            entry.disabled = t.disabled || wasOut;
            entry.time = (t.disabled || wasOut) ? NO_TIME : TeamTime(int64_t{entry.time} + t.time, t.teamId);
        } else {
            at = generalTeams.size();
            generalTeams.push_back(t);
        }
    }
    std::stable_sort(generalTeams.begin(), generalTeams.end(), TeamBefore);

    SharedList<RiderResults> stageList = stage.riderResultsList;
    stageList.Vec() = std::move(placed);
    overall.riderResultsList.Vec() = std::move(general);
    for (const std::string& teamId : newlyDisabled) overall.disabledTeams.push_back(teamId);
    SharedList<TeamResults> stageTeamList = stage.teamResultsList;
    stageTeamList.Vec() = std::move(stageTeams);
    GiveTeamRanks(stageTeamList);
    overall.teamResultsList.Vec() = std::move(generalTeams);
    GiveTeamRanks(overall.teamResultsList);
    // The time bonuses changed times in place.
    ForgetIndex();
}

