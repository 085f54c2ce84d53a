// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "core/GameEvents.h"
#include "core/RaceEntry.h"
#include "core/RaceLog.h"
#include "core/RecoveryJournal.h"
#include "core/Session.h"
#include "core/Standings.h"

// Owns the current game and creates, saves and loads it. The app makes one and hands it to
// whatever needs the game. Knows no user interface: what the player is told goes through the notifier the
// app installs (the overlay's message box).
class SessionManager {
public:
    using Notifier = std::function<void(const std::string& message)>;

    static inline const std::string SAVED_MESSAGE = "Game saved!";

    // The current game; replaced by CreateSession and by a successful LoadSession.
    std::shared_ptr<Session> session;

    SessionManager();
    ~SessionManager();
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // Without a notifier messages go nowhere (tools, tests).
    void SetNotifier(Notifier notifier);

    // --- What changed ---

    using Listener = std::function<void(const GameEvent&)>;
    // Listeners are called synchronously, in subscription order, on the thread that made the
    // change, after the change is complete (the game readable in its new state). A listener may
    // unsubscribe itself or others while being called. The events of one call come together at
    // its end, in the order they happened (a closing entry: EntryMade, GameSaved when the
    // end-of-stage save was written, StageClosed, RaceOver after the last stage); a call that
    // fails tells nothing. A listener that throws is logged and the others still hear the event.
    // Listeners read the game (`session`, Standings::Rows) and never change it.
    [[nodiscard]] int Subscribe(Listener listener);
    void Unsubscribe(int id);

    // A new game under `key` becomes current (GameMade).
    void CreateSession(const std::string& key);
    // A key for a new game on the UTC day of `now` (SaveName::NewGameKey): drawn again while a
    // plain save of it is in the store. None when every key of the day is taken.
    std::optional<std::string> NewGameKey(std::chrono::system_clock::time_point now, std::mt19937& random) const;

    // --- The stage life cycle ---

    // The set-up screens chose the game's teams and stages: its lookup tables are built from
    // them, for the starting list and the race.
    void PrepareRace();
    // After a closed stage, the game stands at the stage that follows; its record is opened when
    // the timer starts it (OpenStage). Throws std::logic_error when the race has no next stage
    // (RaceActions::HasNextStage).
    void MoveToNextStage();
    // The timer starts the stage the game stands at: its results record is opened
    // (StageOpened). A stage that has one already throws DuplicateKeyError.
    void OpenStage();
    // Both at once, as a replay of the entries opens the next stage.
    void OpenNextStage();
    // The last rider of the stage is in (Enter does this itself): the end-of-stage save under
    // KEY_n, then the stage closed (StageClosed, and RaceOver when no stage follows). Returns
    // the save's result; the stage is closed either way (the game in memory is whole, the
    // player has been told that the file was not written).
    [[nodiscard]] bool CloseStage();

    // Writes the current game under its key, or under key + "_" + postfix at the end of a
    // stage (and then with saveOnStageFinished true). "Game saved!" is shown only once the file
    // is on disk. A failed write keeps the previous file, tells the player through the
    // notifier, logs the error and returns false, so the caller can keep its save control
    // active; nothing is reported as saved.
    [[nodiscard]] bool SaveSession(const std::string& stageCompetionPostfix = "");

    // Reads the game saved under `key` and makes it current (no lookup table is built: the
    // caller runs BuildDictionaries and OnLoadSession). A missing or damaged file throws
    // StoreError naming the file and what is wrong, and the current game stays as it was.
    void LoadSession(const std::string& key);
    // LoadSession for a game to resume: the file must also pass GameCheck (the game can be
    // played on to the end, and its saves go back to this file's game). A file that does not
    // throws StoreError "Cannot load "KEY.json": <what is wrong>", the current game kept.
    void LoadGame(const std::string& key);
    // LoadGame for the text of a save file the caller read from anywhere (the command-line
    // tools), named `fileKey` (its name without ".json"): the same check. A text that does not
    // pass throws StoreJson::FormatError with the first problem; the current game stays as it
    // was.
    void LoadGameText(std::string_view text, const std::string& fileKey);

