// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SessionManager.h"

#include <cctype>
#include <exception>
#include <stdexcept>
#include <tuple>
#include <system_error>

#include "core/DataHandler.h"
#include "core/GameCheck.h"
#include "core/Log.h"
#include "core/SaveName.h"
#include "core/RaceActions.h"
#include "core/SaveBin.h"
#include "core/StoreJson.h"

SessionManager::SessionManager() = default;

SessionManager::~SessionManager() = default;

void SessionManager::SetNotifier(Notifier notifier) { m_notifier = std::move(notifier); }

int SessionManager::Subscribe(Listener listener) { return m_listeners.Subscribe(std::move(listener)); }

void SessionManager::Unsubscribe(int id) { m_listeners.Unsubscribe(id); }

SessionManager::Change::Change(GameListeners& listeners)
    : m_listeners(listeners), m_uncaught(std::uncaught_exceptions()) {
    m_listeners.Begin();
}

SessionManager::Change::~Change() { m_listeners.End(std::uncaught_exceptions() == m_uncaught); }

void SessionManager::Tell(GameChange change) {
    const bool staged = session && session->data.stageChain;
    m_listeners.Tell(change, staged ? RaceActions::CurrentStageNumber(*session) : 0,
                     session ? session->data.entries.size() : 0);
}

void SessionManager::CreateSession(const std::string& key) {
    const Change change(m_listeners);
    auto fresh = std::make_shared<Session>();
    fresh->data.key = key;
    session = std::move(fresh);
    ++m_game;
    ++m_changes;
    m_lastEntry = EntryDone();
    // A warning is about the entries of the game being played.
    m_recoveryFailure.clear();
    NewOwner("");
    m_checkpoints.clear();
    m_livePlayed = true;
    Tell(GameChange::GameMade);
}

std::optional<std::string> SessionManager::NewGameKey(std::chrono::system_clock::time_point now,
                                                      std::mt19937& random) const {
    return SaveName::NewGameKey(now, random, [](const std::string& key) { return DataHandler::SaveExists(key); });
}

void SessionManager::PrepareRace() { Current().BuildDictionaries(); }

void SessionManager::MoveToNextStage() {
    Session& s = Current();
    if (!RaceActions::HasNextStage(s)) throw std::logic_error("the race has no next stage");
    s.NextStage();
}

void SessionManager::OpenStage() {
    const Change change(m_listeners);
    Session& s = Current();
    s.CreateStageResults(s.GetCurrentStageId());
    Tell(GameChange::StageOpened);
}

bool SessionManager::CloseStage() {
    const Change change(m_listeners);
    Session& s = Current();
    const bool saved = SaveSession(std::to_string(RaceActions::CurrentStageNumber(s)));
    s.StageFinished();
    Tell(GameChange::StageClosed);
    if (!RaceActions::HasNextStage(s)) Tell(GameChange::RaceOver);
    return saved;
}

void SessionManager::OpenNextStage() {
    const Change change(m_listeners);
    MoveToNextStage();
    OpenStage();
}

std::string SessionManager::NotKeptMessage(const std::string& reason) {
    return "Entries are not being kept: " + reason + ". Save the game or free space.";
}

namespace {

// The system's own words for a failed write ("No space left on device").
std::string FailureReason(const std::exception& e) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&e)) return system->code().message();
    return e.what();
}

}  // namespace

std::string SessionManager::SaveFailedMessage(const std::string& reason) {
    return "The game was NOT saved. " + reason;
}

