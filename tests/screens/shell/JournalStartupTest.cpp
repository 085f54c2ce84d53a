// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>

#include "CraftedJournals.h"
#include "FileText.h"
#include "SmallGame.h"
#include "TempDir.h"
#include "app/AppWindow.h"
#include "app/Recovery.h"
#include "core/DataHandler.h"
#include "core/RaceActions.h"
#include "core/SessionManager.h"
#include "screens/MenuScene.h"
#include "screens/NotificationHandler.h"
#include "screens/TimerScene.h"
#include "ui/Theme.h"

namespace fs = std::filesystem;
using CraftedJournals::Kind;

namespace {

// Every file of the saves folder, byte for byte.
std::map<std::string, std::string> Saves(const TempDir& data) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(data.Path() / "saves"))
        files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

// The files moved aside as unreadable.
std::vector<fs::path> Unreadable(const TempDir& data) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(data.Path()))
        if (entry.path().filename().string().rfind("recovery.jsonl.unreadable-", 0) == 0) files.push_back(entry.path());
    return files;
}

// The text without the zero-width spaces where a long path may wrap.
std::string Plain(const QString& text) { return QString(text).remove(QChar(0x200B)).toStdString(); }

// "would resume KEY, stage 1 of 2, turn 4" -> "Stage 1, turn 4"
std::string Where(const std::string& verdict) {
    std::smatch m;
    if (!std::regex_search(verdict, m, std::regex("stage (\\d+) of \\d+, turn (\\d+)"))) return "?";
    return "Stage " + m[1].str() + ", turn " + m[2].str();
}

// A race of two riders on one stage entered through the manager, as the set-up screens leave it.
void EnterANewRace(SessionManager& manager) {
    manager.CreateSession("03-01-27_NW");
    Session& s = *manager.session;
    AddTwoTeams(s, 1);
    auto chain = std::make_shared<StageChain>();
    chain->AddStage(Stage{"Solo", 1, 1, 60, 50, 0, 0});
    s.data.stageChain = chain;
    s.BuildDictionaries();
    s.CreateStageResults(s.GetCurrentStageId());
    manager.Enter(RaceEntry::Turn());
}

}  // namespace

