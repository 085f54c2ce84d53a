// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StoreJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>

#include "core/JsonRead.h"
#include "core/Log.h"
#include "core/Overloaded.h"

namespace StoreJson {

using namespace JsonRead;

// Builds the path from the root down by asking the parent first, for example
// "results.stageResults[2].time". A key gets a dot only when there is text before it; an index is
// attached directly. The string is made only when asked for, so reading a sound file does not pay
// for paths.
std::string Place::Text() const {
    if (!m_parent) return m_root ? *m_root : std::string(m_literal ? m_literal : "");
    const std::string parent = m_parent->Text();
    if (m_key) return parent.empty() ? std::string(m_key) : parent + "." + m_key;
    return parent + "[" + std::to_string(m_index) + "]";
}

namespace {

// Reads a JSON array into a list in file order, with FromJson<T> for each element. Each element
// gets its own Place, so an error names the index at which it happened. Passed by name to Get
// wherever a field holds a list of records.
template <typename T>
SharedList<T> ReadRecords(const Json& j, const Place& where) {
    SharedList<T> list;
    ForEach(j, where, [&](const Json& item, const Place& at) { list.push_back(FromJson<T>(item, at)); });
    return list;
}

SharedList<int32_t> ReadInts(const Json& j, const Place& where) {
    SharedList<int32_t> list;
    ForEach(j, where, [&](const Json& item, const Place& at) { list.push_back(Int(item, at)); });
    return list;
}

SharedList<std::string> ReadStrings(const Json& j, const Place& where) {
    SharedList<std::string> list;
    ForEach(j, where, [&](const Json& item, const Place& at) { list.push_back(String(item, at)); });
    return list;
}

// Replacement characters for broken UTF-8 rather than a failed save: a garbled letter in a
// name loses nothing else of the game.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The checks across records that the engine relies on after a load: every stage's results
// name a stage of the chain, and no stage has two results records.
void CheckStageResults(const Session::Data& data) {
    // Collected from `stages` and not from stageRun, because a finished stage has left stageRun
    // while its results remain. A set is enough: only the presence of an id matters.
    std::set<int32_t> chain;
    for (const Stage& stage : data.stageChain->stages) chain.insert(stage.stageId);
    std::set<int32_t> seen;
    const auto& list = data.results.stageResults;
    for (size_t i = 0; i < list.size(); ++i) {
        // Written out by hand in the form Place::Text uses, since these checks run on finished
        // records, when the Place objects of the reading are gone.
        const std::string where = "results.stageResults[" + std::to_string(i) + "]";
        const int32_t id = list[i].stageId;
        if (!chain.count(id))
            Fail(where, "results for stage " + std::to_string(id) + ", which is not in the stage chain");
        // insert reports false when the id was there already. A second record would count twice
        // wherever stage results are added up, as in Standings::PreviousGeneralOrder.
        if (!seen.insert(id).second) Fail(where, "a second results record for stage " + std::to_string(id));
    }
}

}  // namespace

namespace {

// Every key the records below read and write, in byte order.
constexpr std::string_view FIELD_NAMES[] = {
    "allStages", "bonusId", "color", "count", "disabled", "disabledRiders", "disabledTeams", "do",
    "eRank", "entries", "finishedStages", "initialized", "key", "length", "mRiderResultsList",
    "minutes", "mountainBonuses", "mountainResultsList", "name", "number", "officialNum",
    "overallResults", "raceStages", "rank", "results", "riderId", "riderIds", "riderResultsList",
    "riders", "sRank", "sRiderResultsList", "saveOnStageFinished", "score", "seconds", "sprintBonuses",
    "sprintResultsList", "stageChain", "stageId", "stageIds", "stageResults", "stageRun", "stages",
    "teamId", "teamResultsList", "teams", "time", "type",
};
// Stops the build when a new name is put in the wrong spot. The lookup does not depend on the
// order, as it scans a whole length group; the check keeps the list readable. It does not catch a
// name entered twice, since equal neighbours count as sorted.
static_assert(std::is_sorted(std::begin(FIELD_NAMES), std::end(FIELD_NAMES)));

// Computed from the list, so a longer new name enlarges the index table by itself. At present it
// is 19, the length of "mountainResultsList".
constexpr size_t LONGEST_FIELD_NAME = std::max_element(std::begin(FIELD_NAMES), std::end(FIELD_NAMES), [](auto a, auto b) {
                                          return a.size() < b.size();
                                      })->size();

// The names grouped by length: every key of a file is looked up, and most lengths hold a
// handful of names or none.
struct NamesByLength {
    // All names in one array, shortest first; `first` cuts it into groups.
    std::string_view names[std::size(FIELD_NAMES)] = {};
    size_t first[LONGEST_FIELD_NAME + 2] = {};  // names of length n: [first[n], first[n + 1])
};

// One pass over all names per length, noting where each group begins. "do" is the only name of two
// letters and "key" the only one of three, so first[2] is 0, first[3] is 1 and first[4] is 2. The
// four names of length 4 then take places 2 to 5, and first[5] is 6. A length without names gets
// an empty range.
constexpr NamesByLength GroupByLength() {
    NamesByLength group;
    size_t next = 0;
    for (size_t length = 0; length <= LONGEST_FIELD_NAME; ++length) {
        group.first[length] = next;
        for (std::string_view name : FIELD_NAMES)
            if (name.size() == length) group.names[next++] = name;
    }
    // One entry past the longest length, so that the group of the longest names has an end like
    // the others.
    group.first[LONGEST_FIELD_NAME + 1] = next;
    return group;
}

// Built at compile time, so a lookup needs no set-up and no allocation.
constexpr NamesByLength FIELD_NAMES_BY_LENGTH = GroupByLength();

}  // namespace

// Compares a key only with the names of its own length, and looks at the first letter before the
// whole text. An empty key falls into an empty range, so key[0] is not read for it.
bool IsFieldName(std::string_view key) {
    // Keeps the index below inside `first`: the largest one used is LONGEST_FIELD_NAME + 1, its
    // last element.
    if (key.size() > LONGEST_FIELD_NAME) return false;
    const NamesByLength& group = FIELD_NAMES_BY_LENGTH;
    for (size_t i = group.first[key.size()]; i < group.first[key.size() + 1]; ++i)
        if (group.names[i][0] == key[0] && group.names[i] == key) return true;
    return false;
}

// --- Writing: straight from the records into the text, keys in declaration order ---
//
// The text is what dumping an ordered tree of the same records gives, byte for byte, without
// building the tree first: a save is written on every finished stage and most of a tree's cost
// is its allocations.

namespace {

// Appends JSON text piece by piece, with a single flag deciding on commas. For
// {"count":3,"type":"M"}: the brace sets m_first, so "count" gets no comma; the key sets it again,
// so 3 gets none; writing 3 leaves it false, so "type" is preceded by a comma. Nothing checks the
// nesting: every Begin needs its End, and inside an object each Key needs exactly one value after
// it.
class Writer {
public:
    // Keeps a reference to the string, which must outlive the writer. The text is appended, so
    // anything already in the string stays.
    explicit Writer(std::string& out) : m_out(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // Keys are the field names: plain ASCII, never escaped.
    Writer& Key(const char* key) {
        Separate();
        m_out += '"';
        m_out += key;
        m_out += "\":";
        // The value after the colon must not be preceded by a comma, so it is treated like the
        // first item after a bracket.
        m_first = true;
        return *this;
    }

    void Value(int32_t value) {
        Separate();
        // The longest value, -2147483648, takes 11 characters, so to_chars always has room and its
        // error code is not looked at.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        m_out.append(digits, end);
    }
    void Value(bool value) {
        Separate();
        m_out += value ? "true" : "false";
    }
    void Value(const std::string& text) {
        Separate();
        // Most names need no escaping; anything else (quotes, control characters, UTF-8,
        // broken UTF-8 turned into replacement characters) is left to the library's own
        // escaping, so both ways give the same text.
        const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
            // Bytes of multi-byte UTF-8 characters fail this test whether char is signed (they are
            // negative, below 0x20) or unsigned (they are above 0x7F), so they always take the
            // library's path.
            return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
        });
        if (plain) {
            m_out += '"';
            m_out += text;
            m_out += '"';
        } else {
            // The library's output already includes the surrounding quotes, so none are added
            // here.
            m_out += Dump(Json(text));
        }
    }
    void Value(float value) {
        Separate();
        m_out += Dump(JsonRead::Float(value));
    }

private:
    // Called before every key, value and opening bracket, but not before a closing one, which
    // never takes a comma.
    void Separate() {
        if (!m_first) m_out += ',';
        m_first = false;
    }
    void Open(char bracket) {
        Separate();
        m_out += bracket;
        m_first = true;
    }
    // One flag is enough for any depth: whatever was closed, even an empty list, is an item of the
    // surrounding object or array, so the next item there needs a comma. Clearing the flag
    // restores exactly that state without a stack.
    void Close(char bracket) {
        m_out += bracket;
        m_first = false;
    }

