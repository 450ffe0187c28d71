#include "app/scene/LevelScreens.h"

#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Node.h"
#include "modes/LoseType.h"
#include "state/PlayerSecret.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/EffectGold.h"
#include "ui/UIGroup.h"

namespace Drovik {

namespace {

/// The collect and drop events as flying icons: true when `gameEvent` was one of them.
bool SpawnIcons(UIGroup& ui, std::string_view gameEvent, const EventParam& param) {
    EffectGold* spawner = nullptr;
    if (gameEvent == EventName::GOLD_COLLECT || gameEvent == EventName::GOLD_DROP ||
        gameEvent == EventName::CUSTOM_REWARD_COLLECT)
        spawner = ui.effectGold.get();
    else if (gameEvent == EventName::GEM_COLLECT || gameEvent == EventName::GEM_DROP)
        spawner = ui.effectGem.get();
    else if (gameEvent == EventName::CRYSTAL_COLLECT)
        spawner = ui.effectCrystal.get();
    else
        return false;
    if (!spawner) return true;
    if (gameEvent == EventName::GOLD_DROP || gameEvent == EventName::GEM_DROP) {
        spawner->SpawnEffect(param.p0.GetVector3(), param.p1.GetNode());
    } else if (gameEvent == EventName::CUSTOM_REWARD_COLLECT) {
        spawner->SpawnEffect(param.p0.GetInt(), param.p1.GetVector3(), param.p2.GetNode(),
                             param.p3.GetString(), param.p4.GetNode());
    } else {
        spawner->SpawnEffect(param.p0.GetInt(), param.p1.GetVector3(), param.p2.GetNode());
    }
    return true;
}

}  // namespace

void LevelScreens::OnEventRaise(std::string_view gameEvent, EventParam param) {
    UIGroup* ui = Pool::Get<UIGroup>();
    if (!ui) return;
    if (SpawnIcons(*ui, gameEvent, param)) return;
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
