#include "core/StoreJson.h"

#include <set>

#include "core/JsonRead.h"

namespace StoreJson {

using namespace JsonRead;

namespace {

template <typename T, typename Each>
Json ArrayOf(const SharedList<T>& list, Each each) {
    Json array = Json::array();
    for (const T& item : list) array.push_back(each(item));
    return array;
}

template <typename T>
Json Records(const SharedList<T>& list) {
    return ArrayOf(list, [](const T& item) { return ToJson(item); });
}

template <typename T>
SharedList<T> ReadRecords(const Json& j, const std::string& where) {
    SharedList<T> list;
    ForEach(j, where, [&](const Json& item, const std::string& at) { list.push_back(FromJson<T>(item, at)); });
    return list;
}

SharedList<int32_t> ReadInts(const Json& j, const std::string& where) {
    SharedList<int32_t> list;
    ForEach(j, where, [&](const Json& item, const std::string& at) { list.push_back(Int(item, at)); });
    return list;
}

SharedList<std::string> ReadStrings(const Json& j, const std::string& where) {
    SharedList<std::string> list;
    ForEach(j, where, [&](const Json& item, const std::string& at) { list.push_back(String(item, at)); });
    return list;
}

Json Ints(const SharedList<int32_t>& list) {
    return ArrayOf(list, [](int32_t v) { return Json(v); });
}
Json Strings(const SharedList<std::string>& list) {
    return ArrayOf(list, [](const std::string& v) { return Json(v); });
}

// Replacement characters for broken UTF-8 rather than a failed save: a garbled letter in a
// name loses nothing else of the game.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The checks across records that the engine relies on after a load: every stage's results
// name a stage of the chain, and no stage has two results records.
void CheckStageResults(const Session::Data& data) {
    std::set<int32_t> chain;
    for (const Stage& stage : data.stageChain->stages) chain.insert(stage.stageId);
    std::set<int32_t> seen;
    const auto& list = data.results.stageResults;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "results.stageResults[" + std::to_string(i) + "]";
        const int32_t id = list[i].stageId;
        if (!chain.count(id))
            Fail(where, "results for stage " + std::to_string(id) + ", which is not in the stage chain");
        if (!seen.insert(id).second) Fail(where, "a second results record for stage " + std::to_string(id));
    }
}

}  // namespace

// --- Writing: one object per record, keys in declaration order ---

Json ToJson(const Rider& rider) {
    return Json{{"teamId", rider.teamId}, {"name", rider.name}, {"number", rider.number}};
}

Json ToJson(const Team& team) {
    Json color = Json::array();
    for (float c : team.color) color.push_back(JsonRead::Float(c));
    return Json{{"teamId", team.teamId}, {"name", team.name}, {"riders", Records(team.riders)}, {"color", color}};
}

Json ToJson(const Stage& stage) {
    return Json{{"name", stage.name},
                {"stageId", stage.stageId},
                {"officialNum", stage.officialNum},
                {"minutes", stage.minutes},
                {"length", stage.length},
                {"mountainBonuses", stage.mountainBonuses},
                {"sprintBonuses", stage.sprintBonuses}};
}

Json ToJson(const StageChain& chain) {
    return Json{{"stages", Records(chain.stages)}, {"stageRun", Records(chain.stageRun)}};
}

Json ToJson(const Session::BonusResults& b) {
    return Json{{"stageId", b.stageId}, {"bonusId", b.bonusId}, {"riderIds", Strings(b.riderIds)}};
}

Json ToJson(const Session::RiderResults& r) {
    return Json{{"rank", r.rank},
                {"riderId", r.riderId},
                {"time", r.time},
                {"finishedStages", r.finishedStages},
                {"disabled", r.disabled}};
}

Json ToJson(const Session::TeamResults& t) {
    return Json{{"sRank", t.sRank}, {"eRank", t.eRank}, {"time", t.time}, {"teamId", t.teamId}, {"disabled", t.disabled}};
}

Json ToJson(const Session::RiderBonusResults& b) {
    return Json{{"sRank", b.sRank}, {"eRank", b.eRank}, {"riderId", b.riderId}, {"score", b.score}};
}