bool SessionManager::SaveSession(const std::string& stageCompetionPostfix) {
    const Change change(m_listeners);
    if (!session) throw std::logic_error("SaveSession without a current session");
    m_pendingSave.reset();
    session->data.saveOnStageFinished = !stageCompetionPostfix.empty();
    const std::string fileKey = SaveName::FileKey(session->data.key, stageCompetionPostfix);
    // A key that names a set-up list or leaves no room for the stage suffix would overwrite
    // that list or fail later, once the game is far along.
    if (!SaveName::IsGameKey(session->data.key)) {
        const StoreError e("Cannot save \"" + fileKey + DataHandler::filenameExtension + "\": \"" + session->data.key +
                           "\" is not a valid game name");
        Log::Error(e.what());
        if (m_notifier) m_notifier(SaveFailedMessage(e.what()));
        return false;
    }
    const std::string text = StoreJson::Write(session->data);
    if (!Owns(fileKey)) {
        int stage = 0, turn = 0;
        // A game with no stage started is behind any save of it.
        if (session->data.stageChain && !session->data.results.stageResults.empty()) {
            stage = RaceActions::CurrentStageNumber(*session);
            turn = session->GetTurn() + 1;
        }
        if (std::optional<NewerSave> newer = NewerThan(fileKey, stage, !stageCompetionPostfix.empty(), turn)) {
            newer->text = text;
            Log::Info("Not written over a newer save of the game [" + fileKey + DataHandler::filenameExtension + "]: " +
                      ReplaceQuestion(*newer));
            m_pendingSave = std::move(newer);
            return false;
        }
    }
    return WriteSave(text, fileKey);
}

bool SessionManager::WriteSave(const std::string& text, const std::string& fileKey) {
    try {
        DataHandler::SaveText(text, fileKey);
    } catch (const StoreError& e) {
        Log::Error(e.what());
        if (m_notifier) m_notifier(SaveFailedMessage(e.what()));
        return false;
    }
    m_ownFiles.insert(fileKey);
    // Every entry so far is in the save now, whatever became of the recovery file.
    m_recoveryFailure.clear();
    m_writtenAt = m_changes;
    if (m_recovery && m_recoveryGame == m_game) {
        try {
            m_recovery->MarkSaved(fileKey);
        } catch (const std::exception& e) {
            // The next entry writes the file whole again.
            m_recoveryGame = 0;
            Log::Error(std::string("Recovery file not marked saved: ") + e.what());
        }
    }
    if (m_notifier) m_notifier(SAVED_MESSAGE);
    Tell(GameChange::GameSaved);
    return true;
}

bool SessionManager::Owns(const std::string& fileKey) const { return m_replacesKey || m_ownFiles.count(fileKey) > 0; }

void SessionManager::NewOwner(const std::string& fileKey) {
    m_ownFiles.clear();
    if (!fileKey.empty()) m_ownFiles.insert(fileKey);
    m_replacesKey = false;
    m_pendingSave.reset();
}

std::optional<SessionManager::NewerSave> SessionManager::NewerThan(const std::string& fileKey, int stage, bool complete,
                                                                   int turn) const {
    NewerSave newer;
    bool theirComplete = false;
    try {
        if (!DataHandler::SaveExists(fileKey)) return std::nullopt;
        Session theirs;
        theirs.data = DataHandler::Load<Session::Data>(fileKey);
        // Another game under this name is not this game's newer point.
        if (theirs.data.key != session->data.key || !theirs.data.stageChain) return std::nullopt;
        newer.stage = RaceActions::CurrentStageNumber(theirs);
        newer.turn = theirs.data.results.stageResults.empty() ? 1 : theirs.GetTurn() + 1;
        theirComplete = theirs.data.saveOnStageFinished;
    } catch (const std::exception& e) {
        // A file that cannot be read as a game holds no game to keep: it is replaced as before.
        Log::Info("The save to be replaced cannot be read [" + fileKey + DataHandler::filenameExtension + "]: " + e.what());
        return std::nullopt;
    }
    newer.fileKey = fileKey;
    const auto point = [](int s, bool c, int t) { return std::tuple(s, c, t); };
    if (point(newer.stage, theirComplete, newer.turn) <= point(stage, complete, turn)) return std::nullopt;
    return newer;
}

std::string SessionManager::ReplaceQuestion(const NewerSave& newer) {
    return "Replace the game saved at stage " + std::to_string(newer.stage) + ", turn " + std::to_string(newer.turn) + "?";
}

