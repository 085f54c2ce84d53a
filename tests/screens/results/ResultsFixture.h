// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "core/DataHandler.h"
#include "core/Session.h"
#include "core/SessionManager.h"
#include "screens/ResultsFolded.h"
#include "ui/FrameLoop.h"
#include "ui/Theme.h"
#include "PaintedRows.h"
#include "TestFrames.h"

// A small race for the results screens: three teams of three riders and a chain of stages,
// built through the engine, with the first stage's results record open.
namespace ResultsFixture {

inline Team MakeTeam(const std::string& id, const std::string& name, std::vector<float> color,
                     std::vector<std::pair<int, std::string>> riders) {
    SharedList<Rider> list;
    for (const auto& [number, riderName] : riders) list.push_back(Rider{id, riderName, number});
    return Team(name, SharedList<float>(std::move(color)), list, id);
}

// `stages` stages; stage 1 is current and its results record exists.
inline void NewRace(SessionManager& manager, int stages = 2) {
    manager.CreateSession("22-12-26_T1");
    Session& session = *manager.session;
    session.data.teams = {
        MakeTeam("1", "Red Arrows", {0.86f, 0.2f, 0.22f, 1}, {{1, "Ada Moreau"}, {2, "Bruno Kell"}, {3, "Cyr Lind"}}),
        MakeTeam("2", "Blue Lines", {0.2f, 0.45f, 0.9f, 1}, {{7, "Dag Olsen"}, {8, "Eli Verdi"}, {9, "Fox Abara"}}),
        MakeTeam("3", "Green Hill", {0.25f, 0.7f, 0.35f, 1}, {{12, "Gus Pardo"}, {13, "Hal Nuyts"}, {14, "Ivo Santi"}}),
    };
    for (const Team& team : session.data.teams)
        for (const Rider& rider : team.riders) session.data.riders.push_back(rider);
    session.data.stageChain = std::make_shared<StageChain>();
    const Stage all[] = {
        {"Coastal Run", 11, 1, 600, 182, 1, 1},
        {"Col du Nord", 12, 2, 540, 150, 2, 1},
        {"Valley Loop", 13, 3, 480, 120, 0, 2},
    };
    for (int i = 0; i < stages; ++i) session.data.stageChain->AddStage(all[i]);
    session.BuildDictionaries();
    session.CreateStageResults(session.GetCurrentStageId());
}

// Crossing the line `seconds` into the current race minute, in this order.
inline void Finish(Session& session, int seconds, const std::vector<int>& numbers) {
    SharedList<Session::RiderResults> batch;
    const int placed = static_cast<int>(session.GetCurrentStageResults().riderResultsList.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Session::RiderResults r;
        r.riderId = std::to_string(numbers[i]);
        if (seconds < 0) {
            r.rank = 0;
            r.time = -1;
            r.disabled = true;
            session.data.results.overallResults.disabledRiders.push_back(numbers[i]);
        } else {
            r.rank = placed + static_cast<int>(i) + 1;
            r.time = session.GetTime() * 60 + seconds;
        }
        batch.push_back(r);
    }
    session.AddResults(batch);
}

inline void Bonus(Session& session, BonusType type, int bonusId, const std::vector<int>& numbers) {
    const Session::StageResults stage = session.GetCurrentStageResults();
    const Session::BonusResults bonus = (type == BonusType::M ? stage.mountainResultsList : stage.sprintResultsList)[bonusId];
    SharedList<std::string> ids;
    for (int n : numbers) ids.push_back(std::to_string(n));
    session.AddResults(bonus, ids, type);
}

// The first stage played through: a mountain filled in two entries, a sprint, finish groups and
// rider 3 abandoning; then StageFinished. Stage times after the bonuses: 7 36304, 1 36308,
// 12 36310, 2 8 13 36340, 9 14 36366, 3 out; team 1 is out of the team classification.
inline void PlayFirstStage(Session& session) {
    Bonus(session, BonusType::M, 0, {7, 12});
    Bonus(session, BonusType::M, 0, {1});
    Bonus(session, BonusType::S, 0, {2, 8, 13, 3});
    for (int turn = 0; turn < 5; ++turn) session.NextTurn();
    Finish(session, 14, {7, 1});
    Finish(session, 14, {12});
    Finish(session, 40, {2, 8, 13});
    session.NextTurn();
    Finish(session, 6, {9, 14});
    Finish(session, -1, {3});
    session.StageFinished();
}

// The rows a content container holds now (old rows leave the layout at once).
inline std::vector<QWidget*> Rows(QWidget* content) {
    std::vector<QWidget*> rows;
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) rows.push_back(child);
    return rows;
}

// The rows of a results table, each as its delegate paints it.
inline PaintedRows Rows(const QListView* table) { return PaintedRows(table); }

// The rows of one of the panel's tables, its tab opened first as a player would (a table is
// read when its tab opens), and the tab that was open opened again.
inline PaintedRows TableRows(ResultsFolded& panel, ResultsFolded::Type type) {
    const ResultsFolded::Type open = panel.type;
    if (open != type) emit panel.onTabClicked(static_cast<int>(type));
    PaintedRows rows(panel.typeToData.at(type).contentRows);
    if (open != type) emit panel.onTabClicked(static_cast<int>(open));
    return rows;
}

// A label's text as the system wrote it (colour mark-up included).
inline std::string Text(const QWidget* row, const char* name) {
    const QLabel* label = row->findChild<QLabel*>(QString::fromLatin1(name));
    if (!label) return "<no label " + std::string(name) + ">";
    const QVariant markup = label->property("markup");
    return (markup.isValid() ? markup.toString() : label->text()).toStdString();
}

inline void ApplyTheme() {
    static bool applied = false;
    if (applied) return;
    applied = true;
    Theme::Apply(*qApp);
}

// Lets layouts settle and frame callbacks run, so a grab shows the finished screen.
inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        TestFrames::Run();
    }
}

inline bool Screenshot(QWidget* widget, const char* name) {
    Settle();
    QDir().mkpath(QStringLiteral(PELORAMA_SCREENSHOT_DIR));
    return widget->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/") + QString::fromLatin1(name), "PNG");
}

}  // namespace ResultsFixture
