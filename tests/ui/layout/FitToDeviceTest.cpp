// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "ui/Device.h"
#include "ui/FlexibleGridLayout.h"
#include "ui/FlexibleGridOrientation.h"
#include "ui/SafeArea.h"
#include "ui/UISizeManager.h"

namespace {

using FitType = FlexibleGridLayout::FitType;

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // Replaces the sink for the whole program, and the lambda keeps a pointer to this object,
        // so the destructor has to put the old sink back.
        m_previous = Log::SetSink([this](Log::Level, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { Log::SetSink(m_previous); }
    std::vector<std::string> lines;

private:
    Log::Sink m_previous;
};

// The insets are kept as fractions of the screen and applied to the parent's size. 100 of 2000 is
// 0.05 and 1800 of 2000 is 0.9, so a parent 1000 high puts the panel at 50 with height 900, and
// one 1200 high at 60 with height 1080.
TEST(SafeArea, PanelCoversTheSafeAreaAndRefitsOnlyWhenTheScreenTurns) {
    FakeDevice device({1000, 2000});
    device.SetSafeArea(QRect(0, 100, 1000, 1800));  // a notch at the top, a home bar below
    QWidget window;
    window.resize(500, 1000);
    auto* panel = new QWidget(&window);
    auto* safeArea = new SafeArea(panel, device);
    window.show();  // a hidden parent gets its resize events only when shown

    EXPECT_EQ(panel->geometry(), QRect(0, 50, 500, 900));
    window.resize(600, 1200);
    EXPECT_EQ(panel->geometry(), QRect(0, 60, 600, 1080)) << "anchors follow the parent";

    // A new safe area alone is not picked up; the screen turning is.
    device.SetSafeArea(QRect(100, 0, 1800, 1000));
    // Still the fraction from the first safe area, 100 / 2000, although the device already reports
    // another one.
    EXPECT_EQ(safeArea->anchorMin, QPointF(0, 0.05));
    // Size and safe area are in place before the orientation changes, because the turn is what
    // makes them be read again.
    device.SetScreenSize({2000, 1000});
    device.SetScreenOrientation(Qt::LandscapeOrientation);
    EXPECT_EQ(safeArea->_orientation, Qt::LandscapeOrientation);
    window.resize(1000, 500);
    // Now the inset is horizontal: 100 / 2000 of a width of 1000 is 50, and 1800 / 2000 of it is
    // 900.
    EXPECT_EQ(panel->geometry(), QRect(50, 0, 900, 500));
}

TEST(SafeArea, PanelInALayoutGetsTheInsetsAsMargins) {
    FakeDevice device({1000, 2000});
    device.SetSafeArea(QRect(0, 100, 1000, 1800));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* panel = new QWidget;
    layout->addWidget(panel);
    window.resize(500, 1000);
    new SafeArea(panel, device);
    // A layout would overwrite a geometry set on the panel, so the insets go into the margins
    // around it. The top is 100 / 2000 of 1000, and the bottom, with 2000 - 1900 = 100 left below
    // the safe area, comes to the same 50.
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 50, 0, 50));
}

// A grid of five children with the helper that switches its fit type, ready but not yet shown. The
// table has no entry for FaceUp, which the test of a missing orientation relies on.
struct OrientedGrid {
    // Declared first and so destroyed last, because the orientation helper on the container is
    // given a reference to it.
    FakeDevice device{QSize(600, 1000)};
    std::unique_ptr<QWidget> container = std::make_unique<QWidget>();
    FlexibleGridLayout* grid = new FlexibleGridLayout(container.get());
    FlexibleGridOrientation* orientation = nullptr;

    OrientedGrid() {
        for (int i = 0; i < 5; ++i) grid->addWidget(new QWidget);
        container->resize(600, 1000);
        orientation = new FlexibleGridOrientation(container.get(), device);
        // Filled in before the container is shown, since showing it is what applies the first
        // entry.
        orientation->orientationFits = {{FitType::HEIGHT, DeviceOrientation::Portrait},
                                        {FitType::WIDTH, DeviceOrientation::LandscapeLeft},
                                        {FitType::WIDTH, DeviceOrientation::LandscapeRight}};
    }
};

