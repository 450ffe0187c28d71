#include "app/scene/LevelScreens.h"

#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Node.h"
#include "modes/LoseType.h"
#include "state/PlayerSecret.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/UIGroup.h"

namespace Drovik {

void LevelScreens::OnEventRaise(std::string_view gameEvent, EventParam param) {
    UIGroup* ui = Pool::Get<UIGroup>();
    if (!ui) return;
    if (gameEvent == EventName::GAMEPLAY_NEW_GAME) {
        // Hidden by their objects only: hiding the lose screen by its own step would ask for
        // another new game.
        for (ScreenUI* screen : {static_cast<ScreenUI*>(ui->ScreenLevelWin()), static_cast<ScreenUI*>(ui->ScreenLevelLose())})
            if (screen && screen->IsShow()) screen->SetActive(false);
        // The level flow ahead of us has already moved the player to the level now played.
        m_level = PlayerData()->level;
        if (ScreenInGame* hud = ui->ScreenInGame()) hud->SetLevel(m_level);
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_WIN) {
        if (ScreenLevelWin* win = ui->ScreenLevelWin()) {
            win->SetLevel(m_level);
            win->Show();
        }
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_LOSE) {
        if (ScreenLevelLose* lose = ui->ScreenLevelLose()) lose->SetData(param.p0.Get<LoseType>(LoseType::None));
    }
}

}  // namespace Drovik
