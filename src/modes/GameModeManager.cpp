/*
 * Swaps the scene between battle and salvage by setting two groups of objects to opposite states,
 * then changes the music. EnterSalvage does not switch the mode itself: it records the level and
 * raises an event.
 */
#include "modes/GameModeManager.h"

#include "battle/effects/VFXController.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/AudioSource.h"
#include "features/research/ResearchSaveData.h"
#include "modes/GamePlayGroup.h"
#include "modes/GamePlaySalvage.h"
#include "state/GameConfig.h"
#include "state/VFXConfig.h"
#include "ui/UIGroup.h"
#include "ui/UIGroupSalvage.h"

namespace Drovik {

void GameModeManager::SetNewMode(GamePlayMode mode) {
    gameMode = mode;
    // A mode other than Main counts as salvage here.
    const bool isMain = mode == GamePlayMode::Main;
    for (engine::Node* part : {bgMain.get(), camUIMain.get(), mainCam.get()}) SetActive(part, isMain);
    SetActive(GamePlay(), isMain);
    SetActive(Pool::Get<UIGroup>(), isMain);
    SetActive(GamePlaySalvage(), !isMain);
    SetActive(UISalvage(), !isMain);
    for (engine::Node* part : {bgSalvage.get(), camUISalvage.get(), salvageCam.get()}) SetActive(part, !isMain);
    PlayModeMusic(mode);
}

void GameModeManager::PlayModeMusic(GamePlayMode mode) {
    VFXController* vfx = VFXController::Instance();
    engine::AudioSource* music = vfx ? vfx->audioBg.get() : nullptr;
    const std::shared_ptr<const GameConfig> config = Config();
    // With the player or clip settings missing, the music is left as it was, though the scene has
    // already switched.
    if (!music || !config || !config->vfxConfig) return;
    const VFXConfig& clips = *config->vfxConfig;
    music->clip = vfx->Clip(mode == GamePlayMode::Main ? clips.soundMainBg : clips.soundSalvageBg);
    music->Play();
}

void GameModeManager::EnterSalvage() {
    // Written before the event, so its listeners find the chosen level.
    Pool::Get<ResearchSaveData>()->salvageLevel = level;
    EventController::RaiseEvent(EventName::EVENTRNS_NEW_GAME);
}

}  // namespace Drovik