bool SessionManager::ReplaceNewerSave() {
    const Change change(m_listeners);
    if (!m_pendingSave) throw std::logic_error("no save is waiting for an answer");
    const NewerSave pending = std::move(*m_pendingSave);
    m_pendingSave.reset();
    if (!WriteSave(pending.text, pending.fileKey)) return false;
    // The player chose this game over the one it met: its other saves go the same way.
    m_replacesKey = true;
    return true;
}

bool SessionManager::SaveAsNewGame(const std::string& newKey) {
    const Change change(m_listeners);
    if (!m_pendingSave) throw std::logic_error("no save is waiting for an answer");
    if (!SaveName::IsGameKey(newKey)) throw std::invalid_argument("\"" + newKey + "\" is not a game key");
    const NewerSave pending = std::move(*m_pendingSave);
    m_pendingSave.reset();
    const std::string oldKey = session->data.key;
    // The held text is the game when the save was asked for (an end-of-stage save holds its
    // stage before it closed): the same record under the new key.
    Session::Data saved = StoreJson::Read<Session::Data>(pending.text);
    saved.key = newKey;
    const SaveName::Parsed name = SaveName::Parse(pending.fileKey);
    const std::string postfix =
        name.kind == SaveName::Kind::EndOfStage && name.gameKey == oldKey ? std::to_string(name.stage) : "";
    const std::string fileKey = SaveName::FileKey(newKey, postfix);
    if (DataHandler::SaveExists(fileKey)) {
        const std::string message = "Cannot save \"" + fileKey + DataHandler::filenameExtension + "\": a game of that name exists";
        Log::Error(message);
        if (m_notifier) m_notifier(SaveFailedMessage(message));
        return false;
    }
    // The game in play takes the key too, and so does the point its entries start from.
    session->data.key = newKey;
    if (session->data.entriesBase) {
        Session::Data base = StoreJson::Read<Session::Data>(session->data.entriesBase->record);
        base.key = newKey;
        session->data.entriesBase =
            std::make_shared<EntryBase>(EntryBase{StoreJson::Write(base), session->data.entriesBase->closed});
    }
    NewOwner("");
    // The recovery file follows the new key before the save marks it kept.
    if (m_recovery) {
        m_recoveryGame = 0;
        KeepForRecovery(nullptr);
    }
    if (!WriteSave(StoreJson::Write(saved), fileKey)) return false;
    Log::Info("Saved as a new game [" + oldKey + " -> " + newKey + "]");
    return true;
}

void SessionManager::KeepNewerSave() { m_pendingSave.reset(); }

void SessionManager::LoadSession(const std::string& key) {
    Adopt(DataHandler::Load<Session::Data>(key));
    NewOwner(key);
}

void SessionManager::Adopt(Session::Data data) {
    // Read and checked in full before the current game is dropped.
    auto loaded = std::make_shared<Session>();
    loaded->data = std::move(data);
    std::vector<RaceLog::Checkpoint> kept = TakeEntriesOrLoadedPoint(loaded->data);
    session = std::move(loaded);
    ++m_game;
    m_writtenAt = ++m_changes;
    m_lastEntry = EntryDone();
    m_recoveryFailure.clear();
    m_checkpoints = std::move(kept);
    m_livePlayed = true;
}

