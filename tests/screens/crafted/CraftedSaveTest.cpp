// SPDX-License-Identifier: GPL-3.0-or-later
// An end-of-stage save whose times no longer fit once the stage is closed again: resuming it is
// refused like any other damaged file, the game in progress comes back and the player stays
// on the saved games screen.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "LogCapture.h"
#include "TimerFixture.h"
#include "screens/LoadScene.h"
#include "widgets/UISession.h"

namespace fs = std::filesystem;

class CraftedSaveTest : public TimerFixture {
protected:
    void SetUp() override {
        TimerFixture::SetUp();
        load = new LoadScene(context, window.get());
        load->setGeometry(0, 0, WIDTH, HEIGHT);
        load->timerScene = timer;
        load->hide();
    }

    // Copies a save of the tests' data into the saves folder under `key` and taps its row.
    void Resume(const char* file, const std::string& key) {
        fs::copy_file(fs::path(PELORAMA_SOURCE_DIR) / file, data.Path() / "saves" / (key + ".json"));
        sequencer->StartScene(SceneManager::MENU);
        load->RunScene();
        Settle();
        for (UISession* row : load->Rows())
            if (row->key == key) return Click(row->btn);
        ADD_FAILURE() << key << " is not listed";
    }

    LoadScene* load = nullptr;
};

TEST_F(CraftedSaveTest, TimesOutOfRangeAreReportedAndTheGameInProgressComesBack) {
    const std::shared_ptr<Session> before = manager->session;
    LogCapture log;
    Resume("tests/core/overflow/data/time_overflow.json", "22-12-26_AB");

    ASSERT_TRUE(overlay->notificationBox->isVisible());
    const QString shown = overlay->notificationsText->text();
    EXPECT_TRUE(shown.startsWith("This saved game cannot be opened.") && shown.contains("22-12-26_AB"))
        << shown.toStdString();
    EXPECT_TRUE(log.Has(Log::Level::Error, "Cannot load \"22-12-26_AB.json\": the results of stage 102: the time of rider 1 is 2147483000"));
    EXPECT_FALSE(log.Has(Log::Level::Error, "Unhandled")) << "nothing escapes to the guard";
    EXPECT_EQ(manager->session, before) << "the game in progress is kept";
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::MENU);
    EXPECT_TRUE(load->isVisible());
    EXPECT_FALSE(timer->isVisible());
    EXPECT_FALSE(scenes[SceneManager::END_OF_STAGE]->isVisible());
    EXPECT_TRUE(SaveFileExists("22-12-26_AB")) << "nothing is deleted";
}

// The same game with its times in range resumes on the end-of-stage screen.
TEST_F(CraftedSaveTest, TheSameGameWithTimesInRangeResumesAtTheEndOfTheStage) {
    // The crafted game with its three riders at 88000 s instead.
    std::string text;
    {
        std::ifstream in(fs::path(PELORAMA_SOURCE_DIR) / "tests/core/overflow/data/time_overflow.json");
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (size_t at; (at = text.find("2147483000")) != std::string::npos;) text.replace(at, 10, "88000");
    std::ofstream(data.Path() / "saves" / "22-12-26_AC.json") << text;
    sequencer->StartScene(SceneManager::MENU);
    load->RunScene();
    Settle();
    LogCapture log;
    for (UISession* row : load->Rows())
        if (row->key == "22-12-26_AC") Click(row->btn);
    EXPECT_EQ(sequencer->sceneIndex, SceneManager::END_OF_STAGE);
    EXPECT_FALSE(load->isVisible());
    EXPECT_FALSE(log.Has(Log::Level::Error, ""));
    const Session::StageResults stage = manager->session->GetCurrentStageResults();
    ASSERT_EQ(stage.teamResultsList.size(), 2u);
    EXPECT_EQ(stage.teamResultsList[0].time, 3 * 88000 - 10 - 6 - 4);
}
