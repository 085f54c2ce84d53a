#pragma once

#include <optional>
#include <string>

#include "core/RaceEntry.h"
#include "core/Session.h"

// The game being played, kept in a file of the data folder so that a kill, a crash or a flat
// battery loses no finished entry. The first line holds the record the entries are played on
// (the race's set-up, or the loaded record); each entry then adds one line, flushed to the
// disk before the tap returns, and an undo adds one that takes the last entry back. A save
// adds a line saying that everything before it is in a save file. A torn last line (the kill
// came mid-write) is left out when the file is read.
// Knows nothing of screens; SessionManager writes it, the app reads it at start-up.
class RecoveryLog {
public:
    explicit RecoveryLog(std::string file) : m_file(std::move(file)) {}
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
    // them) and whether its last line is a save mark. Nothing when there is no readable file.
    struct Found {
        Session::Data data;
        bool saved = false;
    };
    std::optional<Found> Read() const;

    // True when the file holds entries that no save has kept since.
    bool Pending() const;

    // Moves the file aside (next to it, replacing an older one set aside), so that it is not
    // offered again; nothing else is touched.
    void SetAside() const;
    std::string SetAsideFile() const { return m_file + ".set-aside"; }

private:
    void AppendLine(const std::string& line) const;
    std::string m_file;
    // The base of the last rewrite as written: a game's loaded point is written again on every
    // undo and correction.
    mutable std::string m_baseRecord;
    mutable std::string m_baseLine;
};
