// SPDX-License-Identifier: GPL-3.0-or-later
// The taps a player waits for, in the app's window on the offscreen platform with the standard
// race loaded (160 riders): switching a results tab and Stage/Overall, opening the results,
// bonus and finish panels, TimerScene.Init, the end-of-stage screen, the starting list and an
// undo, loading the saved game from the list, closing the results and the first show of the
// general time table. Each is timed with the end of its frame (deletions, layout and paint)
// and set against a repaint of the same window, as it stands after the tap, with nothing
// changed: what the player sees after a tap is one screenful, and drawing it is the floor. The
// growth figures set the same taps with 5000 riders (the most a save holds) against those
// with 160: cost must follow what is visible, not the size of the field.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "Bench.h"
#include "Frames.h"
#include "Race.h"
#include "TimerWakeups.h"
#include "app/AppWindow.h"
#include "core/DataHandler.h"
#include "core/Log.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "screens/EndScene.h"
#include "screens/LoadScene.h"
#include "screens/ResultsFolded.h"
#include "screens/StartingListScene.h"
#include "screens/TimerScene.h"
#include "widgets/UISession.h"
#include "ui/FrameLoop.h"
#include "ui/Theme.h"

namespace fs = std::filesystem;

void EndOfFrame() {
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// What a tap or the screen's preparation left for the frames after its own (a table filling the
// rest of its rows in batches, closed panels read a frame later) runs out before timing starts:
// the floor is the window redrawn with nothing else to do, as a player sees it a moment after
// the tap, and the first timed tap does not carry what an earlier step put off. What is put
// off runs on timers (the frame loop, a table's batches, a timed sequence), so the window has
// settled once no timer has fired for SETTLE_QUIET_MS.
void Settle(int maxMs) {
    class TimerSeen : public QObject {
    public:
        bool seen = false;

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            seen |= event->type() == QEvent::Timer;
            return false;
        }
    } timers;
    QCoreApplication::instance()->installEventFilter(&timers);
    QElapsedTimer waited, quiet;
    waited.start();
    quiet.start();
    while (waited.elapsed() < maxMs && quiet.elapsed() < SETTLE_QUIET_MS) {
        timers.seen = false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Measured from the end of what the timer ran: the gap to the next one is its interval.
        if (timers.seen) quiet.restart();
    }
    QCoreApplication::instance()->removeEventFilter(&timers);
}

namespace {

struct Screens {
    fs::path folder = fs::temp_directory_path() / ("pelorama-bench-screens-" + std::to_string(::getpid()));
    std::unique_ptr<AppWindow> window;
    Scene* stageSetup = nullptr;  // the screen before the starting list
    StartingListScene* startingList = nullptr;
    TimerScene* timer = nullptr;
    EndScene* end = nullptr;
    // The standard race after its last stage (also with 600 and 5000 riders), at the close of
    // stage 20 (the end-of-stage screen), at the start of stage 21 (its results record open),
    // and before its first stage.
    std::shared_ptr<Session> finished, finishedMedium, finishedLarge, stage20Closed, stage21, fresh;
    // The race at the start of stage 21, saved for the saved-games list to load: 160 riders
    // under FIELD_KEY, 600 under MEDIUM_KEY, 5000 under LARGE_KEY.
    static constexpr const char* FIELD_KEY = "23-12-26_FL";
    static constexpr const char* MEDIUM_KEY = "23-12-26_MD";
    static constexpr const char* LARGE_KEY = "23-12-26_LG";
    // The floor of the paint figures: a bare window of the app window's size, with the app's
    // style sheet (applied to the whole application).
    std::unique_ptr<QLabel> bare;

