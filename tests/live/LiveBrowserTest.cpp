// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <gtest/gtest.h>

#include "Browser.h"
#include "DataFolderTest.h"
#include "TwoTeamRace.h"
#include "core/SessionManager.h"
#include "core/Standings.h"
#include "live/LiveServer.h"
#include "live/LiveShare.h"
#include "screens/LiveSharePanel.h"
#include "ui/Theme.h"

namespace {

using Json = nlohmann::json;
const QString SHOTS = QStringLiteral(PELORAMA_SCREENSHOT_DIR);

// The rows of one table as the page shows them: rank, number, name, time or points, gap, and
// whether the row wears the jersey.
const std::string ROWS_OF = R"JS(
(function (id) {
  return Array.from(document.querySelectorAll('#' + id + ' li.row')).map(function (li) {
    var num = li.querySelector('.num');
    var name = li.querySelector('.name');
    var text = '';
    name.childNodes.forEach(function (n) { if (n.nodeType === 3) text += n.textContent; });
    var gap = li.querySelector('.gap');
    return { rank: li.querySelector('.rank').textContent, number: num ? num.textContent : '',
             name: text, time: li.querySelector('.time').textContent, gap: gap ? gap.textContent : '',
             jersey: !!li.querySelector('.name svg') };
  });
}))JS";

// ROWS_OF is a function expression in brackets, so adding an argument list calls it, for example
// with 'table-stage-time'. A table missing from the page gives an empty array; a call that timed
// out gives null.
Json PageRows(Browser& b, const std::string& scope, const std::string& table) {
    return b.Evaluate(ROWS_OF + "('table-" + scope + "-" + table + "')");
}

// The page's rows equal the core's rows the results panel shows.
void ExpectRowsOfTheApp(Browser& b, const Session& session) {
    using Standings::Scope;
    using Standings::Table;
    // The second half of each pair is the word used in the page's element ids, so scope and table
    // names together select one of eight lists.
    const std::pair<Table, const char*> tables[] = {
        {Table::TIME, "time"}, {Table::TEAM, "team"}, {Table::MOUNTAIN, "mountain"}, {Table::SPRINT, "sprint"}};
    for (const auto& [scope, scopeName] : {std::pair{Scope::STAGE, "stage"}, std::pair{Scope::GENERAL, "general"}}) {
        for (const auto& [table, tableName] : tables) {
            SCOPED_TRACE(std::string(scopeName) + " " + tableName);
            const std::vector<Standings::Row> rows = Standings::Rows(session, table, scope);
            // The holder depends on the table and not on the scope, so the stage list and the
            // general list must mark the same rider or team.
            const std::optional<Standings::Row> holder = Standings::JerseyHolder(session, table);
            const Json shown = PageRows(b, scopeName, tableName);
            ASSERT_TRUE(shown.is_array());
            // Must stop here on a mismatch, because the loop indexes the page's rows by the app's
            // count. The return leaves this helper only, and the tables after it go unchecked.
            ASSERT_EQ(shown.size(), rows.size());
            for (size_t i = 0; i < rows.size(); ++i) {
                const Standings::Row& r = rows[i];
                EXPECT_EQ(shown[i].at("rank"), r.rankText) << i;
                // Team rows are compared by team name alone; the rider number and rider name apply
                // to the other three tables.
                if (table == Table::TEAM) {
                    EXPECT_EQ(shown[i].at("name"), r.teamName) << i;
                } else {
                    EXPECT_EQ(shown[i].at("number"), std::to_string(r.number)) << i;
                    EXPECT_EQ(shown[i].at("name"), r.riderName) << i;
                }
                // Points tables show the score in the time column, so a score of 5 reads "5 pts",
                // and their gap is not compared.
                if (table == Table::MOUNTAIN || table == Table::SPRINT) {
                    EXPECT_EQ(shown[i].at("time"), std::to_string(r.score) + " pts") << i;
                } else {
                    // A rider without a time must read DNF on the page, whatever timeText holds.
                    EXPECT_EQ(shown[i].at("time"), r.HasTime() ? r.timeText : "DNF") << i;
                    EXPECT_EQ(shown[i].at("gap"), r.gapText) << i;
                }
                // Without a holder the expected value is false for every row, so a jersey drawn
                // too early fails as well.
                EXPECT_EQ(shown[i].at("jersey"), holder && Standings::JerseyId(*holder) == Standings::JerseyId(r)) << i;
            }
        }
    }
}

