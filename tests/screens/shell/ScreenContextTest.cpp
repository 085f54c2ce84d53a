#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "core/SessionManager.h"
#include "core/StageChain.h"
#include "screens/NotificationHandler.h"
#include "screens/Scene.h"
#include "screens/SceneManager.h"
#include "screens/ScreenContext.h"
#include "screens/StageScene.h"
#include "screens/StartingListScene.h"
#include "screens/TimerScene.h"

namespace {

// Screens built on their own with a context of the test's making, no app around them. Decoys
// made after the given services are the shared instances, so a screen that reached for a
// shared instance instead of its context would act on a decoy.
class ScreenContextTest : public ::testing::Test {
public:
    void SetUp() override {
        given.CreateSession("given");
        given.session->data.stageChain = std::make_shared<StageChain>();
        decoy.CreateSession("decoy");
        decoyChain = decoy.session->data.stageChain = std::make_shared<StageChain>();
        ASSERT_EQ(SessionManager::Instance, &decoy);
        ASSERT_EQ(NotificationHandler::Instance, decoyOverlay);

        for (int i = 0; i < 6; ++i) scenes.push_back(new Scene(QStringLiteral("Scene%1").arg(i), ScreenContext{}, &host));
        sequencer.scenes = scenes;
        sequencer.sceneIndex = 3;
        ASSERT_EQ(SceneManager::Instance, nullptr) << "the given sequencer is never the shared one";
        host.resize(430, 900);
        host.show();
    }

    ScreenContext Context() { return ScreenContext{&given, &sequencer, overlay, nullptr}; }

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
             EXPECT_EQ(t.given.session->data.stageChain, stages->stageChain);
         },
         [](ScreenContextTest& t) { EXPECT_EQ(t.decoy.session->data.stageChain, t.decoyChain); }},
        {"the starting list's back control moves the given sequencer",
         [](ScreenContextTest& t) {
             auto* starting = new StartingListScene(t.Context(), &t.host);
             starting->show();
             QTest::mouseClick(starting->backBtn, Qt::LeftButton);
         },
         [](ScreenContextTest& t) { EXPECT_EQ(t.sequencer.sceneIndex, 2); }},
        {"the timer asks the given overlay before quitting, then goes to the given sequencer's menu",
         [](ScreenContextTest& t) {
             auto* timer = new TimerScene(t.Context(), &t.host);
             timer->ReturnToMainMenu();
             EXPECT_TRUE(t.overlay->confirmationBox->isVisible());
             EXPECT_FALSE(t.decoyOverlay->confirmationBox->isVisible());
             t.overlay->Confirm(false);
         },
         [](ScreenContextTest& t) { EXPECT_EQ(t.sequencer.sceneIndex, SceneManager::MENU); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        sequencer.sceneIndex = 3;
        c.act(*this);
        c.check(*this);
    }
}

}  // namespace
