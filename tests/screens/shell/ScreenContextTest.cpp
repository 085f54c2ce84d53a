// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "PanelProbes.h"
#include "TempDir.h"
#include "core/ColorTranslator.h"
#include "core/DataHandler.h"
#include "core/SessionManager.h"
#include "core/StageChain.h"
#include "screens/NotificationHandler.h"
#include "screens/ResultsFolded.h"
#include "screens/Scene.h"
#include "screens/SceneManager.h"
#include "screens/ScreenContext.h"
#include "screens/StageScene.h"
#include "screens/StartingListScene.h"
#include "screens/TimerScene.h"
#include "ui/FrameLoop.h"
#include "ui/ShareDialog.h"
#include "widgets/UITeamOrderRow.h"
#include "TestFrames.h"

namespace {

// Screens built on their own with a context of the test's making, no app around them. Decoys
// are made after the given services, so a screen that found its services anywhere but in its
// context (the last one made, a static) would act on a decoy; the frame loop given is the
// test's own, so one that ticked on the app's loop would not move.
class ScreenContextTest : public ::testing::Test {
public:
    // Fills the given session with one stage and three teams, gives the decoy a chain of its own,
    // and sets the sequencer by hand to index 3 without launching it.
    void SetUp() override {
        // The store's folder is the one setting the panels read outside their context.
        DataHandler::SetDataFolder(data.Str());
        given.CreateSession("given");
        given.session->data.stageChain = std::make_shared<StageChain>();
        given.session->data.stageChain->AddStage(Stage{"Only stage", 1, 1, 300, 180, 1, 1});
        for (const char* name : {"A", "B", "C"}) {
            // The id is the team count plus one: A gets "1", B "2" and C "3". The team's only
            // rider shares that id and has it as a number.
            const std::string id = std::to_string(given.session->data.teams.size() + 1);
            const Rider rider{id, std::string("Rider ") + name, std::stoi(id)};
            given.session->data.teams.push_back(Team(name, ColorTranslator::GetArray({0.2f, 0.5f, 0.5f, 1}), {rider}, id));
            given.session->data.riders.push_back(rider);
        }
        decoy.CreateSession("decoy");
        // Kept apart from the session, so a test can see by pointer whether a screen has replaced
        // the decoy's chain.
        decoyChain = decoy.session->data.stageChain = std::make_shared<StageChain>();

        for (int i = 0; i < 6; ++i) scenes.push_back(new Scene(QStringLiteral("Scene%1").arg(i), ScreenContext{}, &host));
        sequencer.scenes = scenes;
        // Away from both ends, so a step back to 2 and a jump to the menu can be told apart.
        sequencer.sceneIndex = 3;
        host.resize(430, 900);
        host.show();
    }

    // Hands out pointers to the fixture's own objects, never to a decoy. The fourth service is
    // left null.
    ScreenContext Context() { return ScreenContext{&given, &sequencer, overlay, nullptr, &frames, &shareDialog}; }
    // The draw's position labels, top to bottom.
    static std::string Positions(const StartingListScene& scene) {
        // Joins the labels in the order of the rows, so three rows numbered from the top read
        // "123" whichever teams stand in them.
        std::string positions;
        for (UITeamOrderRow* row : CurrentOrder(scene)) positions += row->position->text().toStdString();
        return positions;
    }