std::vector<RaceLog::Checkpoint> SessionManager::TakeEntriesOrLoadedPoint(Session::Data& data) const {
    // The entries are the game only when they give the very record the file holds (an
    // end-of-stage save holds its stage before StageFinished). Otherwise, a save from before
    // the race kept entries, or one changed by hand, the game's entries start here.
    const bool endOfStage = data.saveOnStageFinished;
    const std::string text = StoreJson::Write(data);
    const std::vector<RaceEntry> entries = data.entries.Vec();
    std::vector<RaceLog::Checkpoint> kept;
    auto reproduces = [&](RaceLog::Options options) {
        kept.clear();
        // The play that checks the entries keeps the points the undos after the load play on
        // from: those of the last stretch, where undos go.
        const size_t reach = m_checkpointEvery * MAX_CHECKPOINTS;
        const auto keep = [&](size_t count, const Session& s) {
            if (count + reach < entries.size()) return;
            if (!kept.empty() && count < kept.back().count + m_checkpointEvery) return;
            kept.push_back(
                RaceLog::Checkpoint{count, entries[count - 1], std::make_shared<const Session::Data>(s.data.Unshared())});
        };
        try {
            const RaceLog::Played played = RaceLog::Play(data, entries, options, keep);
            return StoreJson::Write(played.session->data) == text;
        } catch (const std::exception&) {
            return false;
        }
    };
    // The pending form first: a file that says it was written at a stage's completion is one
    // (the last record of pelorama-replay, closed after that save, is the other form).
    const bool reproduced = (endOfStage && reproduces(RaceLog::Options{false, true})) ||
                            reproduces(RaceLog::Options{true, false});
    if (reproduced) return kept;
    data.entries = SharedList<RaceEntry>();
    auto base = std::make_shared<EntryBase>(EntryBase{StoreJson::Write(data), endOfStage});
    data.entriesBase = std::move(base);
    return {};
}

void SessionManager::StandingsShown(Standings::Scope scope) { Standings::PutPointsInDisplayOrder(Current(), scope); }

// --- Deleting saved games ---

std::optional<std::string> SessionManager::DeleteSave(const std::string& key) { return SaveBin::Hold(key); }

void SessionManager::RestoreSave(const std::string& key, const std::string& held) { SaveBin::Restore(key, held); }

void SessionManager::PurgeDeletedSave(const std::string& held) { SaveBin::Purge(held); }

bool SessionManager::DeleteUnsavedRace() { return m_recovery && m_recovery->HoldSetAside(); }

void SessionManager::RestoreUnsavedRace() {
    if (m_recovery) m_recovery->RestoreDeleted();
}

void SessionManager::PurgeUnsavedRace() {
    if (m_recovery) m_recovery->PurgeDeleted();
}

// --- Race-day entries ---

Session& SessionManager::Current() const {
    if (!session) throw std::logic_error("no current session");
    return *session;
}

void SessionManager::SetRecoveryFile(const std::string& file) { m_recovery.emplace(file); }

void SessionManager::KeepForRecovery(const RaceEntry* added, bool tookBack) {
    if (!m_recovery) return;
    // A failed recovery write loses no entry of the game in memory, but a kill would: the
    // player is told (RecoveryFailure) until a write works again, and the next entry tries the
    // whole file again.
    try {
        if (added && m_recoveryGame == m_game) {
            m_recovery->Append(*added);
        } else if (tookBack && m_recoveryGame == m_game) {
            // The file holds this game's entries up to the one taken back: one short line
            // instead of the whole file again.
            m_recovery->MarkTakenBack();
        } else {
            m_recoveryGame = 0;
            m_recovery->Rewrite(Current().data);
            m_recoveryGame = m_game;
        }
        m_recoveryFailure.clear();
    } catch (const std::exception& e) {
        m_recoveryGame = 0;
        m_recoveryFailure = FailureReason(e);
        Log::Error(std::string("Recovery file not written: ") + e.what());
    }
}

SessionManager::EntryDone SessionManager::Enter(const RaceEntry& entry) {
    const Change change(m_listeners);
    Session& s = Current();
    EntryDone done;
    done.text = RaceLog::Describe(s, entry);
    if (const BonusEntry* bonus = entry.As<BonusEntry>(); bonus && bonus->riderIds.empty()) {
        // What the panel's save of an empty selection always did; nothing to take back.
        const std::string reason = RaceActions::CheckBonusEntry(s, bonus->type, bonus->bonusId, bonus->riderIds);
        if (!reason.empty()) throw RaceLog::EntryRefused(done.text, reason);
        RaceLog::Apply(s, entry);
        // The game now differs from what its entries give: no point of it is kept until it is
        // played from its entries again.
        m_livePlayed = false;
        return done;
    }
    const std::string reason = RaceLog::Check(s, entry);
    if (!reason.empty()) throw RaceLog::EntryRefused(done.text, reason);
    done.closedStage = RaceLog::Apply(s, entry);
    done.recorded = true;
    ++m_changes;
    RaceLog::Append(s.data.entries, entry);
    KeepCheckpoint(done.closedStage);
    KeepForRecovery(&entry);
    Tell(GameChange::EntryMade);
    if (done.closedStage) done.saved = CloseStage();
    m_lastEntry = done;
    return done;
}