    // The game as it stands is in a file: it was loaded, or written (its running save or an
    // end-of-stage save), and no entry was made, taken back or corrected since. A new game is
    // in no file until its first save. Opening the next stage's record changes nothing here:
    // the end-of-stage save gives it again.
    bool IsWritten() const { return session && m_writtenAt == m_changes; }

    // The message shown when a save failed.
    static std::string SaveFailedMessage(const std::string& reason);

    // A save of the same game that is further on than the game being saved, which that save
    // would replace: a game resumed from an older point (an end-of-stage save) meets the save
    // the game went on to. Only a file this game was neither loaded from nor has written is
    // looked at; once the player lets the game replace one, its saves replace that game's files.
    struct NewerSave {
        std::string fileKey;  // the file that would be replaced
        int stage = 0;        // where it stands: stage number and turn as the timer shows them
        int turn = 0;
        std::string text;     // what the save was to write there
    };
    // Set by a SaveSession that met a newer save (it then wrote nothing, said nothing and
    // returned false) until one of the answers below, or the next SaveSession.
    const std::optional<NewerSave>& PendingSave() const { return m_pendingSave; }
    // "Replace the game saved at stage 2, turn 7?"
    static std::string ReplaceQuestion(const NewerSave& newer);
    // The answers: write the held save over the newer one; or give the game `newKey` (a fresh
    // game key) and write it under that, the older saves left to the other game; or keep the
    // newer save and write nothing. The writers report as SaveSession does.
    [[nodiscard]] bool ReplaceNewerSave();
    [[nodiscard]] bool SaveAsNewGame(const std::string& newKey);
    void KeepNewerSave();

    // The player is shown the classification tables of `scope` (a results panel opens or
    // switches, or writes a file from them): the points lists of `scope` take their display
    // order in the game itself (Standings::PutPointsInDisplayOrder), so a later save or report
    // carries the order shown. No change to the game's entries: a written game stays written.
    void StandingsShown(Standings::Scope scope);

    // --- Deleting saved games ---

    // The save under `key` leaves the store, held where the deletion can be taken back
    // (SaveBin::Hold): returns the name it is held under, nothing when there was no such save.
    // The current game is not touched. Failures throw StoreError naming the file.
    std::optional<std::string> DeleteSave(const std::string& key);
    // Takes the deletion back (SaveBin::Restore), or makes it final (SaveBin::Purge).
    void RestoreSave(const std::string& key, const std::string& held);
    void PurgeDeletedSave(const std::string& held);
    // The same for the unsaved race set aside at start-up (RecoveryJournal::HoldSetAside,
    // RestoreDeleted, PurgeDeleted): false and nothing without a recovery file. Failures throw
    // std::runtime_error saying why.
    bool DeleteUnsavedRace();
    void RestoreUnsavedRace();
    void PurgeUnsavedRace();

    // --- Race-day entries ---

    // Keeps the game being played in `file` after every entry (the app's data folder). Tools
    // and tests that do not call it write no recovery file.
    void SetRecoveryFile(const std::string& file);
    const RecoveryJournal* Recovery() const { return m_recovery ? &*m_recovery : nullptr; }
    // Why the last write of the recovery file failed, in the system's words ("No space left on
    // device"), or the empty text when it worked (or there is no recovery file). It stays until
    // a write works again or the game is saved: until then a kill would lose the entries since.
    const std::string& RecoveryFailure() const { return m_recoveryFailure; }
    // The lasting warning for that failure.
    static std::string NotKeptMessage(const std::string& reason);

    struct EntryDone {
        bool recorded = false;     // false for a bonus entry without riders (no entry)
        bool closedStage = false;  // it placed the last rider: end-of-stage save, StageFinished
        bool saved = true;         // the end-of-stage save was written (when closedStage)
        std::string text;          // the entry in words (RaceLog::Describe)
    };
    // What to ask before entering `entry`: when it would complete the stage while a bonus of
    // the stage has no riders, "Sprint 2 has no riders. End the stage anyway?" (several are
    // named together: "Mountain 1 and Sprint 2 have no riders. ..."); otherwise empty.
    std::string QuestionBefore(const RaceEntry& entry) const;