    Screens() {
        Log::SetSink([](Log::Level, const std::string&) {});
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        fs::create_directories(folder);
        window = std::make_unique<AppWindow>(AppWindow::Options{folder.string(), false});
        window->resize(AppWindow::DEFAULT_SIZE);
        window->show();
        // The sequencer is not launched: as in the app, only the screen in front is shown.
        for (Scene* scene : window->sceneList().scenes) scene->hide();
        const auto& scenes = window->sceneList().scenes;
        stageSetup = scenes.at(2);
        startingList = static_cast<StartingListScene*>(scenes.at(3));
        timer = static_cast<TimerScene*>(scenes.at(4));
        end = static_cast<EndScene*>(scenes.at(5));

        const RaceSetup setup = StandardRace();
        finished = NewSession(setup);
        PlayRace(*finished);
        stage20Closed = NewSession(setup);
        PlayRace(*stage20Closed, 20, false);
        stage21 = Stage21(setup);
        fresh = NewSession(setup);
        DataHandler::Save(stage21->data, FIELD_KEY);
        const RaceSetup medium = FieldOf(MEDIUM_RIDERS);
        finishedMedium = NewSession(medium);
        PlayRace(*finishedMedium);
        DataHandler::Save(Stage21(medium)->data, MEDIUM_KEY);
        const RaceSetup large = FieldOf(LARGE_RIDERS);
        finishedLarge = NewSession(large);
        PlayRace(*finishedLarge);
        DataHandler::Save(Stage21(large)->data, LARGE_KEY);
        bare = std::make_unique<QLabel>(QStringLiteral("Pelorama"));
        bare->resize(window->size());
        EndOfFrame();
    }
    ~Screens() {
        bare.reset();
        window.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    SessionManager& Manager() { return window->sessionManager(); }

    static std::shared_ptr<Session> Stage21(const RaceSetup& setup) {
        std::shared_ptr<Session> session = NewSession(setup);
        PlayRace(*session, 20);
        session->CreateStageResults(session->GetCurrentStageId());
        return session;
    }
};

std::unique_ptr<Screens>& Instance() {
    static std::unique_ptr<Screens> screens;
    return screens;
}

Screens& S() {
    if (!Instance()) Instance() = std::make_unique<Screens>();
    return *Instance();
}

// One tap: `prepare` brings its screen about (untimed), `op` is the tap, and `reset`, when
// set, takes the screen back between taps (untimed: closing the panel the tap opened).
struct Tap {
    std::string id;
    std::string label;
    std::function<void()> prepare;
    std::function<void()> op;
    std::function<void()> reset;
};

// Long enough for a table of 160 rows to fill to its end; with 5000 it goes on filling, as it
// would while a player went on tapping.
void SettleWindow() { Settle(2000); }

void TimeTap(benchmark::State& state, const Tap& tap) {
    tap.prepare();
    EndOfFrame();
    // A first tap builds what is built once; what it and the preparation put off runs out
    // before the timed taps.
    tap.op();
    EndOfFrame();
    SettleWindow();
    for (auto _ : state) {
        if (tap.reset) {
            state.PauseTiming();
            tap.reset();
            EndOfFrame();
            state.ResumeTiming();
        }
        tap.op();
        EndOfFrame();
    }
}

// The floor: the window as it stands after the tap, repainted whole with nothing changed.
void TimeRepaint(benchmark::State& state, const Tap& tap) {
    tap.prepare();
    EndOfFrame();
    if (tap.reset) tap.reset();
    tap.op();
    EndOfFrame();
    SettleWindow();
    for (auto _ : state) {
        S().window->update();
        EndOfFrame();
    }
}

// Cycles through the results panel's tabs, one tap each.
std::function<void()> NextTab() {
    return [next = size_t{0}]() mutable {
        auto& tabs = S().timer->results->tabs;
        tabs.at(++next % tabs.size())->button->click();
    };
}

// The screen a tap is on, in front and alone, as the sequencer leaves it.
void Front(Scene* front) {
    for (Scene* scene : S().window->sceneList().scenes)
        if (scene != front) scene->hide();
    front->BringToFront();
}

// The timer on its main view: no panel left open by an earlier tap.
// A screen entered from the one the player was on, as the sequencer enters it: the screen
// before is hidden and the entered one runs. (Run again while already in front, a screen has
// nothing to raise or show and paints nothing new: not what a player waits for.)
void Entered(Scene* from, const std::function<void()>& run) {
    from->hide();
    run();
}

void TimerOn(std::shared_ptr<Session> Screens::*session) {
    S().Manager().session = S().*session;
    Front(S().timer);
    S().timer->ClosePanels();
    S().timer->Init();
}

std::function<void()> ResultsOn(std::shared_ptr<Session> Screens::*session) {
    return [session] {
        TimerOn(session);
        S().timer->resultsBtn->click();
    };
}

// The first five riders still to place in the open stage, as one finish group.
RaceEntry FinishGroup() {
    std::vector<std::string> ids;
    for (const Rider& rider : RaceActions::RidersToPlace(*S().Manager().session)) {
        if (ids.size() == 5) break;
        ids.push_back(rider.GetNumber());
    }
    return RaceEntry::Finish(0, ids);
}

// The game of stage 21 as the saved-games screen resumes it, on the timer's main view, with one
// finish group entered: what the undo takes back.
void UndoReady() {
    const std::string key = "23-12-26_UN";
    DataHandler::Save(S().stage21->data, key);
    SessionManager& manager = S().Manager();
    manager.LoadSession(key);
    manager.session->BuildDictionaries();
    manager.session->OnLoadSession();
    manager.Enter(FinishGroup());
    Front(S().timer);
    S().timer->ClosePanels();
    S().timer->Init();
}

std::vector<Tap> Taps() {
    auto closePanels = [] { S().timer->ClosePanels(); };
    return {
        {"tap/results-tab", "Results tab switched", ResultsOn(&Screens::finished), NextTab(), {}},
        {"tap/results-mode", "Results Stage/Overall switched", ResultsOn(&Screens::finished),
         [overall = false]() mutable { S().timer->results->Switch(overall = !overall); }, {}},
        {"tap/results-open", "Results panel opened", [] { TimerOn(&Screens::finished); },
         [] { S().timer->resultsBtn->click(); }, closePanels},
        {"tap/timer-init", "TimerScene.Init", [] { TimerOn(&Screens::stage21); },
         [] { Entered(S().startingList, [] { S().timer->Init(); }); }, [] { Front(S().startingList); }},
        {"tap/end-of-stage", "End-of-stage screen", [] { S().Manager().session = S().stage20Closed; },
         [] { Entered(S().timer, [] { S().end->RunScene(); }); }, [] { Front(S().timer); }},
        {"tap/starting-list", "Starting list RunScene", [] { S().Manager().session = S().fresh; },
         [] { Entered(S().stageSetup, [] { S().startingList->RunScene(); }); },
         [] { Front(S().stageSetup); }},
        {"tap/bonus-open", "Sprint panel opened", [] { TimerOn(&Screens::stage21); },
         [] { S().timer->sprintBtn->click(); }, closePanels},
        {"tap/finish-open", "Finish panel opened", [] { TimerOn(&Screens::stage21); },
         [] { S().timer->finishBtn->click(); }, closePanels},
        {"tap/undo", "Undo of the last finish group", UndoReady, [] { S().timer->Undo(); },
         [] {
             S().Manager().Enter(FinishGroup());
             S().timer->Init();
         }},
    };
}

LoadScene& SavedGames() { return *static_cast<LoadScene*>(S().window->sceneList().loadScene); }

// The saved-games list in front, as the menu opens it (from another screen: the list is
// filled while hidden).
void SavedGamesShown() {
    Front(S().stageSetup);
    S().stageSetup->hide();
    SavedGames().hide();
    SavedGames().RunScene();
}

// Taps the saved game of `key` in the list; it must load, with its `riders`.
std::function<void()> LoadFromList(const char* key, size_t riders) {
    return [key, riders] {
        for (UISession* row : SavedGames().Rows())
            if (row->key == key) {
                row->btn->click();
                // A load that failed leaves the list in front and the game as it was.
                if (SavedGames().isVisible() || S().Manager().session->data.riders.size() != riders)
                    throw std::logic_error("the saved game did not load");
                return;
            }
        throw std::logic_error("the saved game is not listed");
    };
}

// One field of the growth series: its riders, the race after its last stage, and the key of
// the race saved at the start of stage 21.
struct Field {
    int riders;
    std::shared_ptr<Session> Screens::*finished;
    const char* savedKey;
};
const Field FIELDS[] = {{STANDARD_RIDERS, &Screens::finished, Screens::FIELD_KEY},
                        {MEDIUM_RIDERS, &Screens::finishedMedium, Screens::MEDIUM_KEY},
                        {LARGE_RIDERS, &Screens::finishedLarge, Screens::LARGE_KEY}};

// A tap whose cost could grow with the field, with an id for each field: the standard race's
// figure is against the repaint, the others against the standard race's figure.
struct FieldTap {
    std::string what;
    std::string ids[std::size(FIELDS)];
    std::function<Tap(const std::string& id, const std::string& label, const Field&)> make;

