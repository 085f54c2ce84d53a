// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen and panel of the app, met as a player meets them, fits a small phone in portrait
// (320x480, 360x640) and a landscape phone (900x420): the window is not forced larger, no
// control runs off the window or is cut short of its text, and lists scroll up and down only.
// The same walk in every language the app speaks; in a translated one, no text shown is left
// in English where the catalogue has it otherwise.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "Catalogues.h"
#include "PlayerTaps.h"
#include "PaintedRows.h"
#include "PanelProbes.h"
#include "TempDir.h"
#include "app/AppWindow.h"
#include "screens/FinishFolded.h"
#include "screens/ResultsFolded.h"
#include "screens/BonusFolded.h"
#include "screens/NotificationHandler.h"
#include "screens/SceneManager.h"
#include "screens/StageScene.h"
#include "screens/StartingListScene.h"
#include "screens/TeamEditFolded.h"
#include "screens/TeamsScene.h"
#include "screens/TimerScene.h"
#include "ui/FrameLoop.h"
#include "ui/Theme.h"
#include "widgets/ElidedLabel.h"
#include "widgets/UIRider.h"
#include "widgets/UISelectEditTeam.h"
#include "widgets/UIStage.h"

namespace {

// Check makes one pass per entry: it resizes the window to width by height, tests what is on show
// and saves a picture named after prefix. A row added to SIZES therefore adds a pass for each
// screen of the walk.
struct Size {
    int width, height;
    const char* prefix;  // of the screenshot's name
};
// At 360x640 the strict screen walk keeps the plain names (timer, finish, results): these differ.
const Size SIZES[] = {{320, 480, "phone-320x480-"}, {360, 640, "phone-360x640-fit-"},
                      {900, 420, "phone-landscape-900x420-"}};

// Climbs the parents of `w` until one of them is the viewport of a scroll area, so nested lists
// give the innermost one. Comparing with viewport() matters: a scroll area's own scroll bars are
// also among its descendants, but they do not move with its contents.
QScrollArea* ScrollAreaOf(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p->parentWidget()))
            if (p == area->viewport()) return area;
    return nullptr;
}

// Tells widgets apart in failure messages: the object name, or the class name where none is set,
// then the text of a button or label. Label text stops at 30 characters to keep the message short.
std::string Name(const QWidget* w) {
    std::string name = w->objectName().toStdString();
    if (name.empty()) name = w->metaObject()->className();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) name += " '" + b->text().toStdString() + "'";
    if (auto* l = qobject_cast<const QLabel*>(w)) name += " '" + l->text().left(30).toStdString() + "'";
    return name;
}

// What the player can see of `window` fits it.
// The screen the player sees: the last visible one in stacking order (the saved games lie over
// the menu).
const QWidget* TopScreen(const QWidget* window) {
    // findChildren lists a parent before its children, so the first visible screen met is an outer
    // one. After that only its siblings can replace it, which keeps a screen nested inside another
    // from being chosen.
    const QWidget* top = nullptr;
    for (const QWidget* screen : window->findChildren<QWidget*>())
        if (screen->property("role").toString() == QLatin1String("screen") && screen->isVisible())
            if (!top || screen->parentWidget() == top->parentWidget()) top = screen;
    // With no screen visible ExpectFits gets nullptr and then tests the visible widgets of the
    // whole window.
    if (!top) return nullptr;
    // Qt keeps children() in stacking order and raise() moves a widget to the end, so the last
    // visible screen in this list is the one drawn on top.
    for (const QObject* sibling : top->parentWidget()->children())
        if (auto* w = qobject_cast<const QWidget*>(sibling))
            if (w->isVisible() && w->property("role").toString() == QLatin1String("screen")) top = w;
    return top;
}