    std::string& m_out;
    bool m_first = true;
};

// These two let the list template below write plain lists of numbers and strings, such as stageIds
// or riderIds, the same way as lists of records.
void Put(Writer& w, int32_t v) { w.Value(v); }
void Put(Writer& w, const std::string& v) { w.Value(v); }

// The inner Put is looked up when the template is instantiated, through the namespace of Writer,
// so it also finds the overloads for records that are defined further down.
template <typename T>
void Put(Writer& w, const SharedList<T>& list) {
    w.BeginArray();
    for (const T& item : list) Put(w, item);
    w.EndArray();
}

// One object: `fields` writes its keys and values.
template <typename Fields>
void Object(Writer& w, Fields fields) {
    w.BeginObject();
    fields();
    w.EndObject();
}

void Put(Writer& w, const Rider& rider) {
    Object(w, [&] {
        w.Key("teamId").Value(rider.teamId);
        w.Key("name").Value(rider.name);
        w.Key("number").Value(rider.number);
    });
}

void Put(Writer& w, const Team& team) {
    Object(w, [&] {
        w.Key("teamId").Value(team.teamId);
        w.Key("name").Value(team.name);
        Put(w.Key("riders"), team.riders);
        // Walked by hand because there is no Put for float: the list template would settle for the
        // int32_t overload and cut 0.5 down to 0.
        w.Key("color").BeginArray();
        // Channels run 0..1; one that is not a finite number (which the reader would refuse) is
        // written as the nearest end of that range, 0 for no number at all.
        for (float c : team.color) w.Value(std::isfinite(c) ? c : c > 0 ? 1.0f : 0.0f);
        w.EndArray();
    });
}

void Put(Writer& w, const Stage& stage) {
    Object(w, [&] {
        w.Key("name").Value(stage.name);
        w.Key("stageId").Value(stage.stageId);
        w.Key("officialNum").Value(stage.officialNum);
        w.Key("minutes").Value(stage.minutes);
        w.Key("length").Value(stage.length);
        w.Key("mountainBonuses").Value(stage.mountainBonuses);
        w.Key("sprintBonuses").Value(stage.sprintBonuses);
    });
}

// Both lists are written in full. The reader does not work out the remaining stages from the
// results, so leaving out stageRun would lose how far the race has come.
void Put(Writer& w, const StageChain& chain) {
    Object(w, [&] {
        Put(w.Key("stages"), chain.stages);
        Put(w.Key("stageRun"), chain.stageRun);
    });
}

void Put(Writer& w, const Session::BonusResults& b) {
    Object(w, [&] {
        w.Key("stageId").Value(b.stageId);
        w.Key("bonusId").Value(b.bonusId);
        Put(w.Key("riderIds"), b.riderIds);
    });
}

void Put(Writer& w, const Session::RiderResults& r) {
    Object(w, [&] {
        w.Key("rank").Value(r.rank);
        w.Key("riderId").Value(r.riderId);
        w.Key("time").Value(r.time);
        w.Key("finishedStages").Value(r.finishedStages);
        w.Key("disabled").Value(r.disabled);
    });
}

void Put(Writer& w, const Session::TeamResults& t) {
    Object(w, [&] {
        w.Key("sRank").Value(t.sRank);
        w.Key("eRank").Value(t.eRank);
        w.Key("time").Value(t.time);
        w.Key("teamId").Value(t.teamId);
        w.Key("disabled").Value(t.disabled);
    });
}

void Put(Writer& w, const Session::RiderBonusResults& b) {
    Object(w, [&] {
        w.Key("sRank").Value(b.sRank);
        w.Key("eRank").Value(b.eRank);
        w.Key("riderId").Value(b.riderId);
        w.Key("score").Value(b.score);
    });
}

// The standings are saved next to the bonus awards, as they stand. The reader takes them back
// unchanged and recomputes nothing, so places and scores are exactly those at the time of saving.
void Put(Writer& w, const Session::StageResults& s) {
    Object(w, [&] {
        w.Key("stageId").Value(s.stageId);
        w.Key("time").Value(s.time);
        Put(w.Key("mountainResultsList"), s.mountainResultsList);
        Put(w.Key("mRiderResultsList"), s.mRiderResultsList);
        Put(w.Key("sprintResultsList"), s.sprintResultsList);
        Put(w.Key("sRiderResultsList"), s.sRiderResultsList);
        Put(w.Key("riderResultsList"), s.riderResultsList);
        Put(w.Key("teamResultsList"), s.teamResultsList);
    });
}

void Put(Writer& w, const Session::OverallResults& o) {
    Object(w, [&] {
        w.Key("initialized").Value(o.initialized);
        Put(w.Key("mRiderResultsList"), o.mRiderResultsList);
        Put(w.Key("sRiderResultsList"), o.sRiderResultsList);
        Put(w.Key("riderResultsList"), o.riderResultsList);
        Put(w.Key("teamResultsList"), o.teamResultsList);
        Put(w.Key("disabledRiders"), o.disabledRiders);
        Put(w.Key("disabledTeams"), o.disabledTeams);
    });
}

void Put(Writer& w, const Session::Results& r) {
    Object(w, [&] {
        Put(w.Key("stageResults"), r.stageResults);
        Put(w.Key("overallResults"), r.overallResults);
    });
}

// Race entries hold their riders in a std::vector rather than a SharedList, hence this separate
// overload. The text is the same array of strings.
void Put(Writer& w, const std::vector<std::string>& list) {
    w.BeginArray();
    for (const std::string& item : list) w.Value(item);
    w.EndArray();
}

// An entry's fields after its kind's name, in the order the file has them.
void Put(Writer& w, const RaceEntry& e) {
    Object(w, [&] {
        // Leaves the writer right after the colon, so each branch below has to write its kind's
        // name first and its other keys afterwards. The same name is what EntryOfKind compares
        // with when the file is read.
        w.Key("do");
        e.Visit(Overloaded{
            [&](const TurnsEntry& t) {
                w.Value(std::string(TurnsEntry::NAME));
                w.Key("count").Value(t.count);
            },
            [&](const BonusEntry& b) {
                w.Value(std::string(BonusEntry::NAME));
                // The conversion to std::string matters: a bare const char* would pick the bool
                // overload of Value and write true instead of the letter.
                w.Key("type").Value(std::string(b.type == BonusType::M ? "M" : "S"));
                w.Key("bonusId").Value(b.bonusId);
                Put(w.Key("riders"), b.riderIds);
            },
            [&](const FinishEntry& f) {
                w.Value(std::string(FinishEntry::NAME));
                w.Key("seconds").Value(f.seconds);
                Put(w.Key("riders"), f.riderIds);
            },
        });
    });
}

void Put(Writer& w, const Session::Data& d) {
    Object(w, [&] {
        w.Key("key").Value(d.key);
        // A session without a chain yet still writes the chain's two empty lists.
        Put(w.Key("stageChain"), d.stageChain ? *d.stageChain : StageChain());
        w.Key("saveOnStageFinished").Value(d.saveOnStageFinished);
        Put(w.Key("teams"), d.teams);
        Put(w.Key("riders"), d.riders);
        Put(w.Key("results"), d.results);
        // Entries that start at a loaded point cannot be played from the race's start: a reader
        // would take them for the whole race, so they stay in memory only. A game without
        // entries writes the file it always did.
        if (!d.entriesBase && !d.entries.empty()) Put(w.Key("entries"), d.entries);
    });
}

void Put(Writer& w, const StageRace& race) {
    Object(w, [&] {
        w.Key("name").Value(race.name);
        Put(w.Key("stageIds"), race.stageIds);
    });
}

void Put(Writer& w, const StageData& data) {
    Object(w, [&] {
        Put(w.Key("raceStages"), data.raceStages);
        Put(w.Key("allStages"), data.allStages);
    });
}

void Put(Writer& w, const TeamsData& data) {
    Object(w, [&] { Put(w.Key("teams"), data.teams); });
}

// Common to whole files and single entries. The result is one line without a line break at the
// end.
template <typename T>
std::string WriteRecord(const T& record) {
    std::string text;
    Writer writer(text);
    Put(writer, record);
    return text;
}

}  // namespace