    Tap At(size_t field) const {
        const Field& f = FIELDS[field];
        std::string label = what + ", " + std::to_string(f.riders) + " riders";
        if (field > 0) label += " / " + std::to_string(FIELDS[0].riders) + " riders";
        return make(ids[field], label, f);
    }
};

std::vector<FieldTap> FieldTaps() {
    const auto close = [] { S().timer->results->closeBtn->click(); };
    const auto open = [] { S().timer->resultsBtn->click(); };
    const auto overall = [] { S().timer->results->Switch(true); };
    // Reopening the panel (untimed) brings back the stage classification on the first tab,
    // so each tap shows the general time table for the first time since the panel opened.
    const auto reopen = [] {
        S().timer->ClosePanels();
        EndOfFrame();
        S().timer->resultsBtn->click();
    };
    return {
        {"Saved game loaded from the list",
         {"tap/load", "growth-600/load", "growth/load"},
         [](const std::string& id, const std::string& label, const Field& f) {
             return Tap{id, label, SavedGamesShown, LoadFromList(f.savedKey, static_cast<size_t>(f.riders)),
                        SavedGamesShown};
         }},
        {"Results panel closed",
         {"tap/results-close", "growth-600/results-close", "growth/results-close"},
         [close, open](const std::string& id, const std::string& label, const Field& f) {
             return Tap{id, label, ResultsOn(f.finished), close, open};
         }},
        {"Overall time table first shown",
         {"first-show/overall-time", "growth-600/first-show", "growth/first-show"},
         [overall, reopen](const std::string& id, const std::string& label, const Field& f) {
             return Tap{id, label, ResultsOn(f.finished), overall, reopen};
         }},
    };
}

// A repaint of a screen (the 160-rider game) with nothing changed, against the bare window.
struct Paint {
    std::string id;
    std::string label;
    std::function<void()> prepare;
};

std::vector<Paint> Paints() {
    return {
        {"paint/timer", "Timer repainted / bare window", [] { TimerOn(&Screens::finished); }},
        {"paint/finish", "Finish panel repainted / bare window",
         [] {
             TimerOn(&Screens::stage21);
             S().timer->finishBtn->click();
         }},
        {"paint/results", "Results panel repainted / bare window", ResultsOn(&Screens::finished)},
    };
}

void TimePaint(benchmark::State& state, const Paint& paint) {
    S().bare->hide();
    paint.prepare();
    EndOfFrame();
    SettleWindow();
    for (auto _ : state) {
        S().window->update();
        EndOfFrame();
    }
}

void TimeBareRepaint(benchmark::State& state) {
    S().bare->resize(S().window->size());
    S().bare->show();
    EndOfFrame();
    SettleWindow();
    for (auto _ : state) {
        S().bare->update();
        EndOfFrame();
    }
    S().bare->hide();
}

// A fixed count: a count found by time runs the benchmark several times over, and each run
// prepares its screen and lets it settle again, which costs more than the taps themselves.
// A hundred taps of a millisecond or two, the median of the rounds.
void Register(const std::string& name, std::function<void(benchmark::State&)> fn, int iterations = 100) {
    benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(iterations);
}

}  // namespace

void TearDownScreens() { Instance().reset(); }

std::vector<IdleFigure> MeasureIdleScreens() {
    constexpr int IDLE_SECONDS = 5;
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"idle/timer", [] { TimerOn(&Screens::stage21); }},
        {"idle/results", ResultsOn(&Screens::finished)},
    };
    std::vector<IdleFigure> figures;
    for (const auto& [id, prepare] : screens) {
        prepare();
        EndOfFrame();
        // What the screen put off to later frames (panels, the table's batches) runs out first.
        Settle(3000);
        const TimerWakeups seen = TimerWakeups::During(IDLE_SECONDS * 1000);
        figures.push_back({id, static_cast<double>(seen.count) / IDLE_SECONDS, seen.sources});
    }
    return figures;
}

