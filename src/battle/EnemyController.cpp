/*
 * Steers an enemy and pays out its rewards. OnInitStat derives the speed and gold from
 * KillRewards, GetTarget turns the target list into a state and a heading, and AddGold later pays
 * the amount stored at the start.
 */
#include "battle/EnemyController.h"

#include "battle/EntityController.h"
#include "battle/KillRewards.h"

namespace Drovik {

EntityController* EnemyController::Entity() {
    if (!entity) entity = engine::Ref<EntityController>(KillRewards::OwnEntity(this));
    return entity.get();
}

void EnemyController::SetNPCCharaterInfo(const NPCCharaterInfo& info) {
    npcCharaterInfo = info;
    // The record is kept even when there is no mover to take the speed.
    if (::MoveController* mover = MoveController()) mover->SetSpeed(info.speed);
}

void EnemyController::GetTarget(const std::vector<EntityController*>& entities) {
    // Only the first entity with an object is followed.
    engine::Node* first = nullptr;
    // No distances are compared, so the order of the list decides who is followed.
    for (EntityController* e : entities)
        if (e && e->node()) {
            first = e->node();
            break;
        }
    if (!first) {
        Request(CharacterState::Idle);
        return;
    }
    Request(CharacterState::Move);
    // The request can be refused, in which case the old target and heading stay.
    if (CurrentState() != CharacterState::Move) return;
    target = engine::Ref<engine::Node>(first);
    // From (1, 1) to (4, 5) the difference (3, 4) has length 5, giving the heading (0.6, 0.8).
    SetDirection((first->transform().position() - transform().position()).normalized());
}

void EnemyController::OnInitStat() {
    static constexpr KillRewards::Divisors DIVISORS{200, 200, 0, 0, 1, 1, false};
    SetNPCCharaterInfo(KillRewards::MoveInfo(Entity(), DIVISORS));
    gold = KillRewards::WaveGold();
}

void EnemyController::AddGold() { KillRewards::AddGold(this, gold, false); }

void EnemyController::AddExp() { KillRewards::AddExp(); }

}  // namespace Drovik
