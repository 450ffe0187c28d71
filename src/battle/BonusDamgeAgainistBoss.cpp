#include "battle/BonusDamgeAgainistBoss.h"

#include "battle/RealDamge.h"
#include "state/PlayerBattleController.h"

Drovik::BigInteger BonusDamgeAgainistBoss::EffectDamage(const RealDamge& realDamage) {
    Drovik::PlayerBattleController* player = PlayerBattle();
    if (!player) return 0;
    // The physic part as delivered, before armour and critical hits.
    return realDamage.physicDamage * (player->GetBonusDamgeAgainistBoss() - 100) / 100;
}
