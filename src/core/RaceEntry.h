// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/BonusType.h"
#include "core/Overloaded.h"

// The kinds of race-day action a player makes. Each consumer of entries (playing, checking,
// the store and the journal, the words, the race log, the replay tool) visits them with one
// handler per kind, so a new kind is a new type here added to RaceEntryKinds, and the
// compiler names every consumer still to handle it. Each kind's NAME is the word for it in
// saved files, the recovery journal and race scripts ("do": "turns").

// Ended turns. Consecutive ended turns are kept as one entry with a count; taking one back
// lowers the count.
struct TurnsEntry {
    static constexpr std::string_view NAME = "turns";
    int32_t count = 1;  // at least 1 in a game (a script may give none)
    friend bool operator==(const TurnsEntry&, const TurnsEntry&) = default;
};

// Riders crossing one bonus line, at least one.
struct BonusEntry {
    static constexpr std::string_view NAME = "bonus";
    BonusType type = BonusType::M;
    int32_t bonusId = 0;                // 0-based among the stage's bonuses of its kind
    std::vector<std::string> riderIds;  // in crossing order
    friend bool operator==(const BonusEntry&, const BonusEntry&) = default;
};

// One finish group: riders crossing the line in one second of the minute, or riders who
// abandon (seconds RaceActions::ABANDON), which places them the same way.
struct FinishEntry {
    static constexpr std::string_view NAME = "finish";
    int32_t seconds = 0;                // 0 to 59, or -1 for riders who abandon
    std::vector<std::string> riderIds;  // in crossing order
    friend bool operator==(const FinishEntry&, const FinishEntry&) = default;
};

// One race-day action as the player made it, one of the kinds above. The race is its entries:
// the session is what they give when played in order through RaceActions. A default entry is
// one ended turn.
using RaceEntryKinds = std::variant<TurnsEntry, BonusEntry, FinishEntry>;
class RaceEntry : public RaceEntryKinds {
public:
    using Kinds = RaceEntryKinds;
    using variant::variant;

    static RaceEntry Turn() { return TurnsEntry{}; }
    static RaceEntry Turns(int32_t count) { return TurnsEntry{count}; }
    static RaceEntry Bonus(BonusType type, int32_t bonusId, std::vector<std::string> riderIds) {
        return BonusEntry{type, bonusId, std::move(riderIds)};
    }
    static RaceEntry Finish(int32_t seconds, std::vector<std::string> riderIds) {
        return FinishEntry{seconds, std::move(riderIds)};
    }

    // The entry as `Kind`, or null when it is of another kind.
    template <typename Kind>
    const Kind* As() const { return std::get_if<Kind>(&AsKinds()); }
    template <typename Kind>
    Kind* As() { return std::get_if<Kind>(&AsKinds()); }

    // Calls the visitor's handler for the entry's kind; it needs one for every kind.
    template <typename Visitor>
    decltype(auto) Visit(Visitor&& visitor) const { return std::visit(std::forward<Visitor>(visitor), AsKinds()); }
    template <typename Visitor>
    decltype(auto) Visit(Visitor&& visitor) { return std::visit(std::forward<Visitor>(visitor), AsKinds()); }

    // The riders the entry places, in its order; none for ended turns.
    const std::vector<std::string>& Riders() const {
        static const std::vector<std::string> none;
        using Ids = const std::vector<std::string>&;
        return Visit(Overloaded{
            [](const TurnsEntry&) -> Ids { return none; },
            [](const BonusEntry& e) -> Ids { return e.riderIds; },
            [](const FinishEntry& e) -> Ids { return e.riderIds; },
        });
    }

    // Calls `f(std::type_identity<Kind>{})` for each kind in turn until one call returns true;
    // whether one did. How a reader finds the kind a name stands for.
    template <typename F>
    static bool AnyKind(F&& f) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            return (f(std::type_identity<std::variant_alternative_t<I, Kinds>>{}) || ...);
        }(std::make_index_sequence<std::variant_size_v<Kinds>>{});
    }

    // Every kind's NAME, in the order of the kinds.
    static std::vector<std::string_view> Names() {
        std::vector<std::string_view> names;
        AnyKind([&](auto kind) {
            names.push_back(decltype(kind)::type::NAME);
            return false;
        });
        return names;
    }

    const Kinds& AsKinds() const { return *this; }
    Kinds& AsKinds() { return *this; }

    // Of the same kind and the same in every field.
    friend bool operator==(const RaceEntry& a, const RaceEntry& b) { return a.AsKinds() == b.AsKinds(); }
};

// What a game's entries are played on when they do not reach back to the race's start: the
// record of a game loaded from a save without entries, as its save file held it. `closed`:
// the record's stage was complete (an end-of-stage save), so playing closes it first.
struct EntryBase {
    std::string record;
    bool closed = false;
};
