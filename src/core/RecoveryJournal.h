// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameCheck.h"
#include "core/RaceEntry.h"
#include "core/RaceLog.h"
#include "core/Session.h"

// The game being played, kept in a file of the data folder so that a kill, a crash or a flat
// battery loses no finished entry. The first line holds the record the entries are played on
// (the race's set-up, or the loaded record); each entry then adds one line, flushed to the
// disk before the tap returns, and an undo adds one that takes the last entry back. A save
// adds a line saying that everything before it is in a save file. A torn last line (the kill
// came mid-write) is left out when the file is read.
// Knows nothing of screens; SessionManager writes it, the app reads it at start-up.
class RecoveryJournal {
public:
    explicit RecoveryJournal(std::string file) : m_file(std::move(file)) {}
    const std::string& File() const { return m_file; }

    // Replaces the file at once (temporary file, flush, rename): the base of `data` and every
    // entry of it. The writers throw std::system_error carrying the system's error code when
    // the file cannot be written (a folder at its path, a full disk, a read-only folder).
    void Rewrite(const Session::Data& data) const;
    // Adds one entry line and flushes it to the disk.
    void Append(const RaceEntry& entry) const;
    // Adds the line saying that the last entry was taken back (RaceLog::TakeBack), flushed.
    void MarkTakenBack() const;
    // Adds the line that marks the game as kept under `fileKey`.
    void MarkSaved(const std::string& fileKey) const;

    // What the file holds: the record to play (entries and base set as SessionManager keeps
    // them) and whether its last line is a save mark.
    struct Found {
        Session::Data data;
        bool saved = false;
    };

    // The file read as one from outside, which may hold anything: at most
    // GameLimits::MAX_JOURNAL_BYTES of a regular file (anything else is refused before it is
    // opened), each line bounded, the base through the saved-game check (GameCheck), and each
    // entry through RaceLog::Check as it is played. The reading stops at the first line that
    // cannot be read or played; what came before it is still found.
    struct Reading {
        bool present = false;  // something is at the path
        bool regular = false;  // ... and it is a regular file
        // Why the file cannot be read whole ("line 7: ..."), or why nothing of it can be
        // played; empty when every line was read and played.
        std::string problem;
        // The base and the entries up to the last good one; none when the base is refused.
        std::optional<Found> found;
        // `found` played, when it holds entries that no save has kept: the race to offer.
        std::optional<RaceLog::Played> resume;
        GameCheck::Summary summary;  // where `resume` stands
        std::string savedAs;         // the save the last save mark names

        bool Whole() const { return present && problem.empty(); }
    };
    Reading Inspect() const;
    static Reading InspectText(std::string_view text);

    // The verdict that the check command prints and that decides whether the app offers the
    // race: "would resume KEY, stage N of M, turn T" when `accepted`, else why not.
    static std::string Verdict(const Reading& reading, bool& accepted);

    // Inspect's `found`: nothing when there is no file or its base is refused.
    std::optional<Found> Read() const;

    // True when the file holds entries that no save has kept since.
    bool Pending() const;

    // Moves the file aside (next to it, replacing an older one set aside), so that it is not
    // offered again; nothing else is touched.
    void SetAside() const;
    std::string SetAsideFile() const { return m_file + ".set-aside"; }

    // The file set aside, while its deletion from the saved games can still be taken back.
    std::string DeletedFile() const { return SetAsideFile() + ".deleted"; }
    // Moves the set-aside file to DeletedFile (replacing one held there); false when there is
    // none. RestoreDeleted moves it back, refused when another race has been set aside since;
    // PurgeDeleted removes it for good. Failures throw std::runtime_error saying why.
    bool HoldSetAside() const;
    void RestoreDeleted() const;
    void PurgeDeleted() const;
    // Moves the set-aside file back in place of the recovery file (replacing it): its race is
    // the one played from now on. Throws std::runtime_error when it cannot be moved.
    void PutBack() const;

    // Moves a file that cannot be read whole out of the way, under a name that says so and
    // when ("recovery.jsonl.unreadable-20270103-201500"), so that no later write replaces it.
    // Returns that name; throws std::runtime_error when the file cannot be moved.
    std::string MoveAsideUnreadable() const;

private:
    void AppendLine(const std::string& line) const;
    std::string m_file;
    // The base of the last rewrite as written: a game's loaded point is written again on every
    // undo and correction.
    mutable std::string m_baseRecord;
    mutable std::string m_baseLine;
};