// --- Reading: keys by name, every key required ---

template <>
Rider FromJson<Rider>(const Json& j, const Place& w) {
    // Each Get names a key and the function that reads its value. The order of the calls does not
    // have to match the file; it only decides which problem is reported first when there are
    // several.
    Rider rider;
    rider.teamId = Get(j, w, "teamId", String);
    rider.name = Get(j, w, "name", String);
    rider.number = Get(j, w, "number", Int);
    return rider;
}

template <>
Team FromJson<Team>(const Json& j, const Place& w) {
    const std::string teamId = Get(j, w, "teamId", String);
    const std::string name = Get(j, w, "name", String);
    SharedList<Rider> riders = Get(j, w, "riders", ReadRecords<Rider>);
    // The colour is fetched in steps instead of with one Get, so that the number of channels can
    // be checked before any of them is read.
    const Place colorAt(w, "color");
    const Json& colorJson = JsonRead::Array(Field(j, w, "color"), colorAt);
    // Exactly four, neither fewer nor more. Code that uses a loaded team, such as
    // Standings::TeamColor, can count on all channels being there.
    if (colorJson.size() != 4)
        Fail(colorAt, "a colour needs 4 numbers (red, green, blue, alpha), found " + std::to_string(colorJson.size()));
    SharedList<float> color;
    ForEach(colorJson, colorAt, [&](const Json& c, const Place& at) { color.push_back(JsonRead::Float(c, at)); });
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
Stage FromJson<Stage>(const Json& j, const Place& w) {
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
Session::BonusResults FromJson<Session::BonusResults>(const Json& j, const Place& w) {
    Session::BonusResults b;
    b.stageId = Get(j, w, "stageId", Int);
    b.bonusId = Get(j, w, "bonusId", Int);
    b.riderIds = Get(j, w, "riderIds", ReadStrings);
    return b;
}

template <>
Session::RiderResults FromJson<Session::RiderResults>(const Json& j, const Place& w) {
    Session::RiderResults r;
    r.rank = Get(j, w, "rank", Int);
    r.riderId = Get(j, w, "riderId", String);
    r.time = Get(j, w, "time", Int);
    r.finishedStages = Get(j, w, "finishedStages", Int);
    r.disabled = Get(j, w, "disabled", Bool);
    return r;
}

template <>
Session::TeamResults FromJson<Session::TeamResults>(const Json& j, const Place& w) {
    Session::TeamResults t;
    t.sRank = Get(j, w, "sRank", Int);
    t.eRank = Get(j, w, "eRank", Int);
    t.time = Get(j, w, "time", Int);
    t.teamId = Get(j, w, "teamId", String);
    t.disabled = Get(j, w, "disabled", Bool);
    return t;
}

template <>
Session::RiderBonusResults FromJson<Session::RiderBonusResults>(const Json& j, const Place& w) {
    Session::RiderBonusResults b;
    b.sRank = Get(j, w, "sRank", Int);
    b.eRank = Get(j, w, "eRank", Int);
    b.riderId = Get(j, w, "riderId", String);
    b.score = Get(j, w, "score", Int);
    return b;
}

template <>
Session::StageResults FromJson<Session::StageResults>(const Json& j, const Place& w) {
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
Session::OverallResults FromJson<Session::OverallResults>(const Json& j, const Place& w) {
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
Session::Results FromJson<Session::Results>(const Json& j, const Place& w) {
    Session::Results r;
    r.stageResults = Get(j, w, "stageResults", ReadRecords<Session::StageResults>);
    r.overallResults = Get(j, w, "overallResults", FromJson<Session::OverallResults>);
    return r;
}

template <>
std::shared_ptr<StageChain> FromJson<std::shared_ptr<StageChain>>(const Json& j, const Place& w) {
    auto chain = std::make_shared<StageChain>();
    // Filled directly: a saved chain is taken as it was saved, stageRun included.
    chain->stages = Get(j, w, "stages", ReadRecords<Stage>);
    // StageChain::AddStage would not do here: it appends to both lists, so stages already finished
    // would come back as still to run. With three stages saved and one left, stageRun must hold
    // just that one for the race to go on at stage 3.
    chain->stageRun = Get(j, w, "stageRun", ReadRecords<Stage>);
    return chain;
}

namespace {

// Each kind's fields, read by name; the kind's name has been read.
TurnsEntry ReadEntry(std::type_identity<TurnsEntry>, const Json& j, const Place& w) {
    // The std::type_identity parameter carries no data. It only selects the overload, so that
    // EntryOfKind can call ReadEntry with the tag it is given and get the right kind back.
    TurnsEntry e;
    e.count = Get(j, w, "count", Int);
    return e;
}

BonusEntry ReadEntry(std::type_identity<BonusEntry>, const Json& j, const Place& w) {
    BonusEntry e;
    const std::string type = Get(j, w, "type", String);
    // Checked before the choice below, which would otherwise take any unknown letter for a sprint
    // bonus.
    if (type != "M" && type != "S") Fail(Place(w, "type"), "unknown bonus type \"" + type + "\" (M or S)");
    e.type = type == "M" ? BonusType::M : BonusType::S;
    e.bonusId = Get(j, w, "bonusId", Int);
    // An entry keeps its riders under "riders", whereas the bonus results of a stage keep theirs
    // under "riderIds". Vec() turns the list into the std::vector the entry holds.
    e.riderIds = Get(j, w, "riders", ReadStrings).Vec();
    return e;
}

FinishEntry ReadEntry(std::type_identity<FinishEntry>, const Json& j, const Place& w) {
    FinishEntry e;
    e.seconds = Get(j, w, "seconds", Int);
    e.riderIds = Get(j, w, "riders", ReadStrings).Vec();
    return e;
}

}  // namespace

// Tries the kinds RaceEntry knows until one has the given name, and returns nothing when none has.
// The value ranges are not checked here: the rule that a turns entry counts at least one turn is
// in FromJson<RaceEntry>, so a direct caller has to apply it.
std::optional<RaceEntry> EntryOfKind(std::string_view kind, const Json& j, const Place& w) {
    std::optional<RaceEntry> e;
    RaceEntry::AnyKind([&](auto of) {
        // The tag's type supplies the name to compare with. The returned bool tells AnyKind
        // whether this kind was the one.
        if (kind != decltype(of)::type::NAME) return false;
        e = ReadEntry(of, j, w);
        return true;
    });
    return e;
}

template <>
RaceEntry FromJson<RaceEntry>(const Json& j, const Place& w) {
    const std::string kind = Get(j, w, "do", String);
    std::optional<RaceEntry> e = EntryOfKind(kind, j, w);
    // Fail has to leave by throwing, since the lines after it use the entry without testing again.
    // The message lists the known names, taken from RaceEntry itself, so a new kind shows up there
    // without a change here.
    if (!e) Fail(Place(w, "do"), "unknown entry \"" + kind + "\" (" + OneOf(RaceEntry::Names()) + ")");
    // As gives null for the other kinds, so the rule touches turns entries alone: a count of 0 or
    // below is refused, 1 passes.
    if (const TurnsEntry* turns = e->As<TurnsEntry>(); turns && turns->count < 1)
        Fail(Place(w, "count"), "a turns entry counts at least one turn");
    return std::move(*e);
}

template <>
Session::Data FromJson<Session::Data>(const Json& j, const Place& w) {
    Session::Data d;
    d.key = Get(j, w, "key", String);
    d.stageChain = Get(j, w, "stageChain", FromJson<std::shared_ptr<StageChain>>);
    d.saveOnStageFinished = Get(j, w, "saveOnStageFinished", Bool);
    d.teams = Get(j, w, "teams", ReadRecords<Team>);
    d.riders = Get(j, w, "riders", ReadRecords<Rider>);
    d.results = Get(j, w, "results", FromJson<Session::Results>);
    // Saves written before the race kept its entries have none: the game then starts its
    // entries at the loaded point (SessionManager::LoadSession). Entries are how the game was
    // reached, not the game: damaged ones are dropped the same way and lose no more than the
    // undo history, never the game the rest of the file holds.
    if (j.contains("entries")) {
        // Only a FormatError is forgiven, and only from the entries. The fields above are read
        // outside the try block, so a problem in the chain, the teams or the results still fails
        // the whole load.
        try {
            d.entries = Get(j, w, "entries", ReadRecords<RaceEntry>);
        } catch (const FormatError& e) {
            Log::Error(std::string("The save's entries cannot be read, the game goes on from the loaded point: ") +
                       e.what());
            d.entries = SharedList<RaceEntry>();
        }
    }
    // Runs last because it compares two parts that must both have been read, the chain and the
    // results. Its errors are not caught here, so a file whose parts contradict each other is
    // refused.
    CheckStageResults(d);
    return d;
}

template <>
StageRace FromJson<StageRace>(const Json& j, const Place& w) {
    StageRace race;
    race.name = Get(j, w, "name", String);
    race.stageIds = Get(j, w, "stageIds", ReadInts);
    return race;
}

template <>
StageData FromJson<StageData>(const Json& j, const Place& w) {
    StageData data;
    data.raceStages = Get(j, w, "raceStages", ReadRecords<StageRace>);
    data.allStages = Get(j, w, "allStages", ReadRecords<Stage>);
    return data;
}

template <>
TeamsData FromJson<TeamsData>(const Json& j, const Place& w) {
    TeamsData data;
    data.teams = Get(j, w, "teams", ReadRecords<Team>);
    return data;
}

// --- Whole files ---

template <>
std::string Write<Session::Data>(const Session::Data& record) { return WriteRecord(record); }
template <>
std::string Write<TeamsData>(const TeamsData& record) { return WriteRecord(record); }
template <>
std::string Write<StageData>(const StageData& record) { return WriteRecord(record); }

// Goes through the text instead of building the tree by a second route, so the tree cannot drift
// from what a save contains. The price is writing and parsing the whole record on each call.
Json ToJson(const Session::Data& record) { return Json::parse(WriteRecord(record)); }
Json ToJson(const RaceEntry& record) { return Json::parse(WriteRecord(record)); }

template <>
Session::Data Read<Session::Data>(std::string_view text) {
    // The same two steps are available separately: a caller can get the tree from ParseData, look
    // at it, and pass it on to DataFromTree.
    return DataFromTree(ParseData(text));
}

// Parse is given IsFieldName to tell the known keys by, so a field added to a record has to be
// entered in FIELD_NAMES as well as in its Put and FromJson.
Json ParseData(std::string_view text) { return Parse(text, IsFieldName); }

Session::Data DataFromTree(const Json& tree) { return FromJson<Session::Data>(tree, ""); }
// Team and stage files are parsed with the same key test as saves, but have no check across
// records: each list is taken as it stands.
template <>
TeamsData Read<TeamsData>(std::string_view text) { return FromJson<TeamsData>(Parse(text, IsFieldName), ""); }
template <>
StageData Read<StageData>(std::string_view text) { return FromJson<StageData>(Parse(text, IsFieldName), ""); }

}  // namespace StoreJson