TEST(FlexibleGridOrientation, SwitchesTheFitTypeOncePerTurn) {
    OrientedGrid g;
    LogCapture log;
    g.container->show();
    EXPECT_EQ(g.orientation->layout, g.grid) << "takes the grid of its own widget";
    // For five children HEIGHT gives ceil(sqrt 5) = 3 rows and then ceil(5 / 3) = 2 columns;
    // WIDTH, after the turn, gives the same numbers the other way round.
    EXPECT_EQ(g.grid->fitType, FitType::HEIGHT);
    EXPECT_EQ(g.grid->columns, 2);
    EXPECT_EQ(g.grid->rows, 3);

    g.device.Turn(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(g.grid->fitType, FitType::WIDTH);
    EXPECT_EQ(g.grid->columns, 3) << "the grid refits at once";
    EXPECT_EQ(g.grid->rows, 2);
    g.device.SetSafeArea(QRect(10, 0, 980, 600));  // another change, same orientation
    // One line for each orientation applied; the change of safe area signals too but adds none.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Portrait", "LandscapeLeft"}));
}

TEST(FlexibleGridOrientation, OrientationMissingFromTheTableLeavesTheFitTypeAndIsTriedAgain) {
    OrientedGrid g;
    g.container->show();
    g.device.Turn(DeviceOrientation::LandscapeLeft);
    // Starts after the turn to LandscapeLeft, so that only what FaceUp causes is collected.
    LogCapture log;

    g.device.Turn(DeviceOrientation::FaceUp);
    EXPECT_EQ(g.grid->fitType, FitType::WIDTH);
    // The current orientation moves on only when an entry was found. Staying at LandscapeLeft
    // keeps it different from the device's, and that is why later checks try again.
    EXPECT_EQ(g.orientation->current, DeviceOrientation::LandscapeLeft);
    // Later entries still find it missing; once the table has it, the next check uses it.
    g.device.SetSafeArea(QRect(0, 0, 1000, 600));
    EXPECT_EQ(g.orientation->current, DeviceOrientation::LandscapeLeft);
    // Written straight into the lookup, and Update() is called by hand because the device itself
    // signals nothing here.
    g.orientation->fitTypeDic[DeviceOrientation::FaceUp] = FitType::UNIFORM;
    g.orientation->Update();
    EXPECT_EQ(g.grid->fitType, FitType::UNIFORM);
    EXPECT_EQ(g.orientation->current, DeviceOrientation::FaceUp);
    // FaceUp was met on the turn, on the change of safe area and in Update(), yet it is logged
    // once.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"FaceUp"}));
}

TEST(FlexibleGridOrientation, HiddenGridWaitsUntilShownAgain) {
    OrientedGrid g;
    g.container->show();
    g.container->hide();
    g.device.Turn(DeviceOrientation::LandscapeRight);
    // The turn to LandscapeRight asks for WIDTH, but while hidden the grid keeps what Portrait
    // gave it; showing it again runs the check that was left out.
    EXPECT_EQ(g.grid->fitType, FitType::HEIGHT);
    g.container->show();
    EXPECT_EQ(g.grid->fitType, FitType::WIDTH);
    EXPECT_EQ(g.orientation->current, DeviceOrientation::LandscapeRight);
}

TEST(FlexibleGridOrientation, FixedGridCanChangeItsCountWhenTurned) {
    FakeDevice device({600, 1000});
    QWidget container;
    container.resize(600, 1000);
    auto* grid = new FlexibleGridLayout(&container);
    grid->fitType = FitType::FIXED_COLUMNS;
    grid->fitX = true;
    grid->fitY = true;
    for (int i = 0; i < 30; ++i) grid->addWidget(new QWidget);
    auto* orientation = new FlexibleGridOrientation(&container, device);
    // The third value is the fixed count to set with the fit type. Thirty children make 6 rows in
    // 5 columns and 3 rows in 10.
    orientation->orientationFits = {{FitType::FIXED_COLUMNS, DeviceOrientation::Portrait, 5},
                                    {FitType::FIXED_COLUMNS, DeviceOrientation::LandscapeLeft, 10}};
    container.show();
    EXPECT_EQ(grid->columns, 5);
    EXPECT_EQ(grid->rows, 6);
    device.Turn(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(grid->columns, 10);
    EXPECT_EQ(grid->rows, 3);
    device.Turn(DeviceOrientation::Portrait);
    EXPECT_EQ(grid->columns, 5);
}

// The vector in each entry is a padding taken off at both ends of an axis. On a 400 × 800 screen
// the bar gets 400 - 2 * 10 = 380 and keeps its height, as only its width is sized, while the page
// gets 400 by 800 - 2 * 20 = 760.
TEST(UISizeManager, StretchesElementsToTheScreenOncePerTurn) {
    FakeDevice device({400, 800});
    QWidget window;
    auto* bar = new QWidget(&window);
    bar->resize(100, 60);
    auto* grid = new FlexibleGridLayout(bar);
    grid->fitType = FitType::FIXED_ROWS;
    grid->rows = 1;
    grid->fitX = true;
    grid->cellSize = QVector2D(0, 60);
    for (int i = 0; i < 4; ++i) grid->addWidget(new QWidget);
    auto* page = new QWidget(&window);
    page->resize(50, 50);

    UISizeManager manager({{"top bar", {bar}, UISizeManager::SizingType::WIDTH, QVector2D(10, 0)},
                           {"page", {page}, UISizeManager::SizingType::BOTH, QVector2D(0, 20)}},
                          nullptr, device);
    EXPECT_EQ(bar->size(), QSize(380, 60));
    EXPECT_EQ(page->size(), QSize(400, 760));
    // One row of four children means four columns, so 380 / 4 = 95. A grid refitted only by a
    // later event would still show the old cell width here.
    EXPECT_FLOAT_EQ(grid->cellSize.x(), 95.0f) << "the grid follows in the same pass";

    device.Turn(DeviceOrientation::LandscapeLeft);
    // Turned, the screen is 800 × 400, which gives 800 - 20 for the bar and 400 - 40 for the
    // page's height.
    EXPECT_EQ(bar->size(), QSize(780, 60));
    EXPECT_EQ(page->size(), QSize(800, 360));
    EXPECT_FLOAT_EQ(grid->cellSize.x(), 195.0f);

    // Nothing is resized again until the device turns again.
    bar->resize(123, 60);
    device.SetSafeArea(QRect(0, 0, 800, 380));
    EXPECT_EQ(bar->width(), 123);
    // Lying flat keeps the 800 × 400 screen, so the bar returns to 780 rather than to the portrait
    // width.
    device.Turn(DeviceOrientation::FaceDown);
    EXPECT_EQ(bar->width(), 780) << "lying flat is a new device orientation";
}

TEST(Device, FakeTurnsLikeAPhone) {
    FakeDevice device({1080, 1920});
    int changes = 0;
    QObject::connect(&device, &Device::changed, [&] { ++changes; });
    device.Turn(DeviceOrientation::LandscapeRight);
    EXPECT_EQ(device.ScreenSize(), QSize(1920, 1080));
    EXPECT_EQ(device.SafeArea(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(device.ScreenOrientation(), Qt::InvertedLandscapeOrientation);
    // Size, safe area and orientation change together under one signal, so a listener does not see
    // a half-turned device.
    EXPECT_EQ(changes, 1);
}

TEST(Device, RealDeviceWithoutSensorFollowsItsHostWindow) {
    QWidget window;
    window.resize(400, 700);
    window.show();
    QtDevice device(&window);
    EXPECT_EQ(device.ScreenSize(), QSize(400, 700));
    EXPECT_EQ(device.ScreenOrientation(), Qt::PortraitOrientation);
    // With a sensor the answer depends on how the machine is held, so the value is checked only
    // where it is derived from the window's shape.
    if (!device.HasOrientationSensor()) {
        EXPECT_EQ(device.GetDeviceOrientation(), DeviceOrientation::Portrait);
    }
    int changes = 0;
    QObject::connect(&device, &Device::changed, [&] { ++changes; });
    window.resize(700, 400);
    // At least one, because a single resize may be reported more than once.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(device.ScreenOrientation(), Qt::LandscapeOrientation);
    if (!device.HasOrientationSensor()) {
        EXPECT_EQ(device.GetDeviceOrientation(), DeviceOrientation::LandscapeLeft);
    }
    EXPECT_EQ(device.SafeArea(), QRect(0, 0, 700, 400));
}

}  // namespace
