#include "app/Screens.h"

#include "screens/EndScene.h"
#include "screens/InitNames.h"
#include "screens/LoadScene.h"
#include "screens/MenuScene.h"
#include "screens/StageScene.h"
#include "screens/StartingListScene.h"
#include "screens/TeamsScene.h"
#include "screens/TimerScene.h"

// One line per screen, in the sequencer's index order.
SceneList CreateScenes(QWidget* host, const ScreenContext& context) {
    SceneList list;
    list.scenes = {
        new MenuScene(context, host),          // 0 main menu
        new TeamsScene(context, host),         // 1 teams
        new StageScene(context, host),         // 2 stages
        new StartingListScene(context, host),  // 3 starting list
        new TimerScene(context, host),         // 4 game timer
        new EndScene(context, host),           // 5 end of stage
    };
    auto* load = new LoadScene(context, host);  // saved games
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
