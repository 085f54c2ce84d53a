// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen at every phone and tablet size, upright and on its side, and at the device
// pixel ratios of phones: nothing cut off by the window, no controls over each other, no text
// cut short, and the text a player reads mid-game large enough to read beside the board.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "widgets/ElidedLabel.h"
#include "widgets/UIRider.h"
#include "PaintedRows.h"
#include "ScreenTour.h"

namespace {

struct Size {
    const char* name;
    QSize size;
};

const Size SIZES[] = {
    {"320x480", {320, 480}},  {"480x320", {480, 320}},
    {"360x640", {360, 640}},  {"390x844", {390, 844}},   {"430x932", {430, 932}},
    {"768x1024", {768, 1024}}, {"1024x768", {1024, 768}}, {"900x420", {900, 420}},
};

// The least width of a button a finger taps.
constexpr int FINGER = 48;

// A phone whose shorter side is this or less.
constexpr int SMALLEST = 320;

void PrintTo(const Size& s, std::ostream* out) { *out << s.name; }

// The stops whose screenshots are kept, by the file name they get.
const std::map<std::string, std::string> SHOTS = {
    {"timer", "timer"},       {"finish riders", "finish"}, {"results", "results"},
    {"mountain", "mountain"}, {"final results", "final-results"},
};

// The race-day stops: what is read there mid-game is read at arm's length.
const std::set<std::string> RACE_DAY = {"timer", "mountain", "sprint", "finish times", "finish riders", "results",
                                        "end stage question", "stage results", "final results"};

bool InList(const QWidget* widget, const QWidget* top) {
    for (const QWidget* parent = widget->parentWidget(); parent && parent != top; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent)) return true;
    return false;
}

QRect In(const QWidget* widget, const QWidget* top) { return QRect(widget->mapTo(top, QPoint()), widget->size()); }

// The viewport of the innermost list the widget lies in; none outside lists.
const QWidget* ListViewport(const QWidget* widget) {
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* list = qobject_cast<const QAbstractScrollArea*>(parent)) return list->viewport();
    return nullptr;
}

// The widget and everything it stands in are shown on screen (not covered by a closed panel).
std::vector<QWidget*> Shown(QWidget* top) {
    std::vector<QWidget*> shown;
    for (QWidget* widget : top->findChildren<QWidget*>())
        if (widget->isVisible() && !widget->visibleRegion().isEmpty()) shown.push_back(widget);
    return shown;
}

// The text of one shown control is whole and, on race day, large enough to read.
void ExpectTextWhole(QWidget* widget, const std::string& stop, const std::string& name, bool raceDay) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    auto* label = qobject_cast<QLabel*>(widget);
    const QString text = button ? button->text() : label && !label->wordWrap() ? label->text() : QString();
    auto* elided = qobject_cast<ElidedLabel*>(widget);
    if (!text.isEmpty() && !elided && !text.contains(QLatin1Char('<'))) {
        const QFontMetrics metrics(widget->font());
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
        // A button's caption has its padding and border to fit besides.
        int room = widget->width();
        if (auto* push = qobject_cast<QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        }

        EXPECT_LE(widest, room) << stop << ": the text of " << name << " (\"" << text.toStdString()
                                << "\") is cut short";
    }
    // A caption fitted to its room shows all of it.
    if (elided && elided->FitFloor() > 0) {
        EXPECT_TRUE(elided->ShowsWhole()) << stop << ": " << name << " (\"" << elided->FullText().toStdString()
                                          << "\") is cut short";
    }
    // A text shortened with "…" still shows its first letters.
    if (elided && elided->FitFloor() == 0 && !elided->FullText().isEmpty()) {
        const QFontMetrics metrics(widget->font());
        const QString start = elided->FullText().left(3);
        EXPECT_GE(elided->contentsRect().width(), metrics.horizontalAdvance(start + QChar(0x2026)))
            << stop << ": " << name << " (\"" << elided->FullText().toStdString() << "\") shows hardly any of its text";
    }
    if (label && label->wordWrap() && !label->text().isEmpty()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height() + 2)
            << stop << ": the lines of " << name << " are cut off";
    }
    // Button captions too: the results' tabs are read between turns.
    if (raceDay && !text.isEmpty()) {
        EXPECT_GE(QFontInfo(widget->font()).pixelSize(), 14) << stop << ": " << name << " (\""
                                                             << text.toStdString() << "\") is too small to read";
    }
    if (raceDay && label && label->wordWrap() && !label->text().isEmpty()) {
        EXPECT_GE(QFontInfo(label->font()).pixelSize(), 14) << stop << ": " << name << " (\""
                                                            << label->text().toStdString() << "\") is too small to read";
    }
}

