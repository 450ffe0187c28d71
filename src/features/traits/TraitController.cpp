/*
 * Runs trait rolls against the saved record and manages the siege base's life in the scene.
 * RollTrait checks the record, draws from the config table, then pays, stores the cards and
 * announces the change. The siege methods share `baseSiege`: CreateBaseSiege fills it, or resets
 * the base already there, UpdateBaseSiegeStat acts through it, and DestroyBaseSiege empties it so
 * that the next creation starts afresh.
 */
#include "features/traits/TraitController.h"

#include "battle/EntityController.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/TemplateHelper.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "features/FeatureRecord.h"
#include "features/traits/TraitConfig.h"
#include "modes/BaseSiegeController.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaveController.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"

namespace Drovik {

void TraitController::BehaviourAwake() { traitSaveData = FeatureRecord::Load<TraitSaveData>(TRAIT_SAVE_DATA); }

bool TraitController::RollTrait() {
    if (!traitSaveData || !traitSaveData->IsCanRollTrait()) return false;
    const auto config = Config();
    const auto table = config && config->dataConfig ? config->dataConfig->traitConfig : nullptr;
    if (!table) {
        engine::Log::Error("TraitController: no trait table; the roll is refused");
        return false;
    }
    const int32_t count = traitSaveData->GetNumberRollTrait();
    const auto cards = table->GetListTrait(count);
    // The table may return fewer cards than asked for. Checking before any points are spent makes
    // the roll all or nothing. With two locks, three cards must arrive or the 15 points stay.
    if (static_cast<int32_t>(cards.size()) < count) return false;
    traitSaveData->AddPoint(-traitSaveData->GetPriceRollTrait());
    traitSaveData->SaveNewTrait(cards);
    // Raised after the cards are stored, so listeners that recompute from the record find the new
    // ones.
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_FLEET);
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_AIRCRAFT);
    return true;
}

namespace {
// The base descends 5 units, from 9.5 to 4.5, in 10 seconds.
constexpr float SIEGE_START_Y = 9.5f;
constexpr float SIEGE_STAND_Y = 4.5f;
constexpr float SIEGE_SLIDE = 10;
}  // namespace

void TraitController::CreateBaseSiege() {
    if (BaseSiegeController* base = baseSiege.get()) {
        UpdateBaseSiegeStat();
        base->PlayEffect();
        return;
    }
    GamePlayGroup* group = GamePlay();
    engine::Node* instance =
        baseSiegePrefab.empty() ? nullptr : TemplateHelper::Clone(baseSiegePrefab, group ? group->baseSiegeGroup.get() : nullptr);
    auto* base = instance ? instance->GetComponent<BaseSiegeController>() : nullptr;
    if (!base) {
        engine::Log::Error("TraitController: the siege base template \"" + baseSiegePrefab +
                           "\" has no BaseSiegeController");
        // The clone is already in the scene when the component turns out to be missing, so it has
        // to be removed here.
        if (instance) TemplateHelper::Destroy(instance);
        return;
    }
    // Must be set before UpdateBaseSiegeStat below, which reaches the base through this reference
    // and does nothing when it is empty.
    baseSiege = base;
    instance->transform().SetPosition({0, SIEGE_START_Y, 0});
    // Once the base stands, the sea holds still under it.
    world().tweens().MoveY(instance, SIEGE_STAND_Y, SIEGE_SLIDE).SetId(std::string(TWEEN_SIEGE)).OnComplete([] {
        if (GamePlayGroup* battle = GamePlay()) battle->StopBackgroundGrid(true);
    });
    UpdateBaseSiegeStat();
}

void TraitController::UpdateBaseSiegeStat() {
    if (BaseSiegeController* base = baseSiege.get()) base->Init();
}

void TraitController::DestroyBaseSiege() {
    // The slide goes first, since it moves the node that is destroyed below.
    world().tweens().Kill(std::string(TWEEN_SIEGE));
    BaseSiegeController* base = baseSiege.get();
    baseSiege = nullptr;
    if (!base) return;
    if (Drovik::WaveController* waves = Wave())
        for (EntityController* gun : base->Guns()) waves->RemoveEnemy(gun);
    world().Destroy(base->node());
}

}  // namespace Drovik