void RegisterScreenBenchmarks() {
    BenchGroup group;
    group.title = "Taps with their frame (offscreen, the standard race of 160 riders loaded)";
    group.rounds = 3;
    std::string ids;
    for (const Tap& tap : Taps()) ids += (ids.empty() ? "" : "|") + tap.id;
    group.filter = "^(" + ids + "|growth/results-tab|growth-600/results-tab)/";
    for (const Tap& tap : Taps()) {
        Register(tap.id + "/figure", [tap](benchmark::State& s) { TimeTap(s, tap); });
        Register(tap.id + "/floor", [tap](benchmark::State& s) { TimeRepaint(s, tap); });
        BenchRow row{tap.label + " / repaint", tap.id + "/figure", tap.id + "/floor"};
        row.id = tap.id;
        row.maxRatio = 1.5;
        row.maxMs = 8;
        group.rows.push_back(row);
    }
    // The results tab with 600 riders (a point of the series, without a goal) and 5000.
    for (const auto& [id, field] : {std::pair{"growth-600/results-tab", &FIELDS[1]}, {"growth/results-tab", &FIELDS[2]}}) {
        const Tap large{id, "", ResultsOn(field->finished), NextTab(), {}};
        Register(large.id + "/figure", [large](benchmark::State& s) { TimeTap(s, large); });
        BenchRow growth{"Results tab, " + std::to_string(field->riders) + " riders / 160 riders", large.id + "/figure",
                        "tap/results-tab/figure"};
        if (field == &FIELDS[2]) {
            growth.id = large.id;
            growth.maxRatio = 1.3;
        }
        group.rows.push_back(growth);
    }
    AddGroup(group);

    BenchGroup field;
    field.title = "Taps and repaints with their frame (offscreen, the standard race, and with 5000 riders)";
    field.filter = "^(tap/load|tap/results-close|first-show|paint|growth(-600)?/(load|results-close|first-show))/";
    field.rounds = 3;
    // A fixed count: what each tap's untimed reset costs (opening the results panel) would
    // otherwise run for many times the timed part. With 5000 riders a tap and its reset take
    // a good part of a second; the median of the rounds steadies the few.
    const auto registerTap = [](const Tap& tap, int iterations) {
        benchmark::RegisterBenchmark((tap.id + "/figure").c_str(), [tap](benchmark::State& s) { TimeTap(s, tap); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(iterations);
    };
    std::vector<BenchRow> growthRows;
    for (const FieldTap& taps : FieldTaps()) {
        const Tap tap = taps.At(0);
        registerTap(tap, 30);
        Register(tap.id + "/floor", [tap](benchmark::State& s) { TimeRepaint(s, tap); });
        BenchRow row{tap.label + " / repaint", tap.id + "/figure", tap.id + "/floor"};
        row.id = tap.id;
        row.maxRatio = 1.5;
        // A frame of a 60 Hz display.
        if (tap.id == "tap/load") row.maxMs = 16;
        field.rows.push_back(row);

        // 600 riders: a point of the series in the table, without a goal or a line of its own.
        const Tap medium = taps.At(1);
        registerTap(medium, 10);
        growthRows.push_back({medium.label, medium.id + "/figure", tap.id + "/figure"});
        const Tap large = taps.At(2);
        registerTap(large, 3);
        BenchRow growthRow{large.label, large.id + "/figure", tap.id + "/figure"};
        growthRow.id = large.id;
        // Loading the largest game: its frame within 100 ms. The others cost what is visible.
        if (large.id == "growth/load") growthRow.maxMs = 100;
        else growthRow.maxRatio = 1.3;
        growthRows.push_back(growthRow);
    }
    Register("paint/bare/floor", TimeBareRepaint);
    for (const Paint& paint : Paints()) {
        Register(paint.id + "/figure", [paint](benchmark::State& s) { TimePaint(s, paint); });
        BenchRow row{paint.label, paint.id + "/figure", "paint/bare/floor"};
        row.id = paint.id;
        row.maxRatio = 5;
        field.rows.push_back(row);
    }
    for (const BenchRow& row : growthRows) field.rows.push_back(row);
    AddGroup(field);
}
