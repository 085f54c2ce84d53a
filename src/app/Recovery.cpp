// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Recovery.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "core/Log.h"
#include "core/RaceActions.h"
#include "core/RaceLog.h"
#include "core/RecoveryJournal.h"
#include "core/SessionManager.h"
#include "screens/NotificationHandler.h"
#include "screens/ResumeRace.h"
#include "screens/SceneManager.h"
#include "ui/Guard.h"

namespace Recovery {
namespace {

// A path the message box can wrap: a break is allowed after each separator (a zero-width
// space), or a long folder name would run out of the box.
std::string Wrappable(const std::string& path) {
    std::string text;
    for (const char c : path) {
        text += c;
        if (c == '/' || c == '-' || c == '.' || c == '_') text += "\u200B";
    }
    return text;
}

// The reason without the reader's details in brackets (a parser's column and bytes): those
// go to the log.
std::string Reason(const RecoveryJournal::Reading& reading) {
    const size_t details = reading.problem.find(" (");
    return details == std::string::npos ? reading.problem : reading.problem.substr(0, details);
}

std::string Where(const RecoveryJournal::Reading& reading) {
    const GameCheck::Summary& s = reading.summary;
    return "Stage " + std::to_string(s.stage) + ", turn " + std::to_string(s.turn + 1);
}

void AskToResume(const std::string& question, RaceLog::Played played, bool setAsideOnNo, SessionManager& manager,
                 NotificationHandler& overlay, SceneManager& scenes) {
    // Read once: the race offered is the race resumed.
    auto race = std::make_shared<RaceLog::Played>(std::move(played));
    overlay.onConfirmation = Guard::Guarded(
        [&manager, &scenes, race, setAsideOnNo](bool resume) {
            if (!resume) {
                const RecoveryJournal& log = *manager.Recovery();
                // Kept beside, never deleted: the saved games still offer it.
                if (setAsideOnNo) {
                    log.SetAside();
                } else {
                    // The damaged file stays as it is; its good part is set aside as a file of
                    // its own, which the saved games offer.
                    RecoveryJournal(log.SetAsideFile()).Rewrite(race->session->data);
                }
                Log::Info("Recovery set aside [" + log.SetAsideFile() + "]");
                return;
            }
            ResumeRace::Resume(manager, scenes, *race);
        },
        "the recovery question");
    overlay.DisplayConfirmation(question, "YES", "NO");
}

}  // namespace

std::string File(const std::string& dataFolder) { return dataFolder + "/recovery.jsonl"; }

std::string Question(const RecoveryJournal::Reading& reading) {
    if (!reading.resume) return "";
    return "Resume the race you were playing? " + Where(reading);
}

std::string PartQuestion(const RecoveryJournal::Reading& reading, const std::string& keptAt) {
    return "The race you were playing could not be read in full (" + Reason(reading) +
           ").\n\nResume it up to its last good entry? " + Where(reading) + "\n\nThe whole file is kept as\n" + Wrappable(keptAt);
}

std::string NothingMessage(const RecoveryJournal::Reading& reading, const std::string& keptAt) {
    if (reading.found && reading.found->saved)
        return "The race you were playing could not be read in full (" + Reason(reading) +
               "). Nothing is lost before that: it is in the save \"" + reading.savedAs +
               "\".\n\nThe file is kept as\n" + Wrappable(keptAt);
    return "The race you were playing cannot be resumed (" + Reason(reading) +
           "). Nothing of it could be recovered.\n\nThe file is kept as\n" + Wrappable(keptAt);
}

void Offer(SessionManager& manager, NotificationHandler& overlay, SceneManager& scenes) {
    const RecoveryJournal* log = manager.Recovery();
    if (!log) return;
    RecoveryJournal::Reading reading = log->Inspect();
    if (!reading.present) return;
    if (reading.Whole()) {
        if (reading.resume) AskToResume(Question(reading), std::move(*reading.resume), true, manager, overlay, scenes);
        return;
    }
    Log::Error("The recovery file cannot be read in full [" + log->File() + "]: " + reading.problem);
    // Out of the way before anything is entered: the next race's first entry would replace it.
    std::string keptAt = log->File();
    if (reading.regular) {
        try {
            keptAt = log->MoveAsideUnreadable();
            Log::Info("Recovery file moved aside [" + keptAt + "]");
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
    if (reading.resume) {
        const std::string question = PartQuestion(reading, keptAt);
        AskToResume(question, std::move(*reading.resume), false, manager, overlay, scenes);
    } else {
        overlay.DisplayNotification(NothingMessage(reading, keptAt));
    }
}

}  // namespace Recovery