// One control of what the player sees, at `at` (window coordinates), inside `bounds`: a list's
// view when `inList` (where it may lie above or below the view; never beside it), else the window.
void ExpectControlFits(QWidget* w, const QRect& at, const QRect& bounds, bool inList, const std::string& where) {
    EXPECT_GE(at.left(), bounds.left()) << where << ": " << Name(w) << " runs off the left";
    EXPECT_LE(at.right(), bounds.right()) << where << ": " << Name(w) << " runs off the right";
    if (!inList) {
        EXPECT_GE(at.top(), bounds.top()) << where << ": " << Name(w) << " runs off the top";
        EXPECT_LE(at.bottom(), bounds.bottom()) << where << ": " << Name(w) << " runs off the bottom";
    }
    // Cut short of its text: narrower (or for a wrapped label, lower) than it needs.
    if (auto* elided = qobject_cast<ElidedLabel*>(w)) {
        // It draws its text as plain text: mark-up there would show as tags.
        EXPECT_FALSE(Qt::mightBeRichText(elided->text()) && !elided->property("markup").isValid())
            << where << ": " << Name(w) << " shows mark-up as text";
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap()) {  // short only by its empty top margin at most
            EXPECT_GE(label->height() + label->contentsMargins().top() + 1, label->heightForWidth(label->width()))
                << where << ": " << Name(w) << " is cut";
        } else {
            EXPECT_GE(label->width() + 1, label->minimumSizeHint().width()) << where << ": " << Name(w) << " is cut";
        }
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (!button->text().isEmpty()) {
            EXPECT_GE(button->width() + 1, button->fontMetrics().horizontalAdvance(button->text()))
                << where << ": " << Name(w) << " is cut";
        }
    }
}

bool IsControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           (qobject_cast<const QLabel*>(w) && !qobject_cast<const QLabel*>(w)->text().isEmpty());
}

void ExpectFits(QWidget* window, const std::string& where) {
    const QRect frame = window->rect();
    const QWidget* screen = TopScreen(window);
    const QWidget* overlay = window->findChild<NotificationHandler*>();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (screen && !screen->isAncestorOf(w) && !(overlay && overlay->isAncestorOf(w))) continue;
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << where << ": " << Name(w) << " scrolls sideways";
            continue;
        }
        // A list whose rows are painted: each row in view, as it is painted there.
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << where << ": " << Name(w) << " scrolls sideways";
            const QRect bounds(view->viewport()->mapTo(window, QPoint(0, 0)), view->viewport()->size());
            const std::vector<int> inView = RowsInView(view);
            const PaintedRows rows(view, &inView);
            for (size_t i = 0; i < rows.size(); ++i) {
                const QPoint rowAt = bounds.topLeft() + view->visualRect(view->model()->index(inView[i], 0)).topLeft();
                for (QWidget* part : rows[i]->findChildren<QWidget*>())
                    if (part->isVisibleTo(rows[i]) && IsControl(part))
                        ExpectControlFits(part, QRect(rowAt + part->mapTo(rows[i], QPoint(0, 0)), part->size()), bounds,
                                          true, where + ", row " + std::to_string(inView[i] + 1));
            }
            continue;
        }
        if (!IsControl(w)) continue;
        QScrollArea* list = ScrollAreaOf(w);
        const QRect bounds = list ? QRect(list->viewport()->mapTo(window, QPoint(0, 0)), list->viewport()->size())
                                  : frame;
        ExpectControlFits(w, QRect(w->mapTo(window, QPoint(0, 0)), w->size()), bounds, list != nullptr, where);
    }
}

// No text `window` shows is an English source text the catalogue of `code` says otherwise.
void ExpectTranslated(QWidget* window, const QHash<QString, QSet<QString>>& to, const std::string& where) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QStringList texts;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        texts << w->accessibleName();
        for (const QString& text : texts) {
            const auto found = to.constFind(text);
            if (text.isEmpty() || found == to.constEnd() || found->contains(text)) continue;
            ADD_FAILURE() << where << ": " << Name(w) << " shows '" << text.toStdString() << "' in English";
        }
    }
}

// The screens whose every text is translated; the others still show some in English.
bool Translated(const std::string& screen) {
    for (const char* done : {"menu", "saved-games", "timer", "quit-question", "mountain", "sprint", "finish-times", "finish-riders", "teams-count",
                             "teams", "team-edit", "stages-type", "stages-races", "stages-available", "stages-chain",
                             "starting-list", "team-order", "results", "final-results"})
        if (screen == done) return true;
    return false;
}

// Screens whose shots are asked for under another name as well.
const char* AlsoCalled(const std::string& screen) {
    if (screen == "final-results") return "end-of-stage";
    if (screen == "finish-riders") return "finish";
    return nullptr;
}

class ScreensFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        code = QString::fromLatin1(GetParam());
        if (code != QLatin1String("en")) {
            language = std::make_unique<Catalogues::Scope>(code);
            translations = Catalogues::SourcesTo(code);
        }
        window = std::make_unique<AppWindow>(AppWindow::Options{data.Str(), true});
        window->resize(AppWindow::DEFAULT_SIZE);
        window->show();
        Settle();
    }
    void TearDown() override {
        window.reset();
        language.reset();
    }

    static void Settle() { PlayerTaps::Settle(); }
    template <typename T>
    T* Screen(const char* name) const {
        // Needs both the object name and the type to match; findChild gives nullptr otherwise.
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    TimerScene* Timer() const { return Screen<TimerScene>("TimerScene"); }

    static void Tap(QAbstractButton* button) { PlayerTaps::Tap(button); }
    void Tap(const char* screen, const char* name) { PlayerTaps::TapNamed(Screen<QWidget>(screen), screen, name); }

    // The screen shown now, at each phone size, then back at the default size.
    void Check(const std::string& screen) {
        for (const Size& size : SIZES) {
            const std::string where = screen + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
            window->resize(size.width, size.height);
            Settle();
            EXPECT_EQ(window->size(), QSize(size.width, size.height)) << where << ": the window is forced larger";
            ExpectFits(window.get(), where);
            if (language && Translated(screen)) ExpectTranslated(window.get(), translations, where + " in " + code.toStdString());
            for (const QString& path : ShotPaths(size, screen)) EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        }
        window->resize(AppWindow::DEFAULT_SIZE);
        Settle();
    }

    // English keeps the names it always had; another language's shots are "lang-<code>-" and
    // the size (at 360x640 without it too).
    QStringList ShotPaths(const Size& size, const std::string& screen) const {
        const QString dir = QStringLiteral(PELORAMA_SCREENSHOT_DIR "/");
        if (!language) return {dir + QString::fromLatin1(size.prefix) + QString::fromStdString(screen) + ".png"};
        QStringList names{QString::fromStdString(screen)};
        if (const char* also = AlsoCalled(screen)) names << QString::fromLatin1(also);
        QStringList paths;
        const QString lang = QStringLiteral("lang-") + code + QLatin1Char('-');
        const QString dims = QStringLiteral("%1x%2-").arg(size.width).arg(size.height);
        for (const QString& name : names) {
            paths << dir + lang + dims + name + ".png";
            if (size.width == 360 && size.height == 640) paths << dir + lang + name + ".png";
        }
        return paths;
    }

    QString code;
    std::unique_ptr<Catalogues::Scope> language;  // none for English
    QHash<QString, QSet<QString>> translations;
    TempDir data;
    std::unique_ptr<AppWindow> window;
};

}  // namespace

