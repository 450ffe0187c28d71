/*
 * Passes both nodes unchanged to the level flow's static check and returns its answer as is.
 */
#include "battle/FightController.h"

#include "modes/GamePlayGroup.h"

bool fight_detail::IsCanAttack(const engine::Node* attacker, const engine::Node* candidate) {
    return Drovik::GamePlayGroup::isCanAttack(attacker, candidate);
}
