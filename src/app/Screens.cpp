#include "app/Screens.h"

#include "screens/EndScene.h"
#include "screens/InitNames.h"
#include "screens/LoadScene.h"
#include "screens/MenuScene.h"
#include "screens/Scene.h"
#include "screens/SceneManager.h"
#include "screens/StageScene.h"
#include "screens/StartingListScene.h"
#include "screens/TeamsScene.h"
#include "screens/TimerScene.h"
#include "ui/Guard.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// ---- The screens -------------------------------------------------------------------------
// One line per screen, in the sequencer's index order. To plug a real screen in, replace its
// line's right-hand side with `new TheScene(host)` and include its header above.
SceneList CreateScenes(QWidget* host) {
    SceneList list;
    list.scenes = {
        new MenuScene(host),                                                              // 0 main menu
        new TeamsScene(host),                                                             // 1 teams
        new StageScene(host),                                                             // 2 stages
        new StartingListScene(host),                                                      // 3 starting list
        new TimerScene(host),                                                             // 4 game timer
        new EndScene(host),                                                               // 5 end of stage
    };
    auto* load = new LoadScene(host);                                                     // saved games
    load->timerScene = static_cast<TimerScene*>(list.scenes[4]);
    list.loadScene = load;
    return list;
}

// Runs after CreateScenes, before the sequencer starts.
void PrepareContent(const SceneList& list) {
    // Names for the built-in riders, before the team selection first builds its list.
    for (Scene* scene : list.scenes)
        if (auto* teams = qobject_cast<TeamsScene*>(scene)) InitNames(teams).Start();
}
// -------------------------------------------------------------------------------------------

namespace {

class PlaceholderScene : public Scene {
public:
    PlaceholderScene(const char* className, const char* title, QWidget* host, bool back, bool forward)
        : Scene(QString::fromLatin1(className), host) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 32, 24, 32);
        column->setSpacing(16);
        auto* heading = new QLabel(QString::fromUtf8(title), this);
        heading->setObjectName(QStringLiteral("titleText"));
        heading->setProperty("role", QStringLiteral("title"));
        heading->setAlignment(Qt::AlignCenter);
        heading->setWordWrap(true);
        column->addWidget(heading);
        auto* note = new QLabel(QStringLiteral("This screen is on its way."), this);
        note->setProperty("role", QStringLiteral("caption"));
        note->setAlignment(Qt::AlignCenter);
        column->addWidget(note);
        column->addStretch(1);

        auto* buttons = new QHBoxLayout();
        buttons->setSpacing(16);
        const bool isLoad = objectName() == QLatin1String("LoadScene");
        if (back) {
            auto* backBtn = new QPushButton(QStringLiteral("Back"), this);
            backBtn->setObjectName(QStringLiteral("backBtn"));
            buttons->addWidget(backBtn, 1);
            Guard::Connect(backBtn, &QPushButton::clicked, this, [this, isLoad] {
                // The saved-games screen lies over the menu: closing it shows the menu again.
                if (isLoad)
                    hide();
                else if (SceneManager::Instance)
                    SceneManager::Instance->PreviousScene();
            });
        }
        if (forward) {
            auto* nextBtn = new QPushButton(QStringLiteral("Next"), this);
            nextBtn->setObjectName(QStringLiteral("nextBtn"));
            Theme::SetAccent(nextBtn);
            buttons->addWidget(nextBtn, 1);
            Guard::Connect(nextBtn, &QPushButton::clicked, this, [] {
                if (SceneManager::Instance) SceneManager::Instance->NextScene();
            });
        }
        if (!back && !forward) {
            auto* menuBtn = new QPushButton(QStringLiteral("Main menu"), this);
            menuBtn->setObjectName(QStringLiteral("menuBtn"));
            buttons->addWidget(menuBtn, 1);
            Guard::Connect(menuBtn, &QPushButton::clicked, this, [] {
                if (SceneManager::Instance) SceneManager::Instance->StartScene(SceneManager::MENU);
            });
        }
        column->addLayout(buttons);
    }
};

}  // namespace

Scene* CreatePlaceholderScene(const char* className, const char* title, QWidget* host, bool back, bool forward) {
    return new PlaceholderScene(className, title, host, back, forward);
}
