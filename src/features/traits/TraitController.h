#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"
#include "engine/Ref.h"
#include "features/traits/TraitSaveData.h"

namespace Drovik {

class BaseSiegeController;

/// Owns the trait record, and the siege base of the base-siege expedition.
class TraitController : public FeatureController<TraitController>, public IEventAwake, public IEventStart {
public:
    static constexpr const char* TRAIT_SAVE_DATA = "TRAIT_SAVE_DATA";

    /// The loaded record; the same object `Pool` hands out.
    std::shared_ptr<TraitSaveData> traitSaveData;

    /// Loads and publishes the record and registers it for autosave.
    void BehaviourAwake() override;
    void BehaviourStart() override {}

    /// A roll in one step: refused (false, nothing spent) when `IsCanRollTrait` fails or the
    /// table cannot draw the cards; otherwise spends the price, puts the new cards in the
    /// unlocked places and raises "GamePlay.UP_STATS", "GamePlay.UPDATE_FLEET" and
    /// "GamePlay.UPDATE_AIRCRAFT".
    bool RollTrait();

    // --- the siege base ---
    /// Identifier of the base's slide into the view.
    static constexpr const char* TWEEN_SIEGE = "TWEEN_SIEGE";
    /// The base's template (a `BaseSiegeController` at its root).
    std::string baseSiegePrefab;
    /// The base in the scene; empty between sieges.
    engine::Ref<BaseSiegeController> baseSiege;

    /// Without a base: clones it above the view and slides it in over 10 s of game time, its
    /// guns at the current siege level. With one: its guns reset at the current level and
    /// its level-up effects play, where it stands.
    void CreateBaseSiege();
    /// Makes or resets the base's guns at the current siege level.
    void UpdateBaseSiegeStat();
    /// Stops the slide, takes the guns off the wave's enemies and destroys the base.
    void DestroyBaseSiege();
};

}  // namespace Drovik
