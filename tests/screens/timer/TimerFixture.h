// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "TellThrough.h"
#include "TempDir.h"
#include "core/DataHandler.h"
#include "core/SessionManager.h"
#include "screens/BonusFolded.h"
#include "screens/FinishFolded.h"
#include "screens/NotificationHandler.h"
#include "screens/Scene.h"
#include "screens/SceneManager.h"
#include "screens/ScreenContext.h"
#include "screens/TimerScene.h"
#include "ui/FrameLoop.h"
#include "ui/ShareDialog.h"
#include "ui/Theme.h"
#include "widgets/UIRider.h"
#include "TestFrames.h"

// A phone-sized window holding the timer screen at index 4 of a screen list whose other
// screens are plain stand-ins, the overlay above them, the session manager with the overlay as
// its notifier, and a game of four teams of four riders on two stages, started on stage 1.
class TimerFixture : public ::testing::Test {
protected:
    static constexpr const char* KEY = "22-12-26_T7";
    static constexpr int WIDTH = 430;
    static constexpr int HEIGHT = 900;

    // Stage 1: 2 summits and 1 sprint; stage 2: no summit, 2 sprints.
    static Stage FirstStage() { return Stage{"Lisandra – Monte Arvio", 103, 3, 215, 164, 2, 1}; }
    static Stage SecondStage() { return Stage{"Rocca Lunara – Belvento", 106, 6, 205, 158, 0, 2}; }

    void SetUp() override {
        Theme::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        DataHandler::SetDataFolder(data.Str());

        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("sceneRoot"));
        window->setAttribute(Qt::WA_StyledBackground, true);
        window->resize(WIDTH, HEIGHT);
        manager = std::make_unique<SessionManager>();
        overlay = new NotificationHandler(window.get());
        manager->SetNotifier([overlay = overlay](const std::string& message) { overlay->DisplayNotification(message); });

        tell = std::make_unique<TellThrough>(*overlay);
        sequencer = std::make_unique<SceneManager>();
        context = ScreenContext{manager.get(), sequencer.get(), overlay, nullptr, &TestFrames::Loop(), &shareDialog};
        context.liveShare = MakeLiveShare();
        const char* names[] = {"MenuScene", "TeamsScene", "StageScene", "StartingListScene", "", "EndScene"};
        for (int i = 0; i < 6; ++i) {
            Scene* scene = i == 4   ? (timer = new TimerScene(context, window.get()))
                           : i == 5 ? MakeEndScene(window.get())
                                    : new Scene(QString::fromLatin1(names[i]), context, window.get());
            scene->setGeometry(0, 0, WIDTH, HEIGHT);
            scenes.push_back(scene);
        }
        sequencer->sessionManager = manager.get();
        sequencer->notificationHandler = overlay;
        sequencer->scenes = scenes;
        sequencer->runAtLaunch = false;
        ASSERT_TRUE(sequencer->Launch());
        for (Scene* scene : scenes) scene->hide();
        window->show();