TEST_P(ScreensFit, EveryScreenFitsSmallPhonesAndALandscapePhone) {
    ASSERT_NO_FATAL_FAILURE(Check("menu"));
    ASSERT_NO_FATAL_FAILURE(Tap("MenuScene", "savedGamesBtn"));
    ASSERT_NO_FATAL_FAILURE(Check("saved-games"));
    window->sceneList().loadScene->hide();

    ASSERT_NO_FATAL_FAILURE(Tap("MenuScene", "newGameBtn"));
    ASSERT_NO_FATAL_FAILURE(Check("teams-count"));
    ASSERT_NO_FATAL_FAILURE(Tap("TeamsScene", "countBtn3"));
    auto* teams = Screen<TeamsScene>("TeamsScene");
    for (const char* id : {"1", "2"}) ASSERT_NO_FATAL_FAILURE(Tap(teams->uISelectEditTeamsDic.at(id)->toggle));
    ASSERT_NO_FATAL_FAILURE(Check("teams"));
    ASSERT_NO_FATAL_FAILURE(Tap(teams->uISelectEditTeamsDic.at("2")->button));
    // A name longer than its field shows its start, not its end.
    for (QLineEdit* input : teams->teamEdit->findChildren<QLineEdit*>())
        EXPECT_EQ(input->cursorPosition(), 0) << "a name field shows the end of " << input->text().toStdString();
    ASSERT_NO_FATAL_FAILURE(Check("team-edit"));
    ASSERT_NO_FATAL_FAILURE(Tap(teams->teamEdit->saveBtn));
    ASSERT_NO_FATAL_FAILURE(Tap("TeamsScene", "saveBtn"));

    auto* stages = Screen<StageScene>("StageScene");
    ASSERT_NO_FATAL_FAILURE(Check("stages-type"));
    ASSERT_NO_FATAL_FAILURE(Tap("StageScene", "stageRacesBtn"));
    ASSERT_NO_FATAL_FAILURE(Check("stages-races"));
    ASSERT_NO_FATAL_FAILURE(Tap("StageScene", "stageRacesBackBtn"));
    ASSERT_NO_FATAL_FAILURE(Tap("StageScene", "singleRaceBtn"));
    ASSERT_NO_FATAL_FAILURE(Tap(stages->addStageBtn));
    ASSERT_NO_FATAL_FAILURE(Check("stages-available"));
    UIStage* first = nullptr;
    for (UIStage* row : stages->contentStages->findChildren<UIStage*>(Qt::FindDirectChildrenOnly))
        if (!row->isHidden() && !first) first = row;
    ASSERT_NE(first, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(first->button));
    ASSERT_NO_FATAL_FAILURE(Check("stages-chain"));
    ASSERT_NO_FATAL_FAILURE(Tap("StageScene", "nextBtn"));

    auto* starting = Screen<StartingListScene>("StartingListScene");
    ASSERT_NO_FATAL_FAILURE(Check("starting-list"));
    ASSERT_NO_FATAL_FAILURE(Tap("StartingListScene", "teamOrderBtn"));
    starting->waitBetweenShuffle = 0;  // the draw's steps one event-loop turn apart
    ASSERT_NO_FATAL_FAILURE(Tap("StartingListScene", "diceBtn"));
    ASSERT_TRUE(QTest::qWaitFor([starting] { return starting->nextBtn->isVisible(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(Check("team-order"));
    ASSERT_NO_FATAL_FAILURE(Tap("StartingListScene", "nextBtn"));

    ASSERT_NO_FATAL_FAILURE(Check("timer"));
    TimerScene* timer = Timer();
    ASSERT_NO_FATAL_FAILURE(Tap(timer->endTurnBtn));
    ASSERT_NO_FATAL_FAILURE(Tap(timer->menuBtn));
    ASSERT_NO_FATAL_FAILURE(Check("quit-question"));
    ASSERT_NO_FATAL_FAILURE(Tap(window->notificationHandler()->stayBtn));
    for (QPushButton* opener : {timer->mountainBtn, timer->sprintBtn}) {
        if (!opener->isEnabled()) continue;  // a stage without this kind of bonus
        ASSERT_NO_FATAL_FAILURE(Tap(opener));
        ASSERT_NO_FATAL_FAILURE(Check(opener == timer->mountainBtn ? "mountain" : "sprint"));
        ASSERT_NO_FATAL_FAILURE(Tap(opener == timer->mountainBtn ? timer->mountain->closeBtn : timer->sprint->closeBtn));
    }
    ASSERT_NO_FATAL_FAILURE(Tap(timer->resultsBtn));
    ASSERT_NO_FATAL_FAILURE(Check("results"));
    ASSERT_NO_FATAL_FAILURE(Tap(timer->results->closeBtn));

    ASSERT_NO_FATAL_FAILURE(Tap(timer->finishBtn));
    ASSERT_NO_FATAL_FAILURE(Check("finish-times"));
    ASSERT_NO_FATAL_FAILURE(Tap(TimeButton(timer->finish, 20)));
    ASSERT_NO_FATAL_FAILURE(Check("finish-riders"));
    for (UIRider* rider : timer->finish->contentRiders->findChildren<UIRider*>(Qt::FindDirectChildrenOnly))
        if (!rider->isHidden()) QTest::mouseClick(rider, Qt::LeftButton);
    Settle();
    ASSERT_NO_FATAL_FAILURE(Tap(timer->finish->saveBtn));
    ASSERT_NO_FATAL_FAILURE(PlayerTaps::EndTheStageWhenAsked(window->notificationHandler()));
    window->notificationHandler()->Hide();
    ASSERT_EQ(window->sceneManager()->sceneIndex, SceneManager::END_OF_STAGE);
    ASSERT_NO_FATAL_FAILURE(Check("final-results"));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreensFit, ::testing::Values("en", "fr", "nl", "de", "es", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
