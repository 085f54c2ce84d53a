// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Screens.h"

#include <stdexcept>
#include <string>

#include "screens/EndScene.h"
#include "screens/InitNames.h"
#include "screens/LoadScene.h"
#include "screens/MenuScene.h"
#include "screens/StageScene.h"
#include "screens/StartingListScene.h"
#include "screens/TeamsScene.h"
#include "screens/TimerScene.h"

Scene* CreateScene(int index, QWidget* host, const ScreenContext& context) {
    // One line per screen, in the sequencer's index order.
    switch (index) {
        case 0: return new MenuScene(context, host);
        case 1: {
            auto* teams = new TeamsScene(context, host);
            // Names for the built-in riders, before the team selection first builds its list.
            InitNames(teams).Start();
            return teams;
        }
        case 2: return new StageScene(context, host);
        case 3: return new StartingListScene(context, host);
        case 4: return new TimerScene(context, host);
        case 5: return new EndScene(context, host);
        default: throw std::out_of_range("No screen at index " + std::to_string(index));
    }
}

LoadScene* CreateLoadScene(QWidget* host, const ScreenContext& context) { return new LoadScene(context, host); }
