// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Session.h"
#include "core/StageData.h"
#include "core/TeamsData.h"

// The JSON layout of every file the store writes. Writing: compact UTF-8 without BOM, keys
// are the field names in declaration order, every field written, never null, enumerations as
// integers, floats with the shortest digits that read back as the same 32-bit value.
// Reading: keys matched by name (order free, unknown keys ignored); a missing key, a value of
// the wrong kind, a colour that is not four numbers, an integer out of 32-bit range, stage
// results for a stage that is not in the chain or a stage's results given twice make the
// whole read fail with one FormatError that says where and what, before any record is handed
// out.
namespace StoreJson {

using Json = nlohmann::ordered_json;

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A place in a JSON document, for errors ("teams[1].color[2]"): a root text, or a key or index
// under a parent place. The text is only put together when an error names it, so reading a
// valid file builds none. Refers to its parent and root: only passed down while they live.
class Place {
public:
    Place(const std::string& root) : m_root(&root) {}
    Place(const char* root) : m_literal(root) {}
    Place(const Place& parent, const char* key) : m_parent(&parent), m_key(key) {}
    Place(const Place& parent, size_t index) : m_parent(&parent), m_index(index) {}

    std::string Text() const;
    operator std::string() const { return Text(); }

private:
    const Place* m_parent = nullptr;
    const std::string* m_root = nullptr;
    const char* m_literal = nullptr;
    const char* m_key = nullptr;
    size_t m_index = 0;
};

// Whole files: Session::Data, TeamsData and StageData.
template <typename T>
std::string Write(const T& record);
template <typename T>
T Read(std::string_view text);

template <>
std::string Write<Session::Data>(const Session::Data& record);
template <>
std::string Write<TeamsData>(const TeamsData& record);
template <>
std::string Write<StageData>(const StageData& record);
template <>
Session::Data Read<Session::Data>(std::string_view text);
template <>
TeamsData Read<TeamsData>(std::string_view text);
template <>
StageData Read<StageData>(std::string_view text);

// Read<Session::Data> in its two steps, for a reader that reads the same text again and again
// (a game's loaded point, replayed on every undo): the tree it builds, and the record of a tree.
Json ParseData(std::string_view text);
Session::Data DataFromTree(const Json& tree);

// Whether `key` names a field of any record the store reads and writes. Reading leaves every
// other member out of the tree before it is built: a file's unknown keys cost no memory.
bool IsFieldName(std::string_view key);

// One record as a tree, for files that embed records in lines of their own (the recovery
// file): the same text as Write gives, read back.
Json ToJson(const Session::Data& record);
Json ToJson(const RaceEntry& record);

// Single records, for readers of other files built from the same records (race scripts).
// `where` names the place in errors ("teams[1]").
template <typename T>
T FromJson(const Json& json, const Place& where);

template <> Rider FromJson<Rider>(const Json&, const Place&);
template <> Team FromJson<Team>(const Json&, const Place&);
template <> Stage FromJson<Stage>(const Json&, const Place&);
template <> std::shared_ptr<StageChain> FromJson<std::shared_ptr<StageChain>>(const Json&, const Place&);
template <> Session::BonusResults FromJson<Session::BonusResults>(const Json&, const Place&);
template <> Session::RiderResults FromJson<Session::RiderResults>(const Json&, const Place&);
template <> Session::TeamResults FromJson<Session::TeamResults>(const Json&, const Place&);
template <> Session::RiderBonusResults FromJson<Session::RiderBonusResults>(const Json&, const Place&);
template <> Session::StageResults FromJson<Session::StageResults>(const Json&, const Place&);
template <> Session::OverallResults FromJson<Session::OverallResults>(const Json&, const Place&);
template <> Session::Results FromJson<Session::Results>(const Json&, const Place&);
template <> RaceEntry FromJson<RaceEntry>(const Json&, const Place&);
// The fields of an entry of the kind named `kind` (a kind's NAME), as a game's entries and race
// scripts lay them out, or none when no kind has that name. A game's own limits (a turns entry
// counts at least one turn) are the caller's: FromJson<RaceEntry> holds to them.
std::optional<RaceEntry> EntryOfKind(std::string_view kind, const Json& json, const Place& where);
template <> Session::Data FromJson<Session::Data>(const Json&, const Place&);
template <> StageRace FromJson<StageRace>(const Json&, const Place&);
template <> StageData FromJson<StageData>(const Json&, const Place&);
template <> TeamsData FromJson<TeamsData>(const Json&, const Place&);

}  // namespace StoreJson