    // Hands one entry to the current stage through RaceActions after checking it, keeps it in
    // the game's entries and the recovery file, and, when it placed the last rider, writes the
    // end-of-stage save and closes the stage (the next stage is the caller's to open). A bonus
    // entry without riders is handed over but is no entry. Throws RaceLog::EntryRefused with
    // the reason; the game is then as it was.
    EntryDone Enter(const RaceEntry& entry);
    // What the last Enter did (the undo offer reads its words); nothing recorded once the game
    // changed otherwise since (a load, an undo, a correction).
    const EntryDone& LastEntry() const { return m_lastEntry; }

    // True when the game has an entry to take back.
    bool CanUndo() const;

    struct UndoDone {
        std::string text;      // the entry taken back, in words
        int reopenedStage = 0;  // the stage it had completed (its KEY_n.json removed), or 0
        // When it reopens a stage, what to ask first, naming what comes back: "Reopen stage 1?
        // The finish group 04:14:20 (#32) is taken back."; empty otherwise.
        std::string question;
    };
    // What Undo would do now, the game left as it is: a screen asks before an undo that reopens
    // a closed stage. The next Undo on the unchanged game uses this very work. Throws
    // std::logic_error when there is nothing to take back.
    UndoDone PreviewUndo();
    // Takes back the last entry (one turn of a run of turns): the game becomes what its other
    // entries give, played from the start or the loaded point, the stage that entry completed
    // open again with its end-of-stage save removed (when this game wrote it or was loaded
    // from it: a newer branch's save of that stage is kept). KEY.json is not touched, nor
    // saveOnStageFinished. Throws std::logic_error when there is nothing to take back.
    UndoDone Undo();

    // Replaces entry `index` (a finish group or a bonus entry) or, without `replacement`,
    // removes it (one turn of a run of turns); the entries after it are played again. Only
    // entries of the stage being raced can change, and a change that would complete the stage
    // or that a later entry cannot follow is refused with EntryRefused naming the conflict;
    // the game is then as it was.
    void Correct(size_t index, const std::optional<RaceEntry>& replacement);

    // Undo plays the entries on from the nearest point of the game kept on the way instead of
    // from the start: one every `entries` entries (the stage open), at most MAX_CHECKPOINTS,
    // thinned out towards the start. What an undo gives is the same either way.
    void SetCheckpointEvery(size_t entries);
    static constexpr size_t MAX_CHECKPOINTS = 12;

    // The game's entries played again, for reading them (the race log).
    RaceLog::Played PlayedEntries() const;

    // Makes `played` the current game (recovery), its entries kept in the recovery file.
    void Resume(RaceLog::Played played);

    // Resuming a game written once, the same from every door (the saved games, the recovery
    // offer, the tools): the game is made current and brought to where play goes on, its lookup
    // tables built and its stage results taken in (Session::BuildDictionaries, OnLoadSession),
    // an end-of-stage save's stage closed again (StageFinished). Returns true when the game
    // stands at the end of a stage (the end-of-stage screen shows it), false when it goes on
    // at the timer. On a failure the game current before comes back and the exception goes on.
    // A save in the store, checked as LoadGame does:
    bool ResumeGame(const std::string& key);
    // The text of a save file read from anywhere, checked as LoadGameText does:
    bool ResumeGameText(std::string_view text, const std::string& fileKey);
    // A race played back from the recovery journal, made current as Resume does (its stage,
    // when its entries completed it, was closed by the play itself):
    bool ResumeGame(RaceLog::Played played);
    // The screens could not show the game just resumed: the game current before it comes back.
    void ReturnToPreviousGame();

private:
    // The events told from its construction on reach the listeners when the outermost one is
    // destroyed, or are dropped when that happens through an exception.
    class Change {
    public:
        explicit Change(GameListeners& listeners);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        GameListeners& m_listeners;
        int m_uncaught;
    };
    // Tells `change` with the game as it stands now.
    void Tell(GameChange change);
    GameListeners m_listeners;

