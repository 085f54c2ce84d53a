// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DataFolderTest.h"
#include "TwoTeamRace.h"
#include "core/RaceActions.h"
#include "core/RaceLog.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"

// The two-team race of TwoTeamRace.h, entered as the panels enter it.
class EntriesTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        NewTwoTeamRace(manager);
    }

    // An empty saves folder and a new race, for each case of a table.
    void Fresh() {
        DataHandler::ClearData();
        NewTwoTeamRace(manager);
    }

    // Hands the entries over one by one as the panels do; the timer opens the next stage after
    // a completed one.
    static void Enter(SessionManager& m, const std::vector<RaceEntry>& entries) {
        for (const RaceEntry& e : entries) {
            if (m.Enter(e).closedStage && RaceActions::HasNextStage(*m.session))
                RaceActions::StartNextStage(*m.session);
        }
    }

    // The game as a save file would hold it, saveOnStageFinished aside: that flag tells which
    // save came last (an undo leaves it as it was), not what the race is.
    static std::string Game(const Session::Data& data) {
        Session::Data game = data;
        game.saveOnStageFinished = false;
        return StoreJson::Write(game);
    }
    std::string Text() const { return Game(manager.session->data); }

    // The same race, without some entries, played on a manager of its own in a folder of its own.
    std::string Without(const std::vector<RaceEntry>& entries) {
        TempDir other;
        DataHandler::SetDataFolder(other.Str());
        SessionManager m;
        NewTwoTeamRace(m);
        Enter(m, entries);
        const std::string text = Game(m.session->data);
        DataHandler::SetDataFolder(dir.Str());
        return text;
    }

    SessionManager manager;
};

inline RaceEntry Turn() { return RaceEntry::Turn(); }
inline RaceEntry Group(int seconds, std::vector<std::string> ids) { return RaceEntry::Finish(seconds, std::move(ids)); }
inline RaceEntry Sprint(int id, std::vector<std::string> ids) { return RaceEntry::Bonus(BonusType::S, id, std::move(ids)); }
