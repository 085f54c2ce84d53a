// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "core/Log.h"
#include "ui/RaycastMask.h"

namespace {

using Sprite = RaycastMask::Sprite;

// Checks how a point on an element is turned into a pixel of its picture, and how the alpha there
// decides who gets a click. The mask asks for its picture through a callback that returns an
// optional sprite, so a test can hand over a fixed picture, none at all, or one that becomes
// unreadable later. Clicks are sent through a real window, while points are also tested directly
// on the mask. The log sink is shared by the whole program, so the test that replaces it puts the
// old one back.
RaycastMask::Image ImageOf(Sprite sprite) {
    return [sprite] { return std::optional<Sprite>(sprite); };
}

QImage Filled(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

TEST(RaycastMask, MapsPointsToTexturePixels) {
    // An empty source rectangle stands for the whole texture. The margins are the left, top, right
    // and bottom borders that a nine-slice keeps unstretched.
    Sprite nine{Filled({30, 20}, Qt::white), {}, QMargins(10, 4, 10, 4), true};
    Sprite stretched = nine;
    stretched.sliced = false;
    Sprite inAtlas{Filled({64, 32}, Qt::white), QRect(10, 5, 30, 20), {}, false};

    struct Case {
        const char* rule;
        Sprite sprite;
        QSize element;
        QPointF point;
        QPoint pixel;
    };
    // Plain stretching scales: 5.5 * 30 / 60 = 2.75, pixel 2. A nine-slice measures a border from
    // its own edge: 57.5 lies 2.5 from the right, and 30 - 2.5 = 27.5 is pixel 27. Between the
    // borders 40 element pixels cover 10 of the texture, so 30 becomes 10 + 20 / 4 = 15. The far
    // corner would be one past the end and is held at 29 and 19, plus the corner at 10 and 5.
    const Case cases[] = {
        {"left border of a nine-slice stretched twice keeps its column", nine, {60, 20}, {5.5, 10.5}, {5, 10}},
        {"the same point on the unstretched image", nine, {30, 20}, {5.5, 10.5}, {5, 10}},
        {"a plain stretched image halves the column instead", stretched, {60, 20}, {5.5, 10.5}, {2, 10}},
        {"right border keeps its distance from the right edge", nine, {60, 20}, {57.5, 10.5}, {27, 10}},
        {"the middle stretches between the borders", nine, {60, 20}, {30.0, 10.5}, {15, 10}},
        {"top border rows count from the top edge", nine, {60, 40}, {5.5, 2.5}, {5, 2}},
        {"bottom border rows count from the bottom edge", nine, {60, 40}, {5.5, 38.5}, {5, 18}},
        {"a picture inside a larger texture starts at its own corner", inAtlas, {30, 20}, {0.5, 0.5}, {10, 5}},
        {"the far corner stays inside the picture", inAtlas, {30, 20}, {30.0, 20.0}, {39, 24}},
    };
    for (const Case& c : cases) {
        QWidget element;
        element.resize(c.element);
        RaycastMask mask(&element, ImageOf(c.sprite));
        EXPECT_EQ(mask.TexturePixel(c.point), c.pixel) << c.rule;
    }
}

// Records the presses that reach it.
class PressCounter : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(RaycastMask, TransparentPixelLetsTheClickThroughAndAnOpaqueOneTakesIt) {
    QWidget window;
    window.resize(200, 100);
    auto* below = new QPushButton("below", &window);
    below->setGeometry(0, 0, 200, 100);
    // Created after the button and so stacked above it; a click reaches the button only where the
    // mask lets it through.
    auto* image = new PressCounter(&window);
    image->setGeometry(0, 0, 200, 100);
    // Left half fully transparent, right half barely opaque: any opacity takes the touch.
    QImage texture = Filled({20, 10}, Qt::transparent);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) texture.setPixelColor(x, y, QColor(255, 0, 0, 1));
    auto* mask = new RaycastMask(image, ImageOf({texture, {}, {}, false}));
    int belowClicks = 0;
    QObject::connect(below, &QPushButton::clicked, [&] { ++belowClicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(image->isVisible());

    EXPECT_FALSE(mask->IsRaycastLocationValid(image->mapToGlobal(QPointF(50, 50))));
    EXPECT_TRUE(mask->IsRaycastLocationValid(image->mapToGlobal(QPointF(150, 50))));

    // Sent to the window rather than to a widget, so that Qt's own search for the widget under the
    // point, which respects masks, picks the receiver.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(image->presses, 0);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(150, 50));
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(image->presses, 1);

    // Resized, the mask follows the picture.
    image->resize(100, 100);
    // At the new width 75 falls on column 75 * 20 / 100 = 15, which is opaque. A mask left from
    // the old width would read column 7 and let the click through.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(75, 50));
    EXPECT_EQ(image->presses, 2);
}

TEST(RaycastMask, UnreadableTextureLogsRemovesTheMaskAndGivesTheWholeRectBack) {
    std::vector<std::string> errors;
    const Log::Sink previous = Log::SetSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
    });
    QWidget element;
    element.resize(40, 40);
    // A tiny mask set beforehand, so that its removal can be seen.
    element.setMask(QRegion(0, 0, 1, 1));
    QPointer<RaycastMask> mask = new RaycastMask(&element, ImageOf({QImage(), {}, {}, false}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], RaycastMask::NOT_READABLE_ERROR);
    EXPECT_TRUE(element.mask().isEmpty()) << "no mask: the whole rectangle takes touches";
    ASSERT_FALSE(mask.isNull());
    EXPECT_TRUE(mask->IsRaycastLocationValid(element.mapToGlobal(QPointF(30, 30))));
    // No event loop runs here, so the deletion the mask asked for is carried out by hand. Until
    // then it still answers, and takes the whole rectangle.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mask.isNull()) << "the component removes itself";
    Log::SetSink(previous);

    // A point tested directly, before any mask was built, reports no hit.
    errors.clear();
    // The sink returned here is not kept, because the one to restore is already in previous.
    Log::SetSink([&](Log::Level, const std::string& line) { errors.push_back(line); });
    bool readable = true;
    QWidget other;
    other.resize(10, 10);
    auto* late = new RaycastMask(&other, [&]() -> std::optional<Sprite> {
        return Sprite{readable ? Filled({4, 4}, Qt::black) : QImage(), {}, {}, false};
    });
    // The picture was readable during construction, so the mask is still there when the callback
    // starts to return a null image.
    readable = false;
    EXPECT_FALSE(late->IsRaycastLocationValid(other.mapToGlobal(QPointF(5, 5))));
    EXPECT_EQ(errors.size(), 1u);
    Log::SetSink(previous);
}

TEST(RaycastMask, ElementWithoutPictureTakesItsWholeRectangle) {
    QWidget element;
    element.resize(30, 30);
    RaycastMask mask(&element, [] { return std::optional<Sprite>(); });
    EXPECT_TRUE(element.mask().isEmpty());
    // Having no picture counts as a hit, unlike the unreadable one just tested directly.
    EXPECT_TRUE(mask.IsRaycastLocationValid(element.mapToGlobal(QPointF(1, 1))));
}

}  // namespace