    // The steps every resume shares after `load` made the game current; `closeEndOfStage` runs
    // StageFinished for an end-of-stage save.
    bool TakeUp(const std::function<void()>& load, bool closeEndOfStage);
    // What makes a game current besides `session`: held by a resume, so that the game before
    // comes back whole (its saves, its undo points, whether it is written, its journal).
    struct Held {
        std::shared_ptr<Session> session;
        uint64_t game = 0;
        bool written = false;
        EntryDone lastEntry;
        std::string recoveryFailure;
        std::vector<RaceLog::Checkpoint> checkpoints;
        bool livePlayed = true;
        std::set<std::string> ownFiles;
        bool replacesKey = false;
        std::optional<NewerSave> pendingSave;
    };
    Held Hold() const;
    void Restore(Held held);
    std::optional<Held> m_beforeResume;

    // A game read in full becomes the current one.
    void Adopt(Session::Data data);
    // Keeps `data`'s entries when they give its record, else makes the record their loaded
    // point; returns the points of the entries' play kept for the undos after the load.
    std::vector<RaceLog::Checkpoint> TakeEntriesOrLoadedPoint(Session::Data& data) const;
    Session& Current() const;
    void Replace(RaceLog::Played&& played);
    // Brings the recovery file up to the game: `added` was just entered, or `tookBack` the last
    // entry was just taken back; otherwise (or when the file is not this game's) it is rewritten.
    void KeepForRecovery(const RaceEntry* added, bool tookBack = false);
    // The game without its last entry, worked out once for PreviewUndo and the Undo after it.
    struct PlannedUndo {
        uint64_t at = 0;  // m_changes when planned
        const Session* of = nullptr;
        UndoDone done;
        RaceLog::Played played;
    };
    PlannedUndo PlanUndo() const;
    std::optional<PlannedUndo> m_plannedUndo;

    // Writes `text` as `fileKey`; tells, logs and returns false on a failure.
    bool WriteSave(const std::string& text, const std::string& fileKey);
    // The save of this game at `fileKey` that is further on than `stage`, `complete`, `turn`.
    std::optional<NewerSave> NewerThan(const std::string& fileKey, int stage, bool complete, int turn) const;
    // True when this game may replace the file at `fileKey` without asking.
    bool Owns(const std::string& fileKey) const;
    // A game was made current: it owns only the file it came from.
    void NewOwner(const std::string& fileKey);

    void KeepCheckpoint(bool stageClosed);
    // Drops the points kept after more than `count` entries.
    void DropCheckpoints(size_t count);
    // Drops the last points while their entries are not where `entries` begin.
    void DropCheckpointsNotOn(const std::vector<RaceEntry>& entries);
    const RaceLog::Checkpoint* NearestCheckpoint(const std::vector<RaceEntry>& entries) const;

    Notifier m_notifier;
    EntryDone m_lastEntry;
    std::vector<RaceLog::Checkpoint> m_checkpoints;
    size_t m_checkpointEvery = 50;
    // The current game is what its entries give (it was played from them, or entered entry by
    // entry since).
    bool m_livePlayed = true;
    // The files of the current game's key that it was loaded from or wrote, and whether the
    // player let it replace another branch of the game.
    std::set<std::string> m_ownFiles;
    bool m_replacesKey = false;
    std::optional<NewerSave> m_pendingSave;
    std::optional<RecoveryJournal> m_recovery;
    // Counts the games made current; the recovery file is about game m_recoveryGame, and any
    // other rewrites it whole at its first entry.
    uint64_t m_game = 0;
    uint64_t m_recoveryGame = 0;
    std::string m_recoveryFailure;
    // Counts the changes to the game's entries (and the games made current); m_writtenAt is the
    // count when the game was last read from or written to a file.
    uint64_t m_changes = 0;
    uint64_t m_writtenAt = UINT64_MAX;
};
