/*
 * Steers an NPC ship towards the entity its target search finds, and hands its stats and rewards
 * to KillRewards. GetTarget sets the heading only while the fighter beside it has no targets; once
 * it has some, the pursuit target is cleared and the next OnMove asks for Idle.
 */
#include "battle/NPCCharaterController.h"

#include "battle/EntityController.h"
#include "battle/KillRewards.h"
#include "battle/NPCFighterController.h"
#include "engine/Log.h"

EntityController* NPCCharaterController::Entity() {
    if (!entity) entity = engine::Ref<EntityController>(KillRewards::OwnEntity(this));
    return entity.get();
}

NPCFighterController* NPCCharaterController::Npc() {
    if (!npc && node()) npc = engine::Ref<NPCFighterController>(node()->GetComponent<NPCFighterController>());
    return npc.get();
}

void NPCCharaterController::SetNPCCharaterInfo(const NPCCharaterInfo& info) {
    npcCharaterInfo = info;
    // The leading `::` names the class, since the inherited method of the same name hides it here.
    if (::MoveController* mover = MoveController()) mover->SetSpeed(info.speed);
}

void NPCCharaterController::GetTarget(EntityController* found) {
    NPCFighterController* fighter = Npc();
    if (!fighter) {
        engine::Log::Error("An NPC mover needs an NPCFighterController beside it: " + node()->name());
        return;
    }
    // Targets() first drops a destroyed front entry, so a dead target alone does not hold the ship
    // back.
    if (!fighter->Targets().empty()) {
        target.reset();
        return;
    }
    Request(CharacterState::Move);
    // The Move request can be refused, for example by a state that does not let go; the target is
    // then left as it was.
    if (CurrentState() != CharacterState::Move || !found || !found->node()) return;
    target = engine::Ref<engine::Node>(found->node());
    // Reach is the fighter's maximum range, not this mover's `targetRange`, which only limits the
    // search.
    const engine::Vector3 toTarget = found->transform().position() - transform().position();
    // Within reach the last heading stays until the fighter takes the target.
    if (toTarget.magnitude() <= fighter->MaxTargetRange()) return;
    SetDirection(toTarget.normalized() * 2.0f);
}

void NPCCharaterController::OnMove(engine::Vector3 /*direction*/) {
    // The Ref also becomes empty when the target's node is destroyed, so losing it stops the
    // pursuit as well.
    if (!target) Request(CharacterState::Idle);
}

void NPCCharaterController::OnInitStat() {
    static constexpr KillRewards::Divisors DIVISORS{300, 300, 100, 100, 0, 0, true};
    SetNPCCharaterInfo(KillRewards::MoveInfo(Entity(), DIVISORS));
    gold = KillRewards::WaveGold();
}

void NPCCharaterController::AddGold() { KillRewards::AddGold(this, gold, true); }
void NPCCharaterController::AddExp() { KillRewards::AddExp(); }
void NPCCharaterController::QuestUpdate() { KillRewards::QuestUpdate(this); }
