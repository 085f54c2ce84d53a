// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/BonusType.h"
#include "core/RaceEntry.h"
#include "core/Rider.h"
#include "core/SharedList.h"
#include "core/Stage.h"
#include "core/StageChain.h"
#include "core/Team.h"

// Adding a key that a lookup table already holds (OnLoadSession, CreateStageResults).
class DuplicateKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// One game in progress: the stored record `data` and four lookup tables rebuilt from it, plus
// the rules that turn bonus orders and finish batches into classifications. Knows nothing of
// files or widgets.
//
// The records below are values; their list fields are handles, so every copy of a record
// refers to the same lists (a stage record read from stageIdToStageResultsDic writes into the
// stored one). Times are seconds, -1 meaning "no time"; StageResults::time counts turns.
// Operations do not check the preconditions the screens guarantee: they throw
// std::out_of_range for a missing index or key, DuplicateKeyError for a repeated key,
// std::logic_error when there is no stage chain yet, std::invalid_argument for a rider id or
// team id that is not a decimal integer, std::overflow_error ("Time out of range for rider 12")
// when a sum of stored times, scores or stage counts does not fit its 32-bit field. A
// classification operation that fails leaves the classifications as they were.
class Session {
public:
    // One intermediate sprint or mountain bonus point of a stage.
    struct BonusResults {
        int32_t stageId = 0;
        int32_t bonusId = 0;                // 0-based among the stage's bonuses of its kind
        SharedList<std::string> riderIds;   // crossing order, first = best

        friend bool operator==(const BonusResults&, const BonusResults&) = default;
    };

    // One rider in a time classification.
    struct RiderResults {
        int32_t rank = 0;            // 1-based place; in a batch the provisional place (0 = no time)
        std::string riderId;
        int32_t time = 0;            // seconds, -1 = did not finish
        int32_t finishedStages = 0;  // general list only
        bool disabled = false;

        friend bool operator==(const RiderResults&, const RiderResults&) = default;
    };

    // One team in a team time classification.
    struct TeamResults {
        int32_t sRank = 0;  // first place of the group of teams tied with this one
        int32_t eRank = 0;  // last place of that group
        int32_t time = 0;   // seconds, -1 = out of the team classification
        std::string teamId;
        bool disabled = false;

        friend bool operator==(const TeamResults&, const TeamResults&) = default;
    };

    // One rider in a points classification.
    struct RiderBonusResults {
        int32_t sRank = 0;
        int32_t eRank = 0;
        std::string riderId;
        int32_t score = 0;

        friend bool operator==(const RiderBonusResults&, const RiderBonusResults&) = default;
    };

    // The results of one stage.
    struct StageResults {
        int32_t stageId = 0;
        int32_t time = 0;  // game turns completed in this stage
        SharedList<BonusResults> mountainResultsList;
        SharedList<RiderBonusResults> mRiderResultsList;
        SharedList<BonusResults> sprintResultsList;
        SharedList<RiderBonusResults> sRiderResultsList;
        SharedList<RiderResults> riderResultsList;
        SharedList<TeamResults> teamResultsList;

        friend bool operator==(const StageResults&, const StageResults&) = default;
    };

    // The general classifications.
    struct OverallResults {
        bool initialized = false;
        SharedList<RiderBonusResults> mRiderResultsList;
        SharedList<RiderBonusResults> sRiderResultsList;
        SharedList<RiderResults> riderResultsList;
        SharedList<TeamResults> teamResultsList;
        SharedList<int32_t> disabledRiders;     // race numbers of riders out of the race
        SharedList<std::string> disabledTeams;  // teams once out of a stage's team classification

        friend bool operator==(const OverallResults&, const OverallResults&) = default;
    };

    struct Results {
        SharedList<StageResults> stageResults;  // one per stage started; the last is being played
        OverallResults overallResults;

        friend bool operator==(const Results&, const Results&) = default;
    };

    // The stored state of the game: what a save file holds.
    struct Data {
        std::string key;
        std::shared_ptr<StageChain> stageChain;  // none until the stage selection sets it
        bool saveOnStageFinished = false;
        SharedList<Team> teams;
        SharedList<Rider> riders;
        Results results;
        // The race-day entries in order. Stored under a key of its own after `results`, and
        // only when they reach back to the race's start (entriesBase unset).
        SharedList<RaceEntry> entries;
        // Not stored: the loaded record the entries are played on when they do not reach back
        // to the start (a save without entries); unset for a race entered from its start.
        std::shared_ptr<const EntryBase> entriesBase;

        // A copy that shares no list with this record, down to each team's riders and each
        // bonus's rider ids (a plain copy shares them all). The base is shared: it never changes.
        Data Unshared() const;
    };