// The rows of a painted list, each as it is painted where it lies in view: its texts whole
// and its buttons inside the list's sides.
void ExpectPaintedRowsLaidOut(const QAbstractItemView* view, const std::string& stop, bool raceDay) {
    const std::vector<int> inView = RowsInView(view);
    const PaintedRows rows(view, &inView);
    for (size_t i = 0; i < rows.size(); ++i) {
        const QRect rowAt = view->visualRect(view->model()->index(inView[i], 0));
        for (QWidget* part : rows[i]->findChildren<QWidget*>()) {
            if (!part->isVisibleTo(rows[i]) || part->size().isEmpty()) continue;
            const std::string name = part->metaObject()->className() + std::string(" ") + part->objectName().toStdString() +
                                     " of row " + std::to_string(inView[i] + 1);
            const QRect at(rowAt.topLeft() + part->mapTo(rows[i], QPoint(0, 0)), part->size());
            if (qobject_cast<QAbstractButton*>(part)) {
                EXPECT_TRUE(at.left() >= 0 && at.right() < view->viewport()->width())
                    << stop << ": " << name << " is cut by the side of its list";
            }
            ExpectTextWhole(part, stop, name, raceDay);
        }
    }
}

// Looks at one stop as a player would and says what is wrong.
void ExpectLaidOut(QWidget* window, QWidget* top, const std::string& stop, bool raceDay) {
    const QRect area = top->rect();
    std::vector<QWidget*> controls;
    for (QWidget* widget : Shown(top)) {
        const std::string name = widget->metaObject()->className() + std::string(" ") + widget->objectName().toStdString();
        const bool listed = InList(widget, top);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        auto* label = qobject_cast<QLabel*>(widget);
        if ((button || label) && !listed) {
            EXPECT_TRUE(area.contains(In(widget, top))) << stop << ": " << name << " is cut off by the window edge";
        }
        if ((button || (label && !label->text().isEmpty())) && !listed) controls.push_back(widget);
        // A list scrolls up and down only: a button in it lies wholly between the list's sides,
        // and a rider button keeps a finger's width for its number.
        if (button && listed) {
            if (qobject_cast<UIRider*>(widget)) {
                EXPECT_GE(button->width(), FINGER) << stop << ": " << name << " is squeezed narrower than a finger";
            }
            if (const QWidget* viewport = ListViewport(widget)) {
                const QRect at = In(widget, top);
                const QRect view = In(viewport, top);
                EXPECT_TRUE(at.left() >= view.left() && at.right() <= view.right())
                    << stop << ": " << name << " is cut by the side of its list";
            }
        }
        ExpectTextWhole(widget, stop, name, raceDay);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) ExpectPaintedRowsLaidOut(view, stop, raceDay);
    }
    // Controls and texts outside the lists lie side by side, never over each other. The offer
    // to take back an entry lies over the race state's texts by design, never over a control.
    const QWidget* offer = top->findChild<QWidget*>(QStringLiteral("undoBar"));
    const auto overTextByDesign = [offer](const QWidget* a, const QWidget* b) {
        const auto inOffer = [offer](const QWidget* w) { return offer && (w == offer || offer->isAncestorOf(w)); };
        const auto text = [](const QWidget* w) { return qobject_cast<const QLabel*>(w) != nullptr; };
        return (inOffer(a) && !inOffer(b) && text(b)) || (inOffer(b) && !inOffer(a) && text(a));
    };
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) continue;
            if (overTextByDesign(controls[i], controls[j])) continue;
            const QRect overlap = In(controls[i], top).intersected(In(controls[j], top));
            EXPECT_TRUE(overlap.isEmpty()) << stop << ": " << controls[i]->objectName().toStdString() << " and "
                                           << controls[j]->objectName().toStdString() << " overlap";
        }
    (void)window;
}

class ScreenSizes : public ScreenTour, public ::testing::WithParamInterface<Size> {};