Json ToJson(const Session::StageResults& s) {
    return Json{{"stageId", s.stageId},
                {"time", s.time},
                {"mountainResultsList", Records(s.mountainResultsList)},
                {"mRiderResultsList", Records(s.mRiderResultsList)},
                {"sprintResultsList", Records(s.sprintResultsList)},
                {"sRiderResultsList", Records(s.sRiderResultsList)},
                {"riderResultsList", Records(s.riderResultsList)},
                {"teamResultsList", Records(s.teamResultsList)}};
}

Json ToJson(const Session::OverallResults& o) {
    return Json{{"initialized", o.initialized},
                {"mRiderResultsList", Records(o.mRiderResultsList)},
                {"sRiderResultsList", Records(o.sRiderResultsList)},
                {"riderResultsList", Records(o.riderResultsList)},
                {"teamResultsList", Records(o.teamResultsList)},
                {"disabledRiders", Ints(o.disabledRiders)},
                {"disabledTeams", Strings(o.disabledTeams)}};
}

Json ToJson(const Session::Results& r) {
    return Json{{"stageResults", Records(r.stageResults)}, {"overallResults", ToJson(r.overallResults)}};
}

Json ToJson(const RaceEntry& e) {
    switch (e.kind) {
        case RaceEntry::Kind::Turns: return Json{{"do", "turns"}, {"count", e.count}};
        case RaceEntry::Kind::Bonus:
            return Json{{"do", "bonus"},
                        {"type", e.type == BonusType::M ? "M" : "S"},
                        {"bonusId", e.bonusId},
                        {"riders", e.riderIds}};
        case RaceEntry::Kind::Finish: return Json{{"do", "finish"}, {"seconds", e.seconds}, {"riders", e.riderIds}};
    }
    return Json::object();
}

Json ToJson(const Session::Data& d) {
    // A session without a chain yet still writes the chain's two empty lists.
    const Json chain = d.stageChain ? ToJson(*d.stageChain) : ToJson(StageChain());
    Json j{{"key", d.key},
           {"stageChain", chain},
           {"saveOnStageFinished", d.saveOnStageFinished},
           {"teams", Records(d.teams)},
           {"riders", Records(d.riders)},
           {"results", ToJson(d.results)}};
    // Entries that start at a loaded point cannot be played from the race's start: a reader
    // would take them for the whole race, so they stay in memory only. A game without entries
    // writes the file it always did.
    if (!d.entriesBase && !d.entries.empty()) j["entries"] = Records(d.entries);
    return j;
}

Json ToJson(const StageRace& race) { return Json{{"name", race.name}, {"stageIds", Ints(race.stageIds)}}; }

Json ToJson(const StageData& data) {
    return Json{{"raceStages", Records(data.raceStages)}, {"allStages", Records(data.allStages)}};
}

Json ToJson(const TeamsData& data) { return Json{{"teams", Records(data.teams)}}; }

// --- Reading: keys by name, every key required ---

template <>
Rider FromJson<Rider>(const Json& j, const std::string& w) {
    Rider rider;
    rider.teamId = Get(j, w, "teamId", String);
    rider.name = Get(j, w, "name", String);
    rider.number = Get(j, w, "number", Int);
    return rider;
}

template <>
Team FromJson<Team>(const Json& j, const std::string& w) {
    const std::string teamId = Get(j, w, "teamId", String);
    const std::string name = Get(j, w, "name", String);
    SharedList<Rider> riders = Get(j, w, "riders", ReadRecords<Rider>);
    const std::string colorAt = Child(w, "color");
    const Json& colorJson = JsonRead::Array(Field(j, w, "color"), colorAt);
    if (colorJson.size() != 4)
        Fail(colorAt, "a colour needs 4 numbers (red, green, blue, alpha), found " + std::to_string(colorJson.size()));
    SharedList<float> color;
    ForEach(colorJson, colorAt, [&](const Json& c, const std::string& at) { color.push_back(JsonRead::Float(c, at)); });
    // Built field by field, not through the constructor: the file's riders keep their own
    // team ids, as they were saved.
    Team team;
    team.teamId = teamId;
    team.name = name;
    team.riders = riders;
    team.color = color;
    return team;
}