std::string SessionManager::QuestionBefore(const RaceEntry& entry) const {
    const Session& s = Current();
    const FinishEntry* group = entry.As<FinishEntry>();
    if (!group || !RaceLog::Check(s, entry).empty()) return "";
    // Every rider of the group is still to place (Check): it completes the stage when it holds
    // all of them.
    if (RaceActions::RidersToPlace(s).size() != group->riderIds.size()) return "";
    const std::vector<std::string> empty = RaceActions::BonusesWithoutRiders(s);
    if (empty.empty()) return "";
    std::string names;
    for (size_t i = 0; i < empty.size(); ++i)
        names += (i == 0 ? "" : i + 1 == empty.size() ? " and " : ", ") + empty[i];
    return names + (empty.size() == 1 ? " has" : " have") + " no riders. End the stage anyway?";
}

bool SessionManager::CanUndo() const { return session && !session->data.entries.empty(); }

void SessionManager::Replace(RaceLog::Played&& played) {
    Session& s = Current();
    s = std::move(*played.session);
    m_livePlayed = true;
}

void SessionManager::SetCheckpointEvery(size_t entries) {
    m_checkpointEvery = entries > 0 ? entries : 1;
    m_checkpoints.clear();
}

void SessionManager::KeepCheckpoint(bool stageClosed) {
    const Session& s = Current();
    const size_t count = s.data.entries.size();
    // A run of turns that grew is another entry now than the one a point was kept after.
    DropCheckpointsNotOn(s.data.entries.Vec());
    // Only a game that is what its entries give, with its stage open (a closed stage is what
    // the next entry opens the next one from).
    if (!m_livePlayed || stageClosed || count == 0) return;
    const size_t lastKept = m_checkpoints.empty() ? 0 : m_checkpoints.back().count;
    if (count < lastKept + m_checkpointEvery) return;
    m_checkpoints.push_back(
        RaceLog::Checkpoint{count, s.data.entries.back(), std::make_shared<const Session::Data>(s.data.Unshared())});
    // Thinned out towards the start: the point whose leaving makes the smallest gap goes, so
    // recent undos stay close to a point and older ones still have one within reach.
    if (m_checkpoints.size() > MAX_CHECKPOINTS) {
        size_t drop = 1;
        for (size_t i = 2; i + 1 < m_checkpoints.size(); ++i)
            if (m_checkpoints[i + 1].count - m_checkpoints[i - 1].count <
                m_checkpoints[drop + 1].count - m_checkpoints[drop - 1].count)
                drop = i;
        m_checkpoints.erase(m_checkpoints.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

void SessionManager::DropCheckpoints(size_t count) {
    while (!m_checkpoints.empty() && m_checkpoints.back().count > count) m_checkpoints.pop_back();
}

void SessionManager::DropCheckpointsNotOn(const std::vector<RaceEntry>& entries) {
    while (!m_checkpoints.empty()) {
        const RaceLog::Checkpoint& last = m_checkpoints.back();
        if (last.count <= entries.size() && entries[last.count - 1] == last.last) break;
        m_checkpoints.pop_back();
    }
}

const RaceLog::Checkpoint* SessionManager::NearestCheckpoint(const std::vector<RaceEntry>& entries) const {
    for (auto it = m_checkpoints.rbegin(); it != m_checkpoints.rend(); ++it)
        if (it->count > 0 && it->count <= entries.size() && entries[it->count - 1] == it->last) return &*it;
    return nullptr;
}

SessionManager::PlannedUndo SessionManager::PlanUndo() const {
    const Session& s = Current();
    if (s.data.entries.empty()) throw std::logic_error("there is no entry to take back");
    std::vector<RaceEntry> entries = s.data.entries.Vec();
    const RaceEntry taken = RaceLog::TakeBack(entries);
    PlannedUndo plan;
    plan.at = m_changes;
    plan.of = &s;
    // From the nearest point kept on the way that these entries still begin with.
    const RaceLog::Checkpoint* from = NearestCheckpoint(entries);
    plan.played = from ? RaceLog::PlayFrom(*from, s.data, entries, RaceLog::Options{false, false})
                       : RaceLog::Play(s.data, entries, RaceLog::Options{false, false});
    RaceLog::Played& played = plan.played;
    Session& before = *played.session;
    // The state the entry was made on: a completed stage is followed by the next one.
    if (played.closed && RaceActions::HasNextStage(before)) {
        RaceActions::StartNextStage(before);
        played.closed = false;
    }
    UndoDone& done = plan.done;
    done.text = RaceLog::Describe(before, taken);
    // All its riders were still to place: it was the group that completed the stage.
    const FinishEntry* group = taken.As<FinishEntry>();
    if (!played.closed && group && RaceActions::RidersToPlace(before).size() == group->riderIds.size())
        done.reopenedStage = RaceActions::CurrentStageNumber(before);
    if (done.reopenedStage > 0) {
        std::string what = RaceLog::Named(before, taken);
        if (!what.empty()) what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
        done.question = "Reopen stage " + std::to_string(done.reopenedStage) + "? " + what + " is taken back.";
    }
    return plan;
}

SessionManager::UndoDone SessionManager::PreviewUndo() {
    m_plannedUndo = PlanUndo();
    return m_plannedUndo->done;
}

SessionManager::UndoDone SessionManager::Undo() {
    const Change change(m_listeners);
    Session& s = Current();
    const bool planned = m_plannedUndo && m_plannedUndo->at == m_changes && m_plannedUndo->of == &s;
    PlannedUndo plan = planned ? std::move(*m_plannedUndo) : PlanUndo();
    m_plannedUndo.reset();
    const UndoDone done = plan.done;
    Replace(std::move(plan.played));
    // The points kept after the entry taken back are not on the game's way any more.
    DropCheckpointsNotOn(s.data.entries.Vec());
    ++m_changes;
    m_lastEntry = EntryDone();
    // Only a file this game wrote: the same save of a newer branch of the game is that game's.
    const std::string endOfStage = SaveName::EndOfStageKey(s.data.key, done.reopenedStage);
    if (done.reopenedStage > 0 && Owns(endOfStage)) {
        try {
            DataHandler::Delete(endOfStage);
        } catch (const StoreError& e) {
            Log::Error(e.what());
        }
    }
    KeepForRecovery(nullptr, true);
    Tell(GameChange::EntryTakenBack);
    return done;
}

RaceLog::Played SessionManager::PlayedEntries() const {
    const Session& s = Current();
    return RaceLog::Play(s.data, s.data.entries.Vec(), RaceLog::Options{true, false});
}

void SessionManager::Correct(size_t index, const std::optional<RaceEntry>& replacement) {
    const Change change(m_listeners);
    Session& s = Current();
    std::vector<RaceEntry> entries = s.data.entries.Vec();
    if (index >= entries.size()) throw std::out_of_range("no entry " + std::to_string(index));
    const RaceLog::Played now = PlayedEntries();
    const RaceLog::Played::Line& line = now.lines[index];
    const int stage = RaceActions::CurrentStageNumber(s);
    if (line.stageNumber != stage || now.closed)
        throw RaceLog::EntryRefused(line.text, "only entries of the stage being raced can be changed");
    RaceEntry& target = entries[index];
    if (!replacement) {
        if (TurnsEntry* run = target.As<TurnsEntry>(); run && run->count > 1) --run->count;
        else entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        if (!RaceLog::CanReplace(target, *replacement))
            throw RaceLog::EntryRefused(line.text, "a turn can only be removed, and an entry keeps its kind");
        target = *replacement;
    }
    RaceLog::Played played = RaceLog::Play(s.data, entries, RaceLog::Options{false, false});
    if (played.closed || RaceActions::CurrentStageNumber(*played.session) != stage)
        throw RaceLog::EntryRefused(line.text, "the change would complete the stage; enter the last group instead");
    Replace(std::move(played));
    ++m_changes;
    m_lastEntry = EntryDone();
    // Entries from the changed one on play differently now.
    DropCheckpoints(index);
    KeepForRecovery(nullptr);
    Tell(GameChange::EntryCorrected);
}

void SessionManager::Resume(RaceLog::Played played) {
    session = std::move(played.session);
    ++m_game;
    ++m_changes;
    m_lastEntry = EntryDone();
    NewOwner("");
    m_checkpoints.clear();
    m_livePlayed = true;
    KeepForRecovery(nullptr);
}

SessionManager::Held SessionManager::Hold() const {
    return Held{session,        m_game,        IsWritten(), m_lastEntry,  m_recoveryFailure,
                m_checkpoints,  m_livePlayed,  m_ownFiles,  m_replacesKey, m_pendingSave};
}

void SessionManager::Restore(Held held) {
    session = std::move(held.session);
    m_game = held.game;
    // Whatever was worked out for the other game is not this one's.
    ++m_changes;
    m_writtenAt = held.written ? m_changes : UINT64_MAX;
    m_plannedUndo.reset();
    m_lastEntry = std::move(held.lastEntry);
    m_recoveryFailure = std::move(held.recoveryFailure);
    m_checkpoints = std::move(held.checkpoints);
    m_livePlayed = held.livePlayed;
    m_ownFiles = std::move(held.ownFiles);
    m_replacesKey = held.replacesKey;
    m_pendingSave = std::move(held.pendingSave);
}

bool SessionManager::TakeUp(const std::function<void()>& load, bool closeEndOfStage) {
    const Change change(m_listeners);
    Held previous = Hold();
    try {
        load();
        Session& game = Current();
        game.BuildDictionaries();
        game.OnLoadSession();
        // Saved before StageFinished, as the finish entry writes it: the stage closes again.
        const bool endOfStage = closeEndOfStage && game.data.saveOnStageFinished;
        if (endOfStage) game.StageFinished();
        m_beforeResume = std::move(previous);
        Tell(GameChange::GameResumed);
        return endOfStage;
    } catch (...) {
        Restore(std::move(previous));
        throw;
    }
}

bool SessionManager::ResumeGame(const std::string& key) {
    return TakeUp([this, &key] { LoadGame(key); }, true);
}

bool SessionManager::ResumeGameText(std::string_view text, const std::string& fileKey) {
    return TakeUp([this, text, &fileKey] { LoadGameText(text, fileKey); }, true);
}

bool SessionManager::ResumeGame(RaceLog::Played played) {
    const bool closed = played.closed;
    TakeUp([this, &played] { Resume(std::move(played)); }, false);
    return closed;
}

void SessionManager::ReturnToPreviousGame() {
    const Change change(m_listeners);
    if (m_beforeResume)
        Restore(std::move(*m_beforeResume));
    else
        session.reset();
    m_beforeResume.reset();
    Tell(GameChange::GameResumed);
}

void SessionManager::LoadGame(const std::string& key) {
    const std::string text = DataHandler::LoadText(key);
    try {
        LoadGameText(text, key);
    } catch (const StoreJson::FormatError& e) {
        throw StoreError("Cannot load \"" + key + DataHandler::filenameExtension + "\": " + e.what());
    }
}

void SessionManager::LoadGameText(std::string_view text, const std::string& fileKey) {
    Adopt(GameCheck::ReadGame(text, fileKey));
    NewOwner(fileKey);
}
