// SPDX-License-Identifier: GPL-3.0-or-later
// The light look beside the dark one: every text role reads in both (WCAG AA, 4.5:1), the sheet
// carries no dark colour into the light look, the screens in light, and the settings' choice.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "AppWindowFixture.h"
#include "core/SessionManager.h"
#include "core/StageChain.h"
#include "screens/MenuScene.h"
#include "screens/ResultsFolded.h"
#include "screens/SceneManager.h"
#include "screens/SettingsPanel.h"
#include "screens/TimerScene.h"
#include "ui/ColorScheme.h"
#include "ui/Colors.h"
#include "ui/Theme.h"

namespace {

using Colors::Scheme;

QApplication& App() { return *qobject_cast<QApplication*>(QCoreApplication::instance()); }

// Every text colour of the look on every surface it is laid on, named by where it shows.
struct Role {
    const char* where;
    QColor ink;   // in the dark look's names
    QColor fill;  // the surface under it, likewise
};
const Role ROLES[] = {
    {"body text on the screen", Colors::Text, Colors::Background},
    {"body text in a card, a row, a box", Colors::Text, Colors::Surface},
    {"a button's caption", Colors::Text, Colors::SurfaceRaised},
    {"a left-out row's name", Colors::Text, Colors::SurfaceSunken},
    {"captions and notes on the screen", Colors::TextDim, Colors::Background},
    {"captions in a card or row", Colors::TextDim, Colors::Surface},
    {"an unticked team's name", Colors::TextDim, Colors::SurfaceRaised},
    {"titles and headings on the screen", Colors::Accent, Colors::Background},
    {"marks and figures in a card", Colors::Accent, Colors::Surface},
    {"a chosen button's caption", Colors::Accent, Colors::SurfaceRaised},
    {"the main action's caption", QColor(0x12, 0x14, 0x18), Colors::Accent},
    {"danger on the screen", Colors::Danger, Colors::Background},
    {"danger on a button (abandon, delete)", Colors::Danger, Colors::SurfaceRaised},
    {"danger in a row", Colors::Danger, Colors::Surface},
    {"a rise in the standings", QColor(0x3D, 0xDC, 0x84), Colors::Surface},
    {"the mark-up's white on a button", QColor(Qt::white), Colors::SurfaceRaised},
    {"the mark-up's yellow in a row", QColor(0xFF, 0xFF, 0x00), Colors::Surface},
    {"the mark-up's red in a row", QColor(Qt::red), Colors::Surface},
};

TEST(LightAndDark, EveryTextRoleReadsInBothLooks) {
    for (const Scheme scheme : {Scheme::Dark, Scheme::Light}) {
        const char* look = scheme == Scheme::Dark ? "dark" : "light";
        for (const Role& r : ROLES) {
            const double ratio = Colors::Contrast(Colors::Ink(r.ink, scheme), Colors::Fill(r.fill, scheme));
            EXPECT_GE(ratio, 4.5) << look << ": " << r.where << " at " << ratio << ":1";
        }
    }
}

TEST(LightAndDark, ContrastIsWcags) {
    struct Case { QColor a, b; double ratio; };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},  // the lightest grey that passes on white
    };
    for (const Case& c : cases) EXPECT_NEAR(Colors::Contrast(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}

// Every colour a sheet names, by the kind of property that names it.
std::set<std::pair<QString, QString>> ColoursOf(const QString& sheet) {
    std::set<std::pair<QString, QString>> found;
    static const QRegularExpression declaration(QStringLiteral("(?<![\\w-])(color|background[a-z-]*|border[a-z-]*)\\s*:\\s*([^;{}]+)"));
    static const QRegularExpression colour(QStringLiteral("#[0-9A-Fa-f]{6}\\b"));
    for (const QRegularExpressionMatch& d : declaration.globalMatch(sheet))
        for (const QRegularExpressionMatch& c : colour.globalMatch(d.captured(2)))
            found.insert({d.captured(1).section('-', 0, 0), c.captured(0).toUpper()});
    return found;
}

TEST(LightAndDark, TheLightSheetCarriesNoTextOrSurfaceOfTheDarkOne) {
    Colors::SetScheme(Scheme::Dark);
    const QString dark = Theme::StyleSheet();
    const QString light = Theme::ForScheme(dark, Scheme::Light);
    ASSERT_FALSE(dark.isEmpty());
    EXPECT_NE(light, dark);
    // The dark look's text and surface colours are all gone from the light one, except the
    // accent's fill (the yellow main action) and the dark text on it.
    const std::set<QString> kept = {"#FFD400", "#FFDF40", "#E0BA00", "#121418"};
    for (const auto& [kind, colour] : ColoursOf(dark)) {
        if (kind == "color" && colour == "#121418") continue;  // text on the yellow
        if (kind == "background" && kept.count(colour)) continue;
        EXPECT_FALSE(ColoursOf(light).count({kind, colour})) << kind.toStdString() << " " << colour.toStdString()
                                                             << " has no light counterpart";
    }
    EXPECT_TRUE(light.contains("#F4F5F7")) << "the light background";
    EXPECT_EQ(Theme::ForScheme(dark, Scheme::Dark), dark);
}

class LightScreens : public AppWindowFixture {
protected:
    void SetUp() override {
        Colors::SetScheme(Scheme::Light);
        AppWindowFixture::SetUp();
        Theme::SetScheme(App(), Scheme::Light);
    }
    void TearDown() override {
        AppWindowFixture::TearDown();
        Theme::SetScheme(App(), Scheme::Dark);
    }
    void Shot(const char* name) {
        QApplication::processEvents();
        ASSERT_TRUE(window->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/") + name));
    }
    TimerScene* StartRace() {
        window->findChild<MenuScene*>(QStringLiteral("MenuScene"))->NewGame();
        return StartTwoTeamRace();
    }
    // The screen's background as shown: a corner pixel of the window.
    QColor Background() { return window->grab().toImage().pixelColor(2, 2); }
};

TEST_F(LightScreens, TimerResultsAndFinishInTheLightLook) {
    TimerScene* timer = StartRace();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isVisible());
    EXPECT_EQ(Background(), Colors::Fill(Colors::Background, Scheme::Light)) << "a light screen";
    Shot("light-timer.png");

    ASSERT_TRUE(timer->resultsBtn->isVisible());
    QTest::mouseClick(timer->resultsBtn, Qt::LeftButton);
    QTest::qWait(0);
    Shot("light-results.png");

    window->resize(360, 640);
    QApplication::processEvents();
    ASSERT_TRUE(timer->results->closeBtn && timer->results->closeBtn->isVisible());
    QTest::mouseClick(timer->results->closeBtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(timer->finishBtn->isVisible());
    QTest::mouseClick(timer->finishBtn, Qt::LeftButton);
    QTest::qWait(0);
    QApplication::processEvents();
    Shot("light-360x640-finish.png");
}

TEST_F(LightScreens, TheTeamsToPickInTheLightLook) {
    window->resize(360, 640);
    window->findChild<MenuScene*>(QStringLiteral("MenuScene"))->NewGame();
    auto* teams = window->findChild<QWidget*>(QStringLiteral("TeamsScene"));
    ASSERT_TRUE(teams && teams->isVisible());
    // Past the figurines count, to the teams.
    auto buttons = teams->findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        if (b->isVisible() && b->property("role").toString() == "choice") {
            QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
    QTest::qWait(0);
    Shot("light-360x640-teams.png");
    // A team row's name reads on the row's own background.
    int rows = 0;
    for (QWidget* row : teams->findChildren<QWidget*>(QStringLiteral("UISelectEditTeam"))) {
        if (!row->isVisible()) continue;
        auto* name = row->findChild<QLabel*>(QStringLiteral("teamName"));
        ASSERT_NE(name, nullptr);
        const QImage look = row->grab().toImage();
        const QColor under = look.pixelColor(look.width() - 4, look.height() / 2);
        const QColor ink = name->palette().color(QPalette::WindowText);
        EXPECT_GE(Colors::Contrast(ink, under), 4.5) << name->text().toStdString() << " " << ink.name().toStdString()
                                                     << " on " << under.name().toStdString();
        ++rows;
    }
    EXPECT_GT(rows, 0) << "the teams are on screen";
}

TEST_F(LightScreens, TheSettingsChoiceSwitchesTheLookAtOnce) {
    ColorScheme scheme(QDBusConnection(QStringLiteral("none")), ColorScheme::Choice::Light);
    Theme::Follow(App(), &scheme);
    // The window is handed the choice as the app hands it.
    window.reset();
    AppWindow::Options options{data.Str(), true};
    options.colorScheme = &scheme;
    window = std::make_unique<AppWindow>(options);
    window->show();
    QApplication::processEvents();
    window->resize(360, 640);
    auto* menu = window->findChild<MenuScene*>(QStringLiteral("MenuScene"));
    ASSERT_TRUE(menu->settingsBtn->isVisible());
    QTest::mouseClick(menu->settingsBtn, Qt::LeftButton);
    auto* panel = window->findChild<SettingsPanel*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->themeLightBtn->isChecked());
    Shot("theme-choice.png");

    struct Case { QPushButton* button; ColorScheme::Choice choice; Scheme shown; };
    const Case cases[] = {
        {panel->themeDarkBtn, ColorScheme::Choice::Dark, Scheme::Dark},
        {panel->themeLightBtn, ColorScheme::Choice::Light, Scheme::Light},
        {panel->themeSystemBtn, ColorScheme::Choice::System, Scheme::Dark},  // no portal: the own dark look
    };
    for (const Case& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(scheme.choice(), c.choice);
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_EQ(Colors::CurrentScheme(), c.shown);
        // The box shows in the look at once: its surface, inside its edge.
        EXPECT_EQ(panel->box->grab().toImage().pixelColor(panel->box->width() / 2, 10),
                  Colors::Fill(Colors::Surface, c.shown));
        // The corner signs are drawn again in the look's accent.
        const QImage sign = menu->aboutBtn->icon().pixmap(56, 56).toImage();
        bool inkFound = false;
        for (int y = 0; y < sign.height() && !inkFound; ++y)
            for (int x = 0; x < sign.width() && !inkFound; ++x)
                inkFound = sign.pixelColor(x, y).alpha() == 255 &&
                           sign.pixelColor(x, y).rgb() == Colors::Ink(Colors::Accent, c.shown).rgb();
        EXPECT_TRUE(inkFound) << "the About sign in the look's accent";
    }
    window.reset();  // before the choice it borrows
}

}  // namespace
