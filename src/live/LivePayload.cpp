// SPDX-License-Identifier: GPL-3.0-or-later
#include "live/LivePayload.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/RaceActions.h"
#include "core/RaceLog.h"
#include "core/Session.h"
#include "core/SessionManager.h"
#include "core/TimeConverter.h"

namespace LivePayload {

namespace {

using Json = nlohmann::ordered_json;

// The order matters twice: an index into it pairs a table with its entry of `holders` in StateOf,
// and the JSON keeps insertion order, so it is also the order of the keys sent.
constexpr Standings::Table TABLES[] = {Standings::Table::TIME, Standings::Table::TEAM, Standings::Table::MOUNTAIN,
                                       Standings::Table::SPRINT};

// The timer's clock text without its colour mark-up: "03:38:00".
std::string PlainText(const std::string& marked) {
    std::string plain;
    for (size_t i = 0; i < marked.size(); ++i) {
        // A tag is skipped by moving to its '>', which the loop's own step then passes:
        // "<b>03:38</b>" gives "03:38". A '<' that is never closed is kept as ordinary text.
        if (marked[i] == '<') {
            const size_t end = marked.find('>', i);
            if (end != std::string::npos) {
                i = end;
                continue;
            }
        }
        plain += marked[i];
    }
    return plain;
}

// Stage number 0 means that no stage is open; turn and clock then go out as 0 and an empty text,
// so the page finds the same keys in either case.
Json Race(const Session& session) {
    const Standings::Progress progress = Standings::StageProgress(session);
    Json race;
    race["key"] = session.data.key;
    race["stageNumber"] = progress.stageNumber;
    race["stageCount"] = progress.stageCount;
    race["stageName"] = progress.stageName;
    race["stageClosed"] = progress.stageClosed;
    const bool running = progress.stageNumber > 0;
    // The session counts turns from 0 and the page from 1.
    race["turn"] = running ? session.GetTurn() + 1 : 0;
    race["clock"] = running ? PlainText(TimeConverter::GetBasicTimeFromMinutes(session.GetTime())) : std::string();
    // A closed stage is not enough, since another may follow; the race is over only when none
    // does.
    race["over"] = running && progress.stageClosed && !RaceActions::HasNextStage(session);
    return race;
}

// No holder gives an empty id, which StateOf takes as "mark no row".
std::string HolderId(const std::optional<Standings::Row>& holder) {
    return holder ? Standings::JerseyId(*holder) : std::string();
}

}  // namespace

Json ChangeJson(const Change& change) {
    Json j;
    j["sequence"] = change.sequence;
    j["change"] = change.change;
    j["stage"] = change.stage;
    j["entries"] = change.entries;
    return j;
}

// These names are keys of the document the page reads, so changing one changes the format. The
// switch has no default; the return after it covers a value outside the enumeration.
const char* TableName(Standings::Table table) {
    switch (table) {
    case Standings::Table::TIME: return "time";
    case Standings::Table::TEAM: return "team";
    case Standings::Table::MOUNTAIN: return "mountain";
    case Standings::Table::SPRINT: return "sprint";
    }
    return "";
}

const char* ScopeName(Standings::Scope scope) { return scope == Standings::Scope::STAGE ? "stage" : "general"; }

std::string ColorText(const RgbaColor& color) {
    // Clamping first keeps each channel within 0..255, hence two hex digits: 0.5 becomes 127.5,
    // rounds to 128 and is written "80". That bound is what makes '#', six digits and the
    // terminator fit the eight bytes below.
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

// The keys depend on the table: mountain and sprint rows carry a score, time and team rows carry
// dnf, time and gap, and team rows have no number or rider. A reader of the document has to choose
// by table before it looks for them.
Json RowJson(const Standings::Row& row, bool jersey) {
    const bool points = row.table == Standings::Table::MOUNTAIN || row.table == Standings::Table::SPRINT;
    Json j;
    j["rank"] = row.rankText;
    if (row.table != Standings::Table::TEAM) {
        j["number"] = row.number;
        j["rider"] = row.riderName;
    }
    j["team"] = row.teamName;
    j["color"] = ColorText(row.teamColor);
    if (points) {
        j["score"] = row.score;
    } else {
        // A rider or team without a time is out of the race: "DNF", as the panel shows it.
        j["dnf"] = !row.HasTime();
        j["time"] = row.timeText;
        j["gap"] = row.gapText;
    }
    j["move"] = Standings::MoveText(row);
    j["jersey"] = jersey;
    return j;
}

// Works only from its arguments, so it can be called without a Game; `previous` is handed through
// to Standings::Rows, and Game passes its own cache so that it lasts from one build to the next.
Json Game::StateOf(const Session& session, const std::deque<Line>& latest, Standings::PreviousOrderCache* previous) {
    Json state;
    state["race"] = Race(session);
    const Standings::Progress progress = Standings::StageProgress(session);
    std::string holders[std::size(TABLES)];
    Json jerseys = Json::object();
    for (size_t t = 0; t < std::size(TABLES); ++t) {
        // Without any stage the standings are not asked at all; each jersey is then null.
        const std::optional<Standings::Row> holder =
            progress.stageCount > 0 ? Standings::JerseyHolder(session, TABLES[t]) : std::nullopt;
        // The holders are found before the tables are built, because the rows of both scopes are
        // compared with these ids to set their jersey flag.
        holders[t] = HolderId(holder);
        jerseys[TableName(TABLES[t])] = holder ? RowJson(*holder, true) : Json();
    }
    state["jerseys"] = std::move(jerseys);
    Json lines = Json::array();
    for (const Line& line : latest) {
        Json l;
        l["text"] = line.text;
        l["stage"] = line.stage;
        l["takenBack"] = line.takenBack;
        lines.push_back(std::move(l));
    }
    state["latest"] = std::move(lines);
    Json tables;
    for (Standings::Scope scope : {Standings::Scope::STAGE, Standings::Scope::GENERAL}) {
        Json ofScope;
        for (size_t t = 0; t < std::size(TABLES); ++t) {
            // A table with nothing to show is still sent, as an empty array, so both scopes have
            // all four keys before the race is set up too.
            Json rows = Json::array();
            // No stage is open before the race is set up or once none is left.
            if (progress.stageNumber > 0 || scope == Standings::Scope::GENERAL) {
                // The general tables are built even with no stage open, so the final standings
                // stay on the page after the last stage; they need only that the race has stages.
                if (progress.stageCount > 0)
                    for (const Standings::Row& row : Standings::Rows(session, TABLES[t], scope, previous))
                        rows.push_back(RowJson(row, !holders[t].empty() && Standings::JerseyId(row) == holders[t]));
            }
            ofScope[TableName(TABLES[t])] = std::move(rows);
        }
        tables[ScopeName(scope)] = std::move(ofScope);
    }
    state["tables"] = std::move(tables);
    return state;
}

// Rebuilds the list from the entries that still count as played, so lines marked as taken back
// disappear here; Note keeps them only as long as no reread is due.
void Game::ReadLines(const SessionManager& manager) {
    m_latest.clear();
    const Session& session = *manager.session;
    if (!session.data.stageChain) return;
    const RaceLog::Played played = manager.PlayedEntries();
    // The size is compared before subtracting because it is unsigned: 10 played lines give 2,
    // while 5 would wrap round instead of giving 0.
    const size_t from = played.lines.size() > LATEST_LINES ? played.lines.size() - LATEST_LINES : 0;
    // Counts down so that the newest line comes first. With 10 lines and from = 2 it visits 9 down
    // to 2; the test reads i before the decrement, so it also ends properly at from = 0.
    for (size_t i = played.lines.size(); i-- > from;)
        m_latest.push_back({played.lines[i].text, played.lines[i].stageNumber, false});
}

// Must run once for each change and in order, since the list is followed step by step. A change it
// does not name leaves the lines as they are.
void Game::Note(const SessionManager& manager, const std::string& change) {
    if (!manager.session) return;
    const Session& session = *manager.session;
    if (change == "EntryMade") {
        // An entry that was not recorded adds no line. The text has to be taken now, as LastEntry
        // speaks of the latest entry only.
        if (manager.LastEntry().recorded)
            m_latest.push_front({manager.LastEntry().text, RaceActions::CurrentStageNumber(session), false});
    } else if (change == "EntryTakenBack") {
        // The newest line not yet marked is the one taken back, so repeated undos walk down the
        // list: with C, B, A listed, the first marks C and the second B.
        const auto taken = std::find_if(m_latest.begin(), m_latest.end(), [](const Line& l) { return !l.takenBack; });
        if (taken != m_latest.end()) taken->takenBack = true;
    } else if (change == "GameMade" || change == "GameResumed" || change == "EntryCorrected") {
        // These changes can alter any line, so the list is not patched; the flag makes the next
        // Build read it again, and several such changes before that Build cost one reading.
        m_reread = true;
    }
    while (m_latest.size() > LATEST_LINES) m_latest.pop_back();
}

void Game::Build(const SessionManager& manager) {
    if (!manager.session) {
        m_latest.clear();
        m_state = Json::object();
        return;
    }
    // Runs before StateOf, which copies the lines into the document. The flag starts out true, so
    // the first Build with a game also picks up entries made before this object existed.
    if (m_reread) {
        ReadLines(manager);
        m_reread = false;
    }
    m_state = StateOf(*manager.session, m_latest, &m_previous);
}

// The state is always sent whole, so a page that missed changes is right again after one message;
// the changes only tell it what happened on the way.
std::string Message(uint64_t sequence, const std::vector<Change>& changes, const Json& state) {
    Json message;
    message["version"] = VERSION;
    message["sequence"] = sequence;
    Json list = Json::array();
    for (const Change& c : changes) list.push_back(ChangeJson(c));
    message["changes"] = std::move(list);
    message["state"] = state;
    // Names come from players: invalid UTF-8 is replaced rather than refused.
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace LivePayload