    Data data;
    std::map<std::string, Team> teamIdToTeamDic;
    std::map<int32_t, Stage> stageIdToStage;
    std::map<int32_t, StageResults> stageIdToStageResultsDic;
    std::map<std::string, Rider> riderIdToRiderDic;

    // --- Accessors ---
    int32_t GetCurrentStageId() const;               // stageId of stageRun[0]
    Stage GetCurrentStage() const;                   // from stageIdToStage
    StageResults GetCurrentStageResults() const;     // from stageIdToStageResultsDic
    int32_t GetTurn() const;                         // turns completed in the stage being played
    int32_t GetTime() const;                         // race clock in minutes: stage minutes + turns

    // --- Stage life ---
    void BuildDictionaries();
    void OnLoadSession();
    void CreateStageResults(int32_t stageId);
    void NextTurn();
    void NextStage();

    // --- Classifications ---
    // Merges a finish batch into the current stage's and the general time classifications.
    void AddResults(const SharedList<RiderResults>& rList);
    // Enters riders into a bonus (bResults.riderIds is the stored list itself) and updates the
    // stage and general points classifications of that kind.
    void AddResults(BonusResults bResults, const SharedList<std::string>& riderIds, BonusType type);
    // Closes the current stage: time bonuses, stage and general team classifications.
    void StageFinished();

    // --- Tables and rank groups ---
    static int32_t GetTimeReduction(int32_t rank);  // 1 → 10, 2 → 6, 3 → 4, else 0 seconds
    static int32_t GetBonusScore(int32_t rank);     // 1 → 5, 2 → 3, 3 → 2, else 1 point
    // Places startPos .. startPos + duplicates (1-based, stopping at the end of the list) get
    // sRank startPos and eRank startPos + duplicates.
    static void InsertTeamRank(SharedList<TeamResults>& tResults, int32_t startPos, int32_t duplicates);
    static void InsertBonusRank(SharedList<RiderBonusResults>& bResults, int32_t startPos, int32_t duplicates);

    // --- Orders (the standings show the lists in them) ---
    // The general time order: more finished stages first, then the stage order (times, none
    // last; riders without a time by race number; equal times by the smaller rank).
    static bool GeneralOrder(const RiderResults& a, const RiderResults& b);
    // Sorts a points list in the points order: more points, more finished stages, the smaller
    // general time as stored (-1 first), the smaller race number; each rider's general standing
    // is looked up once. Ranks are left as they were.
    static void SortInPointsOrder(SharedList<RiderBonusResults>& list, const SharedList<RiderResults>& general);

    // --- Who is where (what the entry checks ask of each rider of an entry) ---
    // The race number a rider id names when it is written as Rider::GetNumber writes it ("7",
    // not "07" or "+7"): the only ids a rider of the race answers to.
    static std::optional<int32_t> NumberOfId(const std::string& riderId);
    bool IsRaceNumber(int32_t number) const;                 // a rider of data.riders has it
    bool IsOutOfRace(int32_t number) const;                  // it is in disabledRiders
    bool IsPlacedInStage(const std::string& riderId) const;  // the current stage's time list has the id
    // A rider of data.riders is neither out of the race nor placed in the current stage under
    // his number (NumberOfId).
    bool AnyRiderToPlace() const;

    // While the index is kept, the questions above and a finish entry of one rider are answered
    // from an index of the race's numbers, the riders out, the riders placed in the stage being
    // played and each rider's general standing, kept in step by the operations of this class,
    // instead of by a walk through every list: a long race then plays again in a moment. A play
    // of entries (RaceLog) keeps it, changing the game meanwhile only through this class and
    // RaceActions. A list replaced, grown or shrunk by other code is indexed again; code that
    // rewrites elements in place while the index is kept must drop it first. A copy of the
    // session keeps none.
    void KeepIndex(bool keep);
    bool KeepsIndex() const;

private:
    struct Index;
    // Copied or assigned, a session keeps no index.
    class IndexHolder {
    public:
        IndexHolder();
        IndexHolder(const IndexHolder&);
        IndexHolder& operator=(const IndexHolder&);
        ~IndexHolder();
        std::unique_ptr<Index> index;
    };

    StageChain& Chain();
    const StageChain& Chain() const;
    // Merges a finish batch into the general and the stage time list, both in their order, where
    // they stand: what adding it and sorting both whole gives, without copying them. False, with
    // nothing changed, when a sum reaches the time that sorts level with none. `index` learns the
    // batch's riders.
    static bool MergeBatch(std::vector<RiderResults>& general, std::vector<RiderResults>& stage,
                           const std::vector<RiderResults>& batch, bool generalRanked, bool stageRanked, Index* index);
    // The index brought in step with the lists; null when none is kept.
    Index* Indexed() const;
    // The stage list or the general list was changed by an operation that does not keep the index.
    void ForgetIndex();

    mutable IndexHolder m_index;
};
