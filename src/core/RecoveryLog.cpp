/*
 * Keeps a race on disk as lines of JSON: a head line with the base record, followed by lines for
 * entries, take-backs and saves. Rewrite replaces the whole file from the session's data, while
 * Append, MarkTakenBack and MarkSaved go through AppendLine, which adds one line and flushes it.
 * Read plays the lines back in order into an entry list and a saved flag, from which Pending
 * decides. The appenders do not create the file, so a Rewrite has to come first.
 */
#include "core/RecoveryLog.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "core/AtomicFile.h"
#include "core/RaceLog.h"
#include "core/StoreJson.h"

namespace fs = std::filesystem;
using Json = StoreJson::Json;

namespace {

constexpr int VERSION = 1;

// Indent -1 keeps the JSON on one line, which matters because a newline ends a record here.
// Invalid UTF-8 is replaced instead of making the dump throw.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

void RecoveryLog::Rewrite(const Session::Data& data) const {
    Json head;
    head["recovery"] = VERSION;
    std::string text;
    if (data.entriesBase) {
        head["fromStart"] = false;
        head["closed"] = data.entriesBase->closed;
        if (m_baseLine.empty() || m_baseRecord != data.entriesBase->record) {
            // Emptied before the parse, so that if the parse throws, the next call builds the line
            // again rather than reusing the old base.
            m_baseLine.clear();
            m_baseLine = Dump(Json::parse(data.entriesBase->record));
            m_baseRecord = data.entriesBase->record;
        }
        // The head as one line with the base last, the base spliced in as it was dumped.
        head["base"] = nullptr;
        text = Dump(head);
        // The splice needs "base" to be the last key written: {...,"closed":true,"base":null}
        // loses its last five characters and gains the base line and a closing brace.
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

void RecoveryLog::AppendLine(const std::string& line) const {
    // Without O_CREAT a missing file is an error, instead of becoming a file with entries but no
    // head, which Read would reject.
    const int fd = ::open(m_file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open the recovery file");
    const std::string text = line + "\n";
    const char* data = text.data();
    size_t size = text.size();
    while (size > 0) {
        // May take part of the text: if 60 of 100 bytes go out, the loop comes round with the
        // remaining 40.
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
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (synced != 0) throw std::system_error(error, std::generic_category(), "cannot flush the recovery file");
}

void RecoveryLog::Append(const RaceEntry& entry) const {
    AppendLine(Dump(Json{{"entry", StoreJson::ToJson(entry)}}));
}

void RecoveryLog::MarkTakenBack() const { AppendLine(Dump(Json{{"takenBack", true}})); }

void RecoveryLog::MarkSaved(const std::string& fileKey) const { AppendLine(Dump(Json{{"saved", fileKey}})); }

// Gives nothing when the file cannot be opened or its head cannot be used. A bad line further down
// just ends the reading, and what came before it is returned.
std::optional<RecoveryLog::Found> RecoveryLog::Read() const {
    std::ifstream in(m_file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();

    Found found;
    size_t at = 0;
    bool head = true;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        // A line without its newline was being written when the app stopped: its tap had not
        // returned, so it is not part of the game.
        if (end == std::string::npos) break;
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        Json j;
        try {
            j = Json::parse(line);
        } catch (const Json::exception&) {
            if (head) return std::nullopt;
            break;
        }
        try {
            if (head) {
                if (!j.is_object() || j.value("recovery", 0) != VERSION) return std::nullopt;
                Session::Data base = StoreJson::FromJson<Session::Data>(j.at("base"), "base");
                if (!j.at("fromStart").get<bool>()) {
                    // The base is written back to text before its entries and save flag are reset
                    // below, so the record keeps them as loaded.
                    base.entriesBase = std::make_shared<EntryBase>(
                        EntryBase{StoreJson::Write(base), j.at("closed").get<bool>()});
                }
                base.entries = SharedList<RaceEntry>();
                base.saveOnStageFinished = false;
                found.data = base;
                head = false;
            } else if (j.is_object() && j.contains("entry")) {
                // Joins turns as live play does: three turn lines become one run, and a take-back
                // after them leaves a run of two.
                RaceLog::Append(found.data.entries, StoreJson::FromJson<RaceEntry>(j.at("entry"), "entry"));
                found.saved = false;
            } else if (j.is_object() && j.contains("takenBack")) {
                // Only ever written after an entry of this game; without one the file is not
                // what was written, and nothing from here on is trusted.
                if (found.data.entries.empty()) break;
                RaceLog::TakeBack(found.data.entries.Vec());
                found.saved = false;
            } else if (j.is_object() && j.contains("saved")) {
                // Holds until the next entry or take-back, since either one makes the race differ
                // from the save.
                found.saved = true;
            } else {
                break;
            }
        } catch (const std::exception&) {
            if (head) return std::nullopt;
            break;
        }
    }
    if (head) return std::nullopt;
    return found;
}

bool RecoveryLog::Pending() const {
    const std::optional<Found> found = Read();
    // A race whose entries were all taken back has an empty list and is not pending.
    return found && !found->saved && !found->data.entries.empty();
}

void RecoveryLog::SetAside() const {
    std::error_code ec;
    if (!fs::exists(m_file, ec)) return;
    fs::rename(m_file, SetAsideFile(), ec);
    if (ec) throw std::runtime_error("cannot set the recovery file aside: " + ec.message());
}
