// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecoveryJournal.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/GameCheck.h"
#include "core/GameLimits.h"
#include "core/JsonRead.h"
#include "core/RaceLog.h"
#include "core/SaveName.h"
#include "core/StoreJson.h"

namespace fs = std::filesystem;
using Json = StoreJson::Json;

namespace {

constexpr int VERSION = 1;

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

void RecoveryJournal::Rewrite(const Session::Data& data) const {
    Json head;
    head["recovery"] = VERSION;
    std::string text;
    if (data.entriesBase) {
        head["fromStart"] = false;
        head["closed"] = data.entriesBase->closed;
        if (m_baseLine.empty() || m_baseRecord != data.entriesBase->record) {
            m_baseLine.clear();
            m_baseLine = Dump(Json::parse(data.entriesBase->record));
            m_baseRecord = data.entriesBase->record;
        }
        // The head as one line with the base last, the base spliced in as it was dumped.
        head["base"] = nullptr;
        text = Dump(head);
        const std::string placeholder = "null}";
        text.replace(text.size() - placeholder.size(), placeholder.size(), m_baseLine + "}");
    } else {
        head["fromStart"] = true;
        head["closed"] = false;
        head["base"] = StoreJson::ToJson(RaceLog::StartOf(data));
        text = Dump(head);
    }
    text += "\n";
    for (const RaceEntry& entry : data.entries) text += Dump(Json{{"entry", StoreJson::ToJson(entry)}}) + "\n";
    AtomicFile::ReplaceWith(m_file, text);
}

void RecoveryJournal::AppendLine(const std::string& line) const {
    const int fd = ::open(m_file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open the recovery file");
    const std::string text = line + "\n";
    const char* data = text.data();
    size_t size = text.size();
    while (size > 0) {
        const ssize_t n = AtomicFile::SystemWrite(fd, data, size);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            // A full disk shows as a short write first; the next call says why.
            const int error = n < 0 && errno != 0 ? errno : EIO;
            ::close(fd);
            throw std::system_error(error, std::generic_category(), "cannot write the recovery file");
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    // The entry counts as kept once it is on the disk, not in a cache a power cut empties.
    const int synced = ::fdatasync(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0) throw std::system_error(error, std::generic_category(), "cannot flush the recovery file");
}

void RecoveryJournal::Append(const RaceEntry& entry) const {
    AppendLine(Dump(Json{{"entry", StoreJson::ToJson(entry)}}));
}

void RecoveryJournal::MarkTakenBack() const { AppendLine(Dump(Json{{"takenBack", true}})); }

void RecoveryJournal::MarkSaved(const std::string& fileKey) const { AppendLine(Dump(Json{{"saved", fileKey}})); }

namespace {

// The keys of the file's own lines, beside those of the records they hold.
bool IsLineKey(std::string_view key) {
    return key == "recovery" || key == "fromStart" || key == "closed" || key == "base" || key == "entry" ||
           key == "takenBack" || key == "saved" || StoreJson::IsFieldName(key);
}

std::string LineText(size_t line) { return "line " + std::to_string(line); }

// The record the entries of the first line `head` are played on, checked as a save is; throws
// StoreJson::FormatError saying what is wrong.
Session::Data ReadBase(const Json& head) {
    using namespace JsonRead;
    Object(head, "the first line");
    if (Get(head, "", "recovery", Int) != VERSION) Fail("recovery", "not a recovery file of this version");
    const bool fromStart = Get(head, "", "fromStart", Bool);
    const bool closed = Get(head, "", "closed", Bool);
    Session::Data base = Get(head, "", "base", StoreJson::FromJson<Session::Data>);
    // Its saves go under its key: one that names no game could never be saved.
    if (!SaveName::IsGameKey(base.key)) Fail("", "\"" + base.key + "\" cannot be the name of a saved game");
    if (fromStart) {
        // A set-up: checked before the race is started from it, then the race at its start.
        std::string problem = GameCheck::SetUpProblem(RaceLog::StartOf(base));
        if (problem.empty()) {
            Session::Data start = base;
            start.entries = SharedList<RaceEntry>();
            start.entriesBase.reset();
            start.saveOnStageFinished = false;
            try {
                problem = GameCheck::Problem(RaceLog::Play(start, {}).session->data);
            } catch (const RaceLog::EntryRefused& e) {
                problem = e.what();
            }
        }
        if (!problem.empty()) Fail("", problem);
    } else {
        // A loaded point: a completed stage is held as an end-of-stage save holds it.
        Session::Data point = base;
        point.saveOnStageFinished = closed;
        const std::string problem = GameCheck::Problem(point);
        if (!problem.empty()) Fail("", problem);
        base.entriesBase = std::make_shared<EntryBase>(EntryBase{StoreJson::Write(base), closed});
    }
    base.entries = SharedList<RaceEntry>();
    base.saveOnStageFinished = false;
    return base;
}

}  // namespace

RecoveryJournal::Reading RecoveryJournal::InspectText(std::string_view text) {
    Reading r;
    r.present = r.regular = true;
    Found found;
    // The line each entry of the list was first written on, for the reason a refused one gives.
    std::vector<size_t> entryLines;
    size_t at = 0;
    size_t lineNumber = 0;
    bool head = true;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        // A line without its newline was being written when the app stopped: its tap had not
        // returned, so it is not part of the game.
        if (end == std::string::npos) break;
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const std::string where = LineText(lineNumber);
        const size_t most = head ? GameLimits::MAX_FILE_BYTES : GameLimits::MAX_JOURNAL_ENTRY_LINE_BYTES;
        if (line.size() > most) {
            r.problem = where + ": longer than " + std::to_string(most >> 20) + " MB";
            if (head) return r;
            break;
        }
        try {
            const Json j = JsonRead::Parse(line, IsLineKey);
            if (head) {
                found.data = ReadBase(j);
                head = false;
            } else if (j.is_object() && j.contains("entry")) {
                if (found.data.entries.size() >= static_cast<size_t>(GameLimits::MAX_JSON_ARRAY)) {
                    r.problem = where + ": more than " + std::to_string(GameLimits::MAX_JSON_ARRAY) + " entries";
                    break;
                }
                const size_t before = found.data.entries.size();
                RaceLog::Append(found.data.entries, StoreJson::FromJson<RaceEntry>(j.at("entry"), "entry"));
                if (found.data.entries.size() > before) entryLines.push_back(lineNumber);
                found.saved = false;
            } else if (j.is_object() && j.contains("takenBack")) {
                // Only ever written after an entry of this game; without one the file is not
                // what was written, and nothing from here on is trusted.
                if (found.data.entries.empty()) {
                    r.problem = where + ": takes back an entry that is not there";
                    break;
                }
                RaceLog::TakeBack(found.data.entries.Vec());
                if (entryLines.size() > found.data.entries.size()) entryLines.pop_back();
                found.saved = false;
            } else if (j.is_object() && j.contains("saved")) {
                found.saved = true;
                const Json& key = j.at("saved");
                r.savedAs = key.is_string() ? key.get<std::string>() : "";
            } else {
                r.problem = where + ": not a line of a recovery file";
                break;
            }
        } catch (const std::exception& e) {  // StoreJson::FormatError, Json::exception
            r.problem = where + ": " + e.what();
            if (head) return r;
            break;
        }
    }
    if (head) {
        r.problem = "the file holds no complete first line";
        return r;
    }

    // Each entry as the panels would have checked it; a refused one ends the game before it.
    const RaceLog::Options options{false, false};
    std::optional<RaceLog::Played> played;
    try {
        played = RaceLog::Play(found.data, found.data.entries.Vec(), options);
    } catch (const RaceLog::EntryRefused& e) {
        if (e.index == RaceLog::EntryRefused::NO_ENTRY || e.index >= entryLines.size()) {
            r.problem = LineText(1) + ": " + e.what();
            r.found.reset();
            return r;
        }
        // The earlier of the two places the reading stops at.
        if (r.problem.empty() || entryLines[e.index] < lineNumber)
            r.problem = LineText(entryLines[e.index]) + ": " + e.what();
        std::vector<RaceEntry> kept = found.data.entries.Vec();
        kept.resize(e.index);
        found.data.entries = SharedList<RaceEntry>(kept);
        found.saved = false;
        try {
            played = RaceLog::Play(found.data, kept, options);
        } catch (const RaceLog::EntryRefused& again) {
            r.problem = LineText(1) + ": " + again.what();
            return r;
        }
    }
    r.found = found;
    if (!found.saved && !found.data.entries.empty()) {
        r.summary = GameCheck::Summarize(played->session->data);
        r.resume = std::move(played);
    }
    return r;
}

RecoveryJournal::Reading RecoveryJournal::Inspect() const {
    Reading r;
    struct stat info {};
    if (::stat(m_file.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return r;
        r.present = true;
        r.problem = std::strerror(errno);
        return r;
    }
    r.present = true;
    // Never opened: a FIFO would wait for a writer, a device could be endless.
    if (!S_ISREG(info.st_mode)) {
        r.problem = "not a regular file";
        return r;
    }
    std::string text;
    try {
        text = ReadBoundedFile(m_file, GameLimits::MAX_JOURNAL_BYTES);
    } catch (const BoundedReadError& e) {
        r.regular = true;
        r.problem = e.what();
        return r;
    }
    return InspectText(text);
}

std::string RecoveryJournal::Verdict(const Reading& reading, bool& accepted) {
    accepted = reading.resume.has_value();
    if (accepted) {
        const GameCheck::Summary& s = reading.summary;
        return "would resume " + s.key + ", stage " + std::to_string(s.stage) + " of " + std::to_string(s.stages) +
               ", turn " + std::to_string(s.turn + 1);
    }
    if (!reading.present) return "file not found";
    if (!reading.problem.empty()) return reading.problem;
    if (reading.found && reading.found->saved)
        return "nothing to resume: every entry is in the save \"" + reading.savedAs + "\"";
    return "nothing to resume: no entry since the race was started or loaded";
}

std::optional<RecoveryJournal::Found> RecoveryJournal::Read() const { return Inspect().found; }

bool RecoveryJournal::Pending() const { return Inspect().resume.has_value(); }

namespace {

void Move(const std::string& from, const std::string& to, const char* what) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) throw std::runtime_error(std::string("cannot ") + what + ": " + ec.message());
}

}  // namespace

bool RecoveryJournal::HoldSetAside() const {
    std::error_code ec;
    if (fs::symlink_status(SetAsideFile(), ec).type() == fs::file_type::not_found) return false;
    Move(SetAsideFile(), DeletedFile(), "delete the unsaved race");
    return true;
}

void RecoveryJournal::RestoreDeleted() const {
    std::error_code ec;
    if (fs::symlink_status(SetAsideFile(), ec).type() != fs::file_type::not_found)
        throw std::runtime_error("cannot bring the unsaved race back: a newer race has been set aside since");
    Move(DeletedFile(), SetAsideFile(), "bring the unsaved race back");
}

void RecoveryJournal::PurgeDeleted() const {
    std::error_code ec;
    fs::remove(DeletedFile(), ec);
    if (ec) throw std::runtime_error("cannot remove the deleted race: " + ec.message());
}

void RecoveryJournal::PutBack() const { Move(SetAsideFile(), m_file, "resume the unsaved race"); }

std::string RecoveryJournal::MoveAsideUnreadable() const {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string stem = m_file + ".unreadable-" + stamp;
    std::error_code ec;
    for (int n = 1; n < 100; ++n) {
        const std::string target = n == 1 ? stem : stem + "-" + std::to_string(n);
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;
        fs::rename(m_file, target, ec);
        if (ec) throw std::runtime_error("cannot move the recovery file aside: " + ec.message());
        return target;
    }
    throw std::runtime_error("cannot move the recovery file aside: too many files set aside already");
}

void RecoveryJournal::SetAside() const {
    std::error_code ec;
    if (!fs::exists(m_file, ec)) return;
    fs::rename(m_file, SetAsideFile(), ec);
    if (ec) throw std::runtime_error("cannot set the recovery file aside: " + ec.message());
}