template <>
Stage FromJson<Stage>(const Json& j, const std::string& w) {
    Stage stage;
    stage.name = Get(j, w, "name", String);
    stage.stageId = Get(j, w, "stageId", Int);
    stage.officialNum = Get(j, w, "officialNum", Int);
    stage.minutes = Get(j, w, "minutes", Int);
    stage.length = Get(j, w, "length", Int);
    stage.mountainBonuses = Get(j, w, "mountainBonuses", Int);
    stage.sprintBonuses = Get(j, w, "sprintBonuses", Int);
    return stage;
}

template <>
Session::BonusResults FromJson<Session::BonusResults>(const Json& j, const std::string& w) {
    Session::BonusResults b;
    b.stageId = Get(j, w, "stageId", Int);
    b.bonusId = Get(j, w, "bonusId", Int);
    b.riderIds = Get(j, w, "riderIds", ReadStrings);
    return b;
}

template <>
Session::RiderResults FromJson<Session::RiderResults>(const Json& j, const std::string& w) {
    Session::RiderResults r;
    r.rank = Get(j, w, "rank", Int);
    r.riderId = Get(j, w, "riderId", String);
    r.time = Get(j, w, "time", Int);
    r.finishedStages = Get(j, w, "finishedStages", Int);
    r.disabled = Get(j, w, "disabled", Bool);
    return r;
}

template <>
Session::TeamResults FromJson<Session::TeamResults>(const Json& j, const std::string& w) {
    Session::TeamResults t;
    t.sRank = Get(j, w, "sRank", Int);
    t.eRank = Get(j, w, "eRank", Int);
    t.time = Get(j, w, "time", Int);
    t.teamId = Get(j, w, "teamId", String);
    t.disabled = Get(j, w, "disabled", Bool);
    return t;
}

template <>
Session::RiderBonusResults FromJson<Session::RiderBonusResults>(const Json& j, const std::string& w) {
    Session::RiderBonusResults b;
    b.sRank = Get(j, w, "sRank", Int);
    b.eRank = Get(j, w, "eRank", Int);
    b.riderId = Get(j, w, "riderId", String);
    b.score = Get(j, w, "score", Int);
    return b;
}

template <>
Session::StageResults FromJson<Session::StageResults>(const Json& j, const std::string& w) {
    Session::StageResults s;
    s.stageId = Get(j, w, "stageId", Int);
    s.time = Get(j, w, "time", Int);
    s.mountainResultsList = Get(j, w, "mountainResultsList", ReadRecords<Session::BonusResults>);
    s.mRiderResultsList = Get(j, w, "mRiderResultsList", ReadRecords<Session::RiderBonusResults>);
    s.sprintResultsList = Get(j, w, "sprintResultsList", ReadRecords<Session::BonusResults>);
    s.sRiderResultsList = Get(j, w, "sRiderResultsList", ReadRecords<Session::RiderBonusResults>);
    s.riderResultsList = Get(j, w, "riderResultsList", ReadRecords<Session::RiderResults>);
    s.teamResultsList = Get(j, w, "teamResultsList", ReadRecords<Session::TeamResults>);
    return s;
}

template <>
Session::OverallResults FromJson<Session::OverallResults>(const Json& j, const std::string& w) {
    Session::OverallResults o;
    o.initialized = Get(j, w, "initialized", Bool);
    o.mRiderResultsList = Get(j, w, "mRiderResultsList", ReadRecords<Session::RiderBonusResults>);
    o.sRiderResultsList = Get(j, w, "sRiderResultsList", ReadRecords<Session::RiderBonusResults>);
    o.riderResultsList = Get(j, w, "riderResultsList", ReadRecords<Session::RiderResults>);
    o.teamResultsList = Get(j, w, "teamResultsList", ReadRecords<Session::TeamResults>);
    o.disabledRiders = Get(j, w, "disabledRiders", ReadInts);
    o.disabledTeams = Get(j, w, "disabledTeams", ReadStrings);
    return o;
}

template <>
Session::Results FromJson<Session::Results>(const Json& j, const std::string& w) {
    Session::Results r;
    r.stageResults = Get(j, w, "stageResults", ReadRecords<Session::StageResults>);
    r.overallResults = Get(j, w, "overallResults", FromJson<Session::OverallResults>);
    return r;
}