// Fixture with a race that contains a name made of markup, to be shared from the loopback address.
// The environment is set here because the tests create their LiveShare afterwards.
class LiveBrowserTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        qputenv("PELORAMA_LIVE_ADDRESS", "127.0.0.1");
        // Removes a port inherited from the caller's environment, so that it cannot decide where
        // the server listens.
        qunsetenv("PELORAMA_LIVE_PORT");
        NewRaceWithAMarkupName(manager);
    }

    // Waits until the server has a change after `before` and the page shows it.
    bool PageHasTheLatest(Browser& b, LiveShare& share, uint64_t before) {
        // `before` has to be read ahead of the change; read afterwards, it would already include
        // the change and this wait would run out. The server gets 3 seconds, then the page its own
        // 10.
        if (!QTest::qWaitFor([&] { return share.Server()->Sequence() > before; }, 3000)) return false;
        // Dataset values are strings, hence the quotes around the number. The match is exact, so
        // one change should be waited for before the next is made.
        return b.WaitFor("document.body.dataset.sequence === '" + std::to_string(share.Server()->Sequence()) + "'");
    }

    // A fixture member, so it outlives the share, the panel and the browser that the test body
    // creates.
    SessionManager manager;
};

TEST_F(LiveBrowserTest, ThePageFromTheQrCodeFollowsTheRaceInARealBrowser) {
    // Keeps the sharing choice in the test's folder instead of the user's own settings.
    const QString settings = QString::fromStdString((dir.Path() / "settings.ini").string());
    // The cast gives null under a plain QCoreApplication, so the test program has to create a
    // QApplication.
    Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    LiveShare share(manager, settings);
    LiveSharePanel panel(share);
    panel.resize(360, 640);
    panel.show();
    EXPECT_FALSE(share.IsOn()) << "sharing is off until the player switches it on";
    // Switches sharing on as a player would, through the panel. The widgets are found by object
    // name, so renaming one breaks this test.
    panel.findChild<QCheckBox*>(QStringLiteral("liveSwitch"))->click();
    ASSERT_TRUE(share.IsOn()) << share.Problem().toStdString();
    EXPECT_TRUE(share.RememberedOn("K"));
    // Lets pending events update the panel before it is grabbed.
    QCoreApplication::processEvents();

    // The address is the one the app's code gives a phone's camera.
    const QString shot = SHOTS + QStringLiteral("/live-qr-panel.png");
    ASSERT_TRUE(panel.grab().save(shot));
    QProcess zbar;
    // --raw prints the decoded text without a type prefix. The trailing line break is trimmed
    // before the address is compared.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), shot});
    ASSERT_TRUE(zbar.waitForFinished(20000));
    const QString url = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    // An image in which no code was found gives empty output and stops the test here, before the
    // browser is sent anywhere.
    ASSERT_TRUE(url.startsWith(QStringLiteral("http://127.0.0.1:"))) << url.toStdString();
    EXPECT_EQ(url, share.Url());

    Browser b;
    ASSERT_EQ(b.Problem(), "");
    // Set before the page opens, so that it is laid out at phone size from the start.
    b.View(360, 740, false);
    b.Open(url);
    // The page sets this value when it first hears from the server; comparing rows earlier would
    // race with loading.
    ASSERT_TRUE(b.WaitFor("document.body.dataset.sequence !== undefined")) << "the page never heard the server";
    ExpectRowsOfTheApp(b, *manager.session);
    EXPECT_TRUE(QTest::qWaitFor([&] { return share.Viewers() == 1; }, 3000));
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("liveViewers"))->text(), QStringLiteral("1 device watching"));
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("liveAddress"))->text(), url);
    // Overwrites the picture used for the code, now with the viewer count showing.
    EXPECT_TRUE(panel.grab().save(shot)) << "the panel with its viewer";

    struct Step {
        const char* rule;
        std::function<void()> change;
        const char* absent = "";  // a rider the stage's time table no longer shows
    };
    // The steps build on each other and must keep their order. The undo takes back 12, 13 and 14,
    // and the last group places them again with 4, 5 and 15, which completes the ten riders.
    const Step steps[] = {
        {"a sprint crossing", [&] { manager.Enter(RaceEntry::Bonus(BonusType::S, 0, {"2", "11"})); }},
        {"a mountain crossing", [&] { manager.Enter(RaceEntry::Bonus(BonusType::M, 0, {"12", "2"})); }},
        {"a turn", [&] { manager.Enter(RaceEntry::Turn()); }},
        {"a finish group", [&] { manager.Enter(RaceEntry::Finish(12, {"2", "1", "11"})); }},
        {"an abandon", [&] { manager.Enter(RaceEntry::Finish(-1, {"3"})); }},
        {"a second group", [&] { manager.Enter(RaceEntry::Finish(40, {"12", "13", "14"})); }},
        {"the group taken back", [&] { manager.Undo(); }, "13"},
        {"the rest of the field, closing the stage", [&] { manager.Enter(RaceEntry::Finish(55, {"12", "4", "13", "5", "14", "15"})); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.rule);
        const uint64_t before = share.Server()->Sequence();
        step.change();
        // On failure the last script error is printed, since a broken script also stops the page
        // from following.
        ASSERT_TRUE(PageHasTheLatest(b, share, before)) << (b.errors.empty() ? "" : b.errors.back());
        ExpectRowsOfTheApp(b, *manager.session);
        for (const Json& row : PageRows(b, "stage", "time"))
            EXPECT_NE(row.at("number"), step.absent) << "a rider taken back stays placed";
    }
    // The group taken back is listed as taken back, its riders placed only by the last group.
    EXPECT_EQ(b.Evaluate("document.querySelector('#latest-list li:nth-child(2)').classList.contains('taken-back')"), true);
    // The list runs newest first: the closing group is the first entry and the group taken back
    // the second.
    EXPECT_EQ(b.Evaluate("document.querySelector('#latest-list li:nth-child(2) .mark').textContent"), "taken back");
    EXPECT_EQ(b.Evaluate("document.querySelectorAll('#latest-list li.taken-back').length"), 1);
    EXPECT_EQ(b.Evaluate("document.getElementById('stage').textContent.indexOf('Stage finished') >= 0"), true);
    // The name with markup is those characters, and no image came of it.
    EXPECT_EQ(b.Evaluate("document.querySelectorAll('main img').length"), 0);
    // textContent holds only text, so it equals the name just when the page inserted the markup as
    // characters; a tag that was parsed would be missing from it.
    EXPECT_EQ(b.Evaluate("document.querySelector('#jerseys .holder[data-kind=time] .who').textContent"), MARKUP_NAME);

    b.View(360, 740, false);
    EXPECT_TRUE(b.Screenshot(SHOTS + QStringLiteral("/live-phone-360.png")));
    // At a scale factor of 1 the window is 360 units wide, so a larger scroll width means that
    // something sticks out.
    EXPECT_EQ(b.Evaluate("document.documentElement.scrollWidth <= 360"), true) << "the phone page scrolls sideways";
    b.View(360, 740, true);
    EXPECT_EQ(b.Evaluate("getComputedStyle(document.body).backgroundColor"), "rgb(16, 18, 21)") << "not dark";
    EXPECT_TRUE(b.Screenshot(SHOTS + QStringLiteral("/live-dark-360.png")));
    // The board: the top ten of the general time in view without scrolling.
    b.View(1920, 1080, false);
    // Index 9 is the tenth row, and its lower edge must lie within the window height. The length
    // test comes first and keeps rows[9] from being undefined.
    EXPECT_EQ(b.Evaluate(
                  "(function () { var rows = document.querySelectorAll('#table-general-time li.row');"
                  " return rows.length >= 10 && rows[9].getBoundingClientRect().bottom <= innerHeight; })()"),
              true) << "the tenth rider is out of sight on the board";
    EXPECT_TRUE(b.Screenshot(SHOTS + QStringLiteral("/live-tv-1920.png")));

    // The server restarts at the same address: the page says so, then catches up by itself.
    b.View(360, 740, false);
    LiveServer& server = *share.Server();
    // Read while the server still runs: the open page knows only the old address, port and token,
    // so the restart needs the same three.
    const QHostAddress address = server.Address();
    const quint16 port = server.Port();
    const QString token = server.Token();
    server.Stop();
    ASSERT_TRUE(b.WaitFor("!document.getElementById('banner').hidden")) << "no word of the lost link";
    EXPECT_EQ(b.Evaluate("document.getElementById('banner').textContent"), "Reconnecting…");
    EXPECT_EQ(b.Evaluate("document.body.classList.contains('stale')"), true) << "stale standings shown as live";
    EXPECT_TRUE(b.Screenshot(SHOTS + QStringLiteral("/live-reconnecting.png")));
    // Taken while the server is down, so that the next two changes, which the page cannot hear,
    // have to arrive through its own reconnect.
    const uint64_t before = server.Sequence();
    manager.OpenNextStage();
    manager.Enter(RaceEntry::Finish(5, {"12"}));
    ASSERT_TRUE(server.Start(address, port, token));
    ASSERT_TRUE(PageHasTheLatest(b, share, before)) << "the page did not catch up";
    // Waited for separately, as the banner need not vanish at the moment the new sequence appears.
    EXPECT_TRUE(b.WaitFor("document.getElementById('banner').hidden"));
    ExpectRowsOfTheApp(b, *manager.session);

    // Everything the page asked for came from the app.
    const std::string origin = url.section(QLatin1Char('/'), 0, 2).toStdString();
    const std::string socketOrigin = "ws://" + url.section(QLatin1Char('/'), 2, 2).toStdString();
    // Network events were switched on before the page opened, so its first document is in this
    // list too. rfind with position 0 is a test for the prefix.
    for (const std::string& asked : b.requested)
        EXPECT_TRUE(asked.rfind(origin, 0) == 0 || asked.rfind(socketOrigin, 0) == 0 || asked == "about:blank") << asked;

    for (const std::string& e : b.errors) ADD_FAILURE() << "script error: " << e;
    // Off closes the page's connection at once, and the choice is kept for the game.
    panel.findChild<QCheckBox*>(QStringLiteral("liveSwitch"))->click();
    EXPECT_FALSE(share.IsOn());
    // Checked without waiting: the viewers must be gone when the click returns. The page itself
    // gets up to 3 seconds to notice.
    EXPECT_EQ(share.Viewers(), 0);
    EXPECT_FALSE(share.RememberedOn("K"));
    EXPECT_TRUE(b.WaitFor("!document.getElementById('banner').hidden", 3000));
}

}  // namespace
