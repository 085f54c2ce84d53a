#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DataFolderTest.h"
#include "core/RaceActions.h"
#include "core/RaceLog.h"
#include "core/SessionManager.h"
#include "core/StoreJson.h"

// Ten riders in two teams (1-5 and 11-15); stage 1 (one mountain, two sprints, 125 minutes)
// and stage 2 (no bonus), the first stage open as the timer opens it.
class EntriesTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        NewRace(manager);
    }

    // An empty saves folder and a new race, for each case of a table.
    void Fresh() {
        DataHandler::ClearData();
        NewRace(manager);
    }

    static void NewRace(SessionManager& m) {
        m.CreateSession("K");
        Session& s = *m.session;
        SharedList<Rider> a, b;
        for (int n = 1; n <= 5; ++n) a.push_back(Rider{"1", "A" + std::to_string(n), n});
        for (int n = 11; n <= 15; ++n) b.push_back(Rider{"2", "B" + std::to_string(n), n});
        s.data.teams = SharedList<Team>{Team("A", SharedList<float>{1, 0, 0, 1}, a, "1"),
                                        Team("B", SharedList<float>{0, 0, 1, 1}, b, "2")};
        for (const Rider& r : a) s.data.riders.push_back(r);
        for (const Rider& r : b) s.data.riders.push_back(r);
        auto chain = std::make_shared<StageChain>();
        chain->AddStage(Stage{"One", 4, 1, 125, 100, 1, 2});
        chain->AddStage(Stage{"Two", 5, 2, 60, 100, 0, 0});
        s.data.stageChain = chain;
        s.BuildDictionaries();
        s.CreateStageResults(s.GetCurrentStageId());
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
        NewRace(m);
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
