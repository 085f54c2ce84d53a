#pragma once

#include <memory>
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

// Single records, for readers of other files built from the same records (race scripts).
// `where` names the place in errors ("teams[1]").
Json ToJson(const Rider& rider);
Json ToJson(const Team& team);
Json ToJson(const Stage& stage);
Json ToJson(const StageChain& chain);
Json ToJson(const Session::BonusResults& record);
Json ToJson(const Session::RiderResults& record);
Json ToJson(const Session::TeamResults& record);
Json ToJson(const Session::RiderBonusResults& record);
Json ToJson(const Session::StageResults& record);
Json ToJson(const Session::OverallResults& record);
Json ToJson(const Session::Results& record);
Json ToJson(const RaceEntry& record);
Json ToJson(const Session::Data& record);
Json ToJson(const StageRace& record);
Json ToJson(const StageData& record);
Json ToJson(const TeamsData& record);

template <typename T>
T FromJson(const Json& json, const std::string& where);

template <> Rider FromJson<Rider>(const Json&, const std::string&);
template <> Team FromJson<Team>(const Json&, const std::string&);
template <> Stage FromJson<Stage>(const Json&, const std::string&);
template <> std::shared_ptr<StageChain> FromJson<std::shared_ptr<StageChain>>(const Json&, const std::string&);
template <> Session::BonusResults FromJson<Session::BonusResults>(const Json&, const std::string&);
template <> Session::RiderResults FromJson<Session::RiderResults>(const Json&, const std::string&);
template <> Session::TeamResults FromJson<Session::TeamResults>(const Json&, const std::string&);
template <> Session::RiderBonusResults FromJson<Session::RiderBonusResults>(const Json&, const std::string&);
template <> Session::StageResults FromJson<Session::StageResults>(const Json&, const std::string&);
template <> Session::OverallResults FromJson<Session::OverallResults>(const Json&, const std::string&);
template <> Session::Results FromJson<Session::Results>(const Json&, const std::string&);
template <> RaceEntry FromJson<RaceEntry>(const Json&, const std::string&);
template <> Session::Data FromJson<Session::Data>(const Json&, const std::string&);
template <> StageRace FromJson<StageRace>(const Json&, const std::string&);
template <> StageData FromJson<StageData>(const Json&, const std::string&);
template <> TeamsData FromJson<TeamsData>(const Json&, const std::string&);

}  // namespace StoreJson