    TempDir data;
    // Outlive the screens, which borrow them.
    FrameLoop frames;
    FakeShareDialog shareDialog;
    QWidget host;
    SessionManager given;
    NotificationHandler* overlay = new NotificationHandler(&host);
    SessionManager decoy;
    NotificationHandler* decoyOverlay = new NotificationHandler(&host);
    std::shared_ptr<StageChain> decoyChain;
    SceneManager sequencer;
    std::vector<Scene*> scenes;
};

TEST_F(ScreenContextTest, ScreensActOnTheServicesOfTheirContextOnly) {
    // The cases take the fixture as an argument: act works a screen, then check looks at what it
    // did to the services.
    struct Case {
        const char* rule;
        std::function<void(ScreenContextTest&)> act;
        std::function<void(ScreenContextTest&)> check;
    };
    const Case cases[] = {
        {"the stage screen writes its chain into the given session",
         [](ScreenContextTest& t) {
             auto* stages = new StageScene(t.Context(), &t.host);
             stages->RunScene();
             stages->CompleteScene();
             // Compares pointers: the session has to hold the very chain of the screen, not an
             // equal copy.
             EXPECT_EQ(t.given.session->data.stageChain, stages->stageChain);
         },
         [](ScreenContextTest& t) { EXPECT_EQ(t.decoy.session->data.stageChain, t.decoyChain); }},
        {"the starting list's back control moves the given sequencer",
         [](ScreenContextTest& t) {
             auto* starting = new StartingListScene(t.Context(), &t.host);
             // The click goes to the button inside the screen, so the screen has to be visible
             // first.
             starting->show();
             QTest::mouseClick(starting->backBtn, Qt::LeftButton);
         },
         [](ScreenContextTest& t) { EXPECT_EQ(t.sequencer.sceneIndex, 2); }},
        {"the timer asks the given overlay before quitting, then goes to the given sequencer's menu",
         [](ScreenContextTest& t) {
             auto* timer = new TimerScene(t.Context(), &t.host);
             timer->ReturnToMainMenu();
             EXPECT_TRUE(t.overlay->confirmationBox->isVisible());
             // The decoy overlay was made last, so a screen that took the newest one would ask its
             // question there.
             EXPECT_FALSE(t.decoyOverlay->confirmationBox->isVisible());
             // Answering with false is what leads to the menu; before the answer the timer has
             // only asked.
             t.overlay->Confirm(false);
         },
         [](ScreenContextTest& t) { EXPECT_EQ(t.sequencer.sceneIndex, SceneManager::MENU); }},
        {"the draw's position labels follow its moves at once, asking no frame of any loop",
         [](ScreenContextTest& t) {
             auto* starting = new StartingListScene(t.Context(), &t.host);
             starting->RunScene();
             starting->StartTeamOrder();
             // A failed ASSERT leaves only this lambda; the case's check and the remaining cases
             // still run.
             ASSERT_EQ(Positions(*starting), "123");
             // Remembers the row itself and not its text, so it can be recognized after the move.
             UITeamOrderRow* last = CurrentOrder(*starting).back();
             starting->shuffleLength = 1;
             starting->teamMultiplier = 0;
             starting->Dice();  // its first move is made at once
             EXPECT_EQ(CurrentOrder(*starting).front(), last);
             // With the last row now first, the teams stand as C, A, B, yet the labels still read
             // "123": they follow the place and not the team.
             EXPECT_EQ(Positions(*starting), "123");
             EXPECT_FALSE(t.frames.IsTicking());
         },
         [](ScreenContextTest&) {}},
        {"the results panel hands its report to the given share dialog at the given loop's end of frame",
         [](ScreenContextTest& t) {
             auto* results = new ResultsFolded(t.Context(), &t.host);
             results->CallShareDialog();
             // Runs the app's frame first. A report sent on that loop would show up in the
             // dialog's calls before the given loop has moved.
             TestFrames::Run();
             EXPECT_TRUE(t.shareDialog.calls.empty()) << "not at the end of the app's frame";
             t.frames.RunFrame();
         },
         [](ScreenContextTest& t) {
             // Has to hold before the first call is read, since indexing an empty vector is
             // undefined.
             ASSERT_EQ(t.shareDialog.calls.size(), 1u);
             EXPECT_EQ(t.shareDialog.calls[0].subject, ResultsFolded::SHARE_SUBJECT);
             // rfind with start position 0 can match only at the very beginning, so a result of 0
             // means that the path starts with the data folder.
             EXPECT_EQ(t.shareDialog.calls[0].filePath.rfind(t.data.Str(), 0), 0u) << "a file of the data folder";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Earlier cases leave the sequencer at 2 or at the menu, so each one starts again from 3.
        sequencer.sceneIndex = 3;
        c.act(*this);
        c.check(*this);
    }
}

}  // namespace