template <>
std::shared_ptr<StageChain> FromJson<std::shared_ptr<StageChain>>(const Json& j, const std::string& w) {
    auto chain = std::make_shared<StageChain>();
    // Filled directly: a saved chain is taken as it was saved, stageRun included.
    chain->stages = Get(j, w, "stages", ReadRecords<Stage>);
    chain->stageRun = Get(j, w, "stageRun", ReadRecords<Stage>);
    return chain;
}

template <>
RaceEntry FromJson<RaceEntry>(const Json& j, const std::string& w) {
    RaceEntry e;
    const std::string kind = Get(j, w, "do", String);
    if (kind == "turns") {
        e.kind = RaceEntry::Kind::Turns;
        e.count = Get(j, w, "count", Int);
        if (e.count < 1) Fail(Child(w, "count"), "a turns entry counts at least one turn");
    } else if (kind == "bonus") {
        e.kind = RaceEntry::Kind::Bonus;
        const std::string type = Get(j, w, "type", String);
        if (type != "M" && type != "S") Fail(Child(w, "type"), "unknown bonus type \"" + type + "\" (M or S)");
        e.type = type == "M" ? BonusType::M : BonusType::S;
        e.bonusId = Get(j, w, "bonusId", Int);
        e.riderIds = Get(j, w, "riders", ReadStrings).Vec();
    } else if (kind == "finish") {
        e.kind = RaceEntry::Kind::Finish;
        e.seconds = Get(j, w, "seconds", Int);
        e.riderIds = Get(j, w, "riders", ReadStrings).Vec();
    } else {
        Fail(Child(w, "do"), "unknown entry \"" + kind + "\" (turns, bonus or finish)");
    }
    return e;
}

template <>
Session::Data FromJson<Session::Data>(const Json& j, const std::string& w) {
    Session::Data d;
    d.key = Get(j, w, "key", String);
    d.stageChain = Get(j, w, "stageChain", FromJson<std::shared_ptr<StageChain>>);
    d.saveOnStageFinished = Get(j, w, "saveOnStageFinished", Bool);
    d.teams = Get(j, w, "teams", ReadRecords<Team>);
    d.riders = Get(j, w, "riders", ReadRecords<Rider>);
    d.results = Get(j, w, "results", FromJson<Session::Results>);
    // Saves written before the race kept its entries have none: the game then starts its
    // entries at the loaded point (SessionManager::LoadSession).
    if (j.contains("entries")) d.entries = Get(j, w, "entries", ReadRecords<RaceEntry>);
    CheckStageResults(d);
    return d;
}

template <>
StageRace FromJson<StageRace>(const Json& j, const std::string& w) {
    StageRace race;
    race.name = Get(j, w, "name", String);
    race.stageIds = Get(j, w, "stageIds", ReadInts);
    return race;
}

template <>
StageData FromJson<StageData>(const Json& j, const std::string& w) {
    StageData data;
    data.raceStages = Get(j, w, "raceStages", ReadRecords<StageRace>);
    data.allStages = Get(j, w, "allStages", ReadRecords<Stage>);
    return data;
}

template <>
TeamsData FromJson<TeamsData>(const Json& j, const std::string& w) {
    TeamsData data;
    data.teams = Get(j, w, "teams", ReadRecords<Team>);
    return data;
}

// --- Whole files ---

template <>
std::string Write<Session::Data>(const Session::Data& record) { return Dump(ToJson(record)); }
template <>
std::string Write<TeamsData>(const TeamsData& record) { return Dump(ToJson(record)); }
template <>
std::string Write<StageData>(const StageData& record) { return Dump(ToJson(record)); }

template <>
Session::Data Read<Session::Data>(std::string_view text) { return FromJson<Session::Data>(Parse(text), ""); }
template <>
TeamsData Read<TeamsData>(std::string_view text) { return FromJson<TeamsData>(Parse(text), ""); }
template <>
StageData Read<StageData>(std::string_view text) { return FromJson<StageData>(Parse(text), ""); }

}  // namespace StoreJson