TEST_P(ScreenSizes, EveryStopIsLaidOutWhole) {
    const Size& s = GetParam();
    const int ratio = static_cast<int>(std::lround(qApp->devicePixelRatio()));
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        ASSERT_EQ(ratio, qEnvironmentVariableIntValue("QT_SCALE_FACTOR")) << "the scale factor asked for";
    }
    int stops = 0;
    Walk(
        [&](const std::string& stop) {
            ASSERT_EQ(window->size(), s.size) << "the window takes the size";
            ExpectLaidOut(window.get(), window->TopLayer(), stop, RACE_DAY.count(stop) > 0);
            ++stops;
            // A rider was just tapped: the crossing order shows it, however little room the
            // entry has.
            if (stop == "mountain") {
                const QWidget* cell = Screen<TimerScene>()->mountain->findChild<QWidget*>(QStringLiteral("place1"));
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->visibleRegion().boundingRect(), cell->rect()) << "the first place is wholly in sight";
            }
            // The smallest phones keep every stop, under names of the walk's own.
            const bool smallest = ratio == 1 && std::min(s.size.width(), s.size.height()) <= SMALLEST;
            std::string stopFile = stop;
            std::replace(stopFile.begin(), stopFile.end(), ' ', '-');
            const auto shot = SHOTS.find(stop);
            if (!smallest && shot == SHOTS.end()) return;
            const std::string file = smallest ? "phone-" + std::string(s.name) + "-walk-" + stopFile
                                     : ratio > 1 ? "phone-dpr" + std::to_string(ratio) + "-" + shot->second
                                     : s.size.width() < 600 ? "phone-" + std::string(s.name) + "-" + shot->second
                                                            : "tablet-" + std::string(s.name) + "-" + shot->second;
            const QString path = QStringLiteral(PELORAMA_SCREENSHOT_DIR "/") + QString::fromStdString(file) + ".png";
            const QPixmap picture = window->grab();
            EXPECT_EQ(picture.size(), s.size * ratio) << "drawn at the device's pixels";
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
        },
        std::string(), s.size);
    EXPECT_EQ(stops, static_cast<int>(Stops().size()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizes, ::testing::ValuesIn(SIZES),
                         [](const auto& info) { return std::string("s") + info.param.name; });

// The same walk on a phone whose player asked for larger text: one and a half and twice the
// size, and all of it still in sight.
class LargerText : public ScreenTour, public ::testing::WithParamInterface<double> {};

TEST_P(LargerText, EveryStopIsLaidOutWholeOnAPhone) {
    const double scale = GetParam();
    fontScale = scale;
    const QSize phone(360, 640);
    const std::string percent = std::to_string(static_cast<int>(std::lround(scale * 100)));
    int stops = 0;
    Walk(
        [&](const std::string& stop) {
            ASSERT_EQ(window->size(), phone) << "the window takes the size";
            ExpectLaidOut(window.get(), window->TopLayer(), stop, RACE_DAY.count(stop) > 0);
            ++stops;
            // The timer's results have the height for their column captions.
            if (stop == "results") {
                const QWidget* header = Screen<TimerScene>()->results->findChild<QWidget*>(QStringLiteral("tableHeader"));
                ASSERT_NE(header, nullptr);
                EXPECT_TRUE(header->isVisible()) << "the columns are captioned";
            }
            if (stop == "menu") {
                const QPushButton* newGame = Screen<MenuScene>()->newGameBtn;
                EXPECT_EQ(QFontInfo(newGame->font()).pixelSize(), Theme::ScaledText(21, scale)) << "the menu's text grew";
            }
            std::string file = stop;
            std::replace(file.begin(), file.end(), ' ', '-');
            const QString path = QStringLiteral(PELORAMA_SCREENSHOT_DIR "/phone-360x640-text") +
                                 QString::fromStdString(percent + "-" + file) + ".png";
            EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        },
        std::string(), phone);
    EXPECT_EQ(stops, static_cast<int>(Stops().size()));
    EXPECT_DOUBLE_EQ(Theme::FontScale(), scale);
}

INSTANTIATE_TEST_SUITE_P(Scales, LargerText, ::testing::Values(1.5, 2.0),
                         [](const auto& info) { return "x" + std::to_string(static_cast<int>(info.param * 100)); });

}  // namespace
