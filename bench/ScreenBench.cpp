// The screen operations a player waits for, in the app's window on the offscreen platform with
// the largest race loaded: the results panel's UpdateUI, TimerScene.Init, the starting list's
// RunScene and the end-of-stage starting list. Each is timed with the end of its frame (the
// old rows' deletion, layout and paint) and set against creating, laying out and deleting as
// many bare labels as the operation creates widgets.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <filesystem>
#include <memory>

#include "Bench.h"
#include "Race.h"
#include "app/AppWindow.h"
#include "core/Log.h"
#include "core/SessionManager.h"
#include "screens/EndScene.h"
#include "screens/ResultsFolded.h"
#include "screens/StartingListScene.h"
#include "screens/TimerScene.h"
#include "ui/Theme.h"

namespace fs = std::filesystem;

namespace {

// Counts the widgets given a parent while it is installed (each new widget is one).
class WidgetCounter : public QObject {
public:
    WidgetCounter() { qApp->installEventFilter(this); }
    ~WidgetCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType()) ++count;
        return false;
    }
};

void EndOfFrame() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct Screens {
    fs::path folder = fs::temp_directory_path() / ("pelorama-bench-screens-" + std::to_string(::getpid()));
    std::unique_ptr<AppWindow> window;
    StartingListScene* startingList = nullptr;
    TimerScene* timer = nullptr;
    EndScene* end = nullptr;
    // The race after its last stage, after stage 20 (end-of-stage screen, NextStage done), and
    // at the start of stage 21 (its results record open).
    std::shared_ptr<Session> finished, afterStage20, stage21, fresh;

    Screens() {
        Log::SetSink([](Log::Level, const std::string&) {});
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        fs::create_directories(folder);
        window = std::make_unique<AppWindow>(AppWindow::Options{folder.string(), false});
        window->resize(AppWindow::DEFAULT_SIZE);
        window->show();
        const auto& scenes = window->sceneList().scenes;
        startingList = static_cast<StartingListScene*>(scenes.at(3));
        timer = static_cast<TimerScene*>(scenes.at(4));
        end = static_cast<EndScene*>(scenes.at(5));

        const RaceSetup setup = LargestBuiltInRace(1);
        finished = NewSession(setup);
        PlayRace(*finished);
        afterStage20 = NewSession(setup);
        PlayRace(*afterStage20, 20);
        stage21 = NewSession(setup);
        PlayRace(*stage21, 20);
        stage21->CreateStageResults(stage21->GetCurrentStageId());
        fresh = NewSession(setup);
        EndOfFrame();
    }
    ~Screens() {
        window.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    SessionManager& Manager() { return window->sessionManager(); }
};

// Widgets each operation creates, by figure; kept after the window has gone.
std::map<std::string, int>& Widgets() {
    static std::map<std::string, int> widgets;
    return widgets;
}

std::unique_ptr<Screens>& Instance() {
    static std::unique_ptr<Screens> screens;
    return screens;
}

Screens& S() {
    if (!Instance()) Instance() = std::make_unique<Screens>();
    return *Instance();
}

// Brings the screen's state about, then times `op` with its end of frame. The first run also
// counts the widgets `op` creates, for the floor.
template <typename Prepare, typename Op>
void Time(benchmark::State& state, const std::string& name, Prepare prepare, Op op) {
    prepare();
    EndOfFrame();
    {
        WidgetCounter counter;
        op();
        Widgets()[name] = counter.count;
    }
    EndOfFrame();
    for (auto _ : state) {
        op();
        EndOfFrame();
    }
}

void Labels(benchmark::State& state, const std::string& name) {
    const int count = Widgets().count(name) ? Widgets()[name] : 0;
    if (count == 0) {
        state.SkipWithError("the operation has not run");
        return;
    }
    QWidget* host = S().window->sceneRoot();
    for (auto _ : state) {
        auto* container = new QWidget(host);
        auto* layout = new QVBoxLayout(container);
        for (int i = 0; i < count; ++i) layout->addWidget(new QLabel(QStringLiteral("12  Rider %1").arg(i), container));
        container->setGeometry(host->rect());
        container->show();
        EndOfFrame();
        container->deleteLater();
        EndOfFrame();
    }
    state.counters["labels"] = count;
}

void Register(const char* name, std::function<void(benchmark::State&)> fn) {
    benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}

}  // namespace

void TearDownScreens() { Instance().reset(); }

void RegisterScreenBenchmarks() {
    Register("screen/results/figure", [](benchmark::State& s) {
        Time(s, "results",
             [] {
                 S().Manager().session = S().finished;
                 S().timer->Init();
                 S().timer->results->show();
             },
             [] { S().timer->results->UpdateUI(); });
    });
    Register("screen/results/floor", [](benchmark::State& s) { Labels(s, "results"); });
    Register("screen/timer/figure", [](benchmark::State& s) {
        Time(s, "timer", [] { S().Manager().session = S().stage21; }, [] { S().timer->Init(); });
    });
    Register("screen/timer/floor", [](benchmark::State& s) { Labels(s, "timer"); });
    Register("screen/startinglist/figure", [](benchmark::State& s) {
        Time(s, "startinglist",
             [] {
                 S().Manager().session = S().fresh;
                 S().startingList->BringToFront();
             },
             [] { S().startingList->RunScene(); });
    });
    Register("screen/startinglist/floor", [](benchmark::State& s) { Labels(s, "startinglist"); });
    Register("screen/endlist/figure", [](benchmark::State& s) {
        Time(s, "endlist",
             [] {
                 S().Manager().session = S().afterStage20;
                 S().end->BringToFront();
             },
             [] { S().end->RunStartingList(); });
    });
    Register("screen/endlist/floor", [](benchmark::State& s) { Labels(s, "endlist"); });

    BenchGroup group;
    group.title = "Screens of the race (offscreen, the race of 60 riders loaded)";
    group.filter = "^screen/";
    const struct {
        const char* label;
        const char* key;
    } rows[] = {{"Results panel UpdateUI", "results"},
                {"TimerScene.Init", "timer"},
                {"Starting list RunScene", "startinglist"},
                {"End-of-stage starting list", "endlist"}};
    for (const auto& row : rows) {
        const std::string key = row.key;
        BenchRow line{std::string(row.label) + " / labels", "screen/" + key + "/figure", "screen/" + key + "/floor"};
        line.note = [key] { return "(" + std::to_string(Widgets()[key]) + ")"; };
        group.rows.push_back(line);
    }
    AddGroup(group);
}
