/*
 * Links accessory effects to the running game. Effects change fields in the saved record, then a
 * refresh makes the readers of those fields recompute. Two of the books also work over time from
 * Update, and the registration at the end lets the controller create effects by name.
 */
#include "features/accessories/AccessoryComponents.h"

#include <algorithm>
#include <limits>

#include "battle/EntityController.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "state/PlayerBattleController.h"
#include "battle/HPBar.h"

namespace Drovik {

// Three of the targets are reached through events, while enemies are updated by a direct call.
// Change the record before calling this, or the old values are read again.
void RaiseAccessoryRefresh(AccessoryRefresh refresh) {
    switch (refresh) {
        case AccessoryRefresh::Stats: EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS); break;
        case AccessoryRefresh::Fleet: EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_FLEET); break;
        case AccessoryRefresh::Aircraft: EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_AIRCRAFT); break;
        case AccessoryRefresh::Enemies: BaseAccessories::UpdateEnemies(); break;
    }
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647. The bounds are compared as
// BigInteger, so ToInt64 only sees values that fit.
int32_t NarrowAccessoryValue(const BigInteger& value) {
    constexpr int64_t LOW = std::numeric_limits<int32_t>::min();
    constexpr int64_t HIGH = std::numeric_limits<int32_t>::max();
    if (value < BigInteger(LOW)) return static_cast<int32_t>(LOW);
    if (value > BigInteger(HIGH)) return static_cast<int32_t>(HIGH);
    return static_cast<int32_t>(value.ToInt64());
}

void WaterBook::Update() {
    if (!isEquip) return;
    // Unscaled time keeps the interval in real seconds whatever the game's time scale.
    time += engine::Time::unscaledDeltaTime();
    if (time <= STEP_SECONDS) return;
    // The timer restarts before the ship is checked, so a heal that cannot be given is skipped,
    // not saved up.
    time = 0;
    GamePlayGroup* group = GamePlay();
    EntityController* ship = group ? group->ship.get() : nullptr;
    const HPBar* bar = ship ? ship->hpController.get() : nullptr;
    const PlayerBattleController* player = PlayerBattle();
    // A sunk ship stays sunk.
    if (!bar || bar->isDie() || !ship->node()->activeInHierarchy() || !player) return;
    // Multiplying before dividing keeps small amounts in whole numbers: 3 percent of 50 gives 1,
    // while dividing first would give 0.
    ship->Heal(player->GetBaseHP() * HEAL_PERCENT / 100);
}

void FlameBook::UnEquip() {
    // Clearing the flag stops Update from building the bonus up again. The refresh comes after the
    // field is 0, so the stats drop the bonus.
    isEquip = false;
    Record().bossDamgeIncreaseByTime = 0;
    RaiseAccessoryRefresh(AccessoryRefresh::Stats);
}

void FlameBook::Update() {
    AccessoriesSaveData& record = Record();
    // The built-up bonus ends with the battle. Testing for a nonzero value avoids a refresh on
    // frames where there is nothing to reset.
    if (Game()->isGameOver && record.bossDamgeIncreaseByTime != 0) {
        record.bossDamgeIncreaseByTime = 0;
        RaiseAccessoryRefresh(AccessoryRefresh::Stats);
    }
    // At the cap the method leaves before the timer runs, so no further refreshes are raised.
    if (!isEquip || record.bossDamgeIncreaseByTime >= MAX_PERCENT) return;
    time += engine::Time::unscaledDeltaTime();
    if (time <= STEP_SECONDS) return;
    // The bonus grows by one point per elapsed step, and it lives in the record, not in this
    // object.
    ++record.bossDamgeIncreaseByTime;
    RaiseAccessoryRefresh(AccessoryRefresh::Stats);
    time = 0;
}

namespace {

template <class T>
void Register(engine::Templates& templates, const char* name) {
    // The component goes on the template's root node, the one on which the controller's Clone
    // looks for BaseAccessories.
    templates.Register(name, [](engine::Node& root) { root.AddComponent<T>(); });
}

}  // namespace

// Each name is the key that an accessory row's prefab must match exactly. A row whose prefab is
// not registered gets no effect object, and Clone logs a warning.
void RegisterAccessoryTemplates(engine::Templates& templates) {
    Register<Sapphire>(templates, "Sapphire");
    Register<Topaz>(templates, "Topaz");
    Register<Emerald>(templates, "Emerald");
    Register<Ruby>(templates, "Ruby");
    Register<ChainNecklace>(templates, "ChainNecklace");
    Register<PearlNecklace>(templates, "PearlNecklace");
    Register<CrossNecklace>(templates, "CrossNecklace");
    Register<FeatherNecklace>(templates, "FeatherNecklace");
    Register<SmartPhone>(templates, "SmartPhone");
    Register<Console>(templates, "Console");
    Register<Radio>(templates, "Radio");
    Register<CameraAccessory>(templates, "CameraAccessory");
    Register<Aviator>(templates, "Aviator");
    Register<CatEye>(templates, "CatEye");
    Register<ClubMaster>(templates, "ClubMaster");
    Register<Geometric>(templates, "Geometric");
    Register<WaterBook>(templates, "WaterBook");
    Register<AirBook>(templates, "AirBook");
    Register<FlameBook>(templates, "FlameBook");
    Register<EarthBook>(templates, "EarthBook");
    Register<NavyCap>(templates, "NavyCap");
    Register<BucketHat>(templates, "BucketHat");
    Register<CaptainHat>(templates, "CaptainHat");
    Register<SailorHat>(templates, "SailorHat");
    Register<HelicopterModel>(templates, "HelicopterModel");
    Register<FighterJetModel>(templates, "FighterJetModel");
    Register<StealthBomberModel>(templates, "StealthBomberModel");
    Register<UavModel>(templates, "UavModel");
}

}  // namespace Drovik