// Every crafted recovery file at a real start-up: the race is offered exactly when the check
// says ok; a file that cannot be read whole is moved aside as it is and the player is told
// what can be recovered and where the file is; a special file is never opened. No saved game
// changes, the app stays usable, and the next race's journal never replaces a file set aside.
TEST(JournalStartup, EachCraftedRecoveryFileIsOfferedRefusedOrSetAsideWithItsMessage) {
    Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    bool shotPart = false, shotNothing = false;
    for (const CraftedJournals::Case& c : CraftedJournals::Cases()) {
        SCOPED_TRACE(c.rule);
        TempDir data;
        fs::create_directories(data.Path() / "saves");
        std::ofstream(data.Path() / "saves" / "01-01-27_SV.json", std::ios::binary) << SmallGameText("01-01-27_SV");
        const std::map<std::string, std::string> saves = Saves(data);
        const std::string file = Recovery::File(data.Str());
        CraftedJournals::Put(c, file);
        const std::string bytes = c.kind == Kind::Text ? ReadFile(file) : "";
        const bool regular = c.kind == Kind::Text || c.kind == Kind::Sparse;

        // A start-up that opened the FIFO would wait for ever: the alarm ends the test.
        ::alarm(60);
        const auto started = std::chrono::steady_clock::now();
        auto window = std::make_unique<AppWindow>(AppWindow::Options{data.Str(), true});
        window->resize(430, 900);
        window->show();
        QApplication::processEvents();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ::alarm(0);
        EXPECT_LT(seconds, 10.0);

        auto* overlay = window->findChild<NotificationHandler*>();
        ASSERT_NE(overlay, nullptr);
        const std::vector<fs::path> aside = Unreadable(data);
        std::string keptAt = file;
        if (!c.whole && regular) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << "moved out of the way";
            ASSERT_EQ(aside.size(), 1u);
            keptAt = aside[0].string();
            if (c.kind == Kind::Text) {
                EXPECT_EQ(ReadFile(aside[0]), bytes) << "kept as it is";
            }
        } else {
            EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << "left where it is";
            EXPECT_TRUE(aside.empty());
        }

        const bool asking = overlay->isVisible() && overlay->confirmationBox->isVisible();
        const bool telling = overlay->isVisible() && overlay->notificationBox->isVisible();
        const std::string asked = Plain(overlay->confirmationText->text());
        const std::string told = Plain(overlay->notificationsText->text());
        EXPECT_EQ(asking, c.ok) << "offered exactly when check says ok";
        if (c.ok && c.whole) {
            EXPECT_EQ(asked, "Resume the race you were playing? " + Where(c.verdict));
        } else if (c.ok) {
            EXPECT_NE(asked.find("could not be read in full"), std::string::npos) << asked;
            EXPECT_NE(asked.find("Resume it up to its last good entry? " + Where(c.verdict)), std::string::npos) << asked;
            EXPECT_NE(asked.find(keptAt), std::string::npos) << asked;
            if (std::string(c.rule) == "a damaged line in the middle") {
                QApplication::processEvents();
                ASSERT_TRUE(window->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/journal-set-aside-message.png")));
                shotPart = true;
            }
        } else if (!c.whole) {
            ASSERT_TRUE(telling) << "told what was recovered";
            EXPECT_NE(told.find(c.verdict), std::string::npos) << told;
            EXPECT_NE(told.find(keptAt), std::string::npos) << told;
            if (!shotNothing && regular) {
                QApplication::processEvents();
                ASSERT_TRUE(window->grab().save(QStringLiteral(PELORAMA_SCREENSHOT_DIR "/journal-set-aside-nothing.png")));
                shotNothing = true;
            }
        } else {
            EXPECT_FALSE(overlay->isVisible()) << "a whole file with nothing to resume says nothing";
        }

        SessionManager& manager = window->sessionManager();
        if (asking) {
            QTest::mouseClick(overlay->confirmBtn, Qt::LeftButton);
            QApplication::processEvents();
            auto* timer = window->findChild<TimerScene*>();
            ASSERT_NE(timer, nullptr);
            EXPECT_TRUE(timer->isVisible());
            ASSERT_TRUE(manager.session);
            EXPECT_EQ("Stage " + std::to_string(RaceActions::CurrentStageNumber(*manager.session)) + ", turn " +
                          std::to_string(manager.session->GetTurn() + 1),
                      Where(c.verdict));
            EXPECT_TRUE(timer->saveBtn->isEnabled()) << "resumed unsaved";
            // Saved, it loads back: a resumed race never writes a save the app refuses.
            const std::string key = manager.session->data.key;
            ASSERT_TRUE(manager.SaveSession());
            EXPECT_EQ(Plain(overlay->notificationsText->text()), SessionManager::SAVED_MESSAGE);
            QTest::mouseClick(overlay->closeBtn, Qt::LeftButton);
            EXPECT_NO_THROW(manager.LoadGame(key));
        } else if (telling) {
            QTest::mouseClick(overlay->closeBtn, Qt::LeftButton);
            QApplication::processEvents();
            auto* menu = window->findChild<MenuScene*>();
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(menu->isVisible());
            EXPECT_TRUE(menu->newGameBtn->isEnabled());
        }
        EXPECT_FALSE(overlay->isVisible());

        // The next race keeps its own journal; what was set aside stays as it was.
        EnterANewRace(manager);
        EXPECT_TRUE(RecoveryJournal(file).Pending());
        if (!c.whole && c.kind == Kind::Text) {
            EXPECT_EQ(ReadFile(keptAt), bytes) << "never written over";
        }
        const std::map<std::string, std::string> after = Saves(data);
        for (const auto& [name, text] : saves) EXPECT_EQ(after.count(name) ? after.at(name) : "", text) << name << " changed";
        window.reset();
    }
    EXPECT_TRUE(shotPart && shotNothing);
}