        NewGameOnTheTimer();
    }

    void TearDown() override {
        DataHandler::SetFaultHook(nullptr);
        tell.reset();
        sequencer.reset();
        window.reset();
        // It listens to the manager: it goes after the screens that show it, before the manager.
        DropLiveShare();
        manager.reset();
    }

    // Sharing the race live: none (no such control) unless a test needs it.
    virtual LiveShare* MakeLiveShare() { return nullptr; }
    virtual void DropLiveShare() {}

    // The end-of-stage screen: a stand-in unless a test needs the real one.
    virtual Scene* MakeEndScene(QWidget* host) { return new Scene(QStringLiteral("EndScene"), context, host); }

    void NewGame() {
        const struct {
            const char* id;
            const char* name;
            float r, g, b;
            int first;
        } teams[] = {{"1", "Ember Ridge", 0.86f, 0.18f, 0.18f, 1},
                     {"2", "Blue Heron Velo", 0.18f, 0.45f, 0.92f, 11},
                     {"4", "Saffron Wheels", 0.98f, 0.56f, 0.12f, 31},
                     {"6", "Verdant Valley", 0.22f, 0.72f, 0.32f, 51}};
        std::vector<Team> field;
        for (const auto& t : teams) {
            SharedList<Rider> riders;
            for (int i = 0; i < 4; ++i) riders.push_back(Rider{t.id, "Rider " + std::to_string(t.first + i), t.first + i});
            field.emplace_back(t.name, SharedList<float>{t.r, t.g, t.b, 1.0f}, riders, t.id);
        }
        NewGame(KEY, field);
    }

    // The game of the four teams, new, on the timer screen; with `noSaves`, no file is left of
    // what an earlier case played.
    void NewGameOnTheTimer(bool noSaves = false) {
        if (noSaves) {
            std::filesystem::remove_all(data.Path() / "saves");
            std::filesystem::create_directories(data.Path() / "saves");
        }
        NewGame();
        sequencer->StartScene(SceneManager::GAME_TIMER);
        Settle();
    }

    // A game of these teams, every rider in the field, on the two stages.
    void NewGame(const char* key, const std::vector<Team>& teams) {
        manager->CreateSession(key);
        Session& s = *manager->session;
        for (const Team& team : teams) {
            s.data.teams.push_back(team);
            for (const Rider& rider : team.riders) s.data.riders.push_back(rider);
        }
        s.data.stageChain = std::make_shared<StageChain>();
        s.data.stageChain->AddStage(FirstStage());
        s.data.stageChain->AddStage(SecondStage());
        s.BuildDictionaries();
    }

    Session& session() const { return *manager->session; }
    Session::StageResults Stage1() const { return session().stageIdToStageResultsDic.at(FirstStage().stageId); }

    // Lets the layouts, deferred deletions and the next two frames run (the timer reads its
    // closed panels a frame after it shows).
    static void Settle() {
        QApplication::processEvents();
        for (int i = 0; i < 2; ++i) TestFrames::Run();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    template <typename T = QPushButton>
    static T* Find(QWidget* parent, const char* name) {
        T* found = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Clicks a button the user can see and use; a hidden or inactive one fails the test.
    static void Click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    void Click(QWidget* parent, const char* name) { Click(Find<QAbstractButton>(parent, name)); }

    // What a reader of a rich-text label sees.
    static std::string Plain(const QLabel* label) {
        QTextDocument doc;
        doc.setHtml(label->text());
        return doc.toPlainText().toStdString();
    }

    // The live rider buttons of a panel's grid, in grid order.
    static std::vector<UIRider*> Riders(QWidget* contentRiders) {
        std::vector<UIRider*> riders;
        for (UIRider* r : contentRiders->findChildren<UIRider*>(Qt::FindDirectChildrenOnly))
            if (RiderPicking::Offered(r)) riders.push_back(r);
        return riders;
    }
    // The numbers of the riders a grid leaves to tap, in grid order: a rider placed already
    // keeps its cell, shown as placed, and takes no tap.
    static std::vector<int> ToPlace(QWidget* contentRiders) {
        std::vector<int> numbers;
        for (UIRider* r : Riders(contentRiders))
            if (r->isEnabled()) numbers.push_back(r->rider.number);
        return numbers;
    }
    // The numbers shown as placed, with their marks, in grid order.
    static std::vector<std::pair<int, std::string>> Placed(QWidget* contentRiders) {
        std::vector<std::pair<int, std::string>> placed;
        for (UIRider* r : Riders(contentRiders))
            if (!r->PlacedMark().isEmpty()) {
                EXPECT_FALSE(r->isEnabled()) << "placed rider " << r->rider.number << " takes a tap";
                placed.emplace_back(r->rider.number, r->PlacedMark().toStdString());
            }
        return placed;
    }
    static UIRider* RiderButton(QWidget* contentRiders, int number) {
        for (UIRider* r : Riders(contentRiders))
            if (r->rider.number == number) return r;
        return nullptr;
    }
    void TapRiders(QWidget* contentRiders, const std::vector<int>& numbers) {
        for (int n : numbers) {
            UIRider* button = RiderButton(contentRiders, n);
            ASSERT_NE(button, nullptr) << "rider " << n;
            // As a player: scrolled to first.
            RiderPicking::BringIntoView(button);
            ASSERT_TRUE(button->isVisible()) << "rider " << n;
            QTest::mouseClick(button, Qt::LeftButton);
        }
        Settle();
    }

    // Saves the game from the timer, leaves for the menu and resumes the game on the timer.
    void SaveAndResume() {
        Click(timer->saveBtn);
        overlay->Hide();
        sequencer->StartScene(SceneManager::MENU);

        manager->ResumeGame(KEY);
        timer->LoadScene();
        sequencer->StartSceneWithoutRun(SceneManager::GAME_TIMER);
        Settle();
    }

    // The games of these tests leave the stage's bonuses empty: a group that ends the stage is
    // asked about first, and the player ends it.
    void EndTheStageWhenAsked() {
        if (overlay->confirmationBox->isVisible() &&
            overlay->confirmationText->text().endsWith(QStringLiteral("End the stage anyway?")))
            Click(overlay->confirmBtn);
    }

    bool SaveFileExists(const std::string& key) const {
        return std::filesystem::exists(data.Path() / "saves" / (key + ".json"));
    }

    void Screenshot(const char* name) {
        Settle();
        const QString path = QStringLiteral(PELORAMA_SCREENSHOT_DIR "/") + QString::fromLatin1(name);
        ASSERT_TRUE(window->grab().save(path)) << path.toStdString();
    }

    TempDir data;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<SessionManager> manager;
    NotificationHandler* overlay = nullptr;
    std::vector<Scene*> scenes;
    TimerScene* timer = nullptr;
    std::unique_ptr<SceneManager> sequencer;
    std::unique_ptr<TellThrough> tell;
    FakeShareDialog shareDialog;
    // What the screens are given: the fixture's session manager, sequencer, overlay and share
    // dialog, and the app's frame loop.
    ScreenContext context;
};
