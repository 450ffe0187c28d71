/*
 * Turns the end of a shot into a heal for the main ship.
 */
#include "battle/HelicopterShootController.h"

#include "battle/AccessoryEffect.h"
#include "battle/EntityController.h"
#include "modes/GamePlayGroup.h"
#include "state/PlayerBattleController.h"

void HelicopterShootController::EndShoot(engine::Node* /*bullet*/) {
    const std::optional<Drovik::BigInteger> effect = AccessoryEffect::WhileEquipped(ACCESSORY_ID);
    if (!effect) return;
    Drovik::PlayerBattleController* player = PlayerBattle();
    Drovik::GamePlayGroup* group = GamePlay();
    EntityController* ship = group ? group->ship.get() : nullptr;
    if (!player || !ship) return;
    // Multiplied before dividing to keep precision: base 200 with effect 10 heals 200 × 110 / 100
    // = 220.
    ship->Heal(player->GetBaseHP() * (*effect + 100) / 100);
}
