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
        for (ScreenUI* screen : {ui->ScreenLevelWin(), ui->ScreenLevelLose()})
            if (screen) screen->node()->SetActive(false);
        // The level flow ahead of us has already moved the player to the level now played.
        m_level = PlayerData()->level;
        if (auto* hud = dynamic_cast<ScreenInGame*>(ui->ScreenInGame())) hud->SetLevel(m_level);
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_WIN) {
        if (auto* win = dynamic_cast<ScreenLevelWin*>(ui->ScreenLevelWin())) win->SetLevel(m_level);
        if (ScreenUI* win = ui->ScreenLevelWin()) win->Show();
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_LOSE) {
        if (auto* lose = dynamic_cast<ScreenLevelLose*>(ui->ScreenLevelLose()))
            lose->SetData(param.p0.Get<LoseType>(LoseType::None));
        else if (ScreenUI* screen = ui->ScreenLevelLose())
            screen->Show();
    }
}

}  // namespace Drovik
