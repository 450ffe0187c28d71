/*
 * Keeps a list of targets and turns it into attacks. GetTarget fills the list and requests the
 * Attack state, SetState starts the attack facing the first target, and Attack passes the live
 * transforms to the fighter and empties the list. Between attacks Idle removes a front target that
 * is out of range or not allowed.
 */
#include "battle/NPCFighterController.h"

#include "battle/EntityController.h"

const std::vector<engine::Ref<engine::Node>>& NPCFighterController::Targets() {
    // Only the front is tested, and at most one entry goes per call; destroyed entries further
    // back stay until they reach the front.
    if (!targets.empty() && !targets.front()) targets.erase(targets.begin());
    return targets;
}

std::vector<engine::Transform*> NPCFighterController::TargetTransforms() const {
    std::vector<engine::Transform*> out;
    out.reserve(targets.size());
    for (const auto& t : targets)
        if (engine::Node* n = t.get()) out.push_back(&n->transform());
    return out;
}

engine::Vector3 NPCFighterController::DirectionTo(size_t index) const {
    if (index >= targets.size() || !targets[index]) return engine::Vector3::zero();
    return targets[index]->transform().position() - transform().position();
}

void NPCFighterController::SetState(CharacterState /*state*/) {
    // Called for its pruning, so that index 0 below is not a target already known to be destroyed.
    Targets();
    StartAttack(DirectionTo(0));
}

void NPCFighterController::Attack() {
    if (IFighter* owner = Fighter()) owner->Attack(TargetTransforms());
    targets.clear();
}

int32_t NPCFighterController::numTarget() {
    IFighter* owner = Fighter();
    return owner ? owner->numTarget() : 1;
}

float NPCFighterController::MinTargetRange() {
    IFighter* owner = Fighter();
    return owner ? owner->minAttackRange() : 0;
}

float NPCFighterController::MaxTargetRange() {
    IFighter* owner = Fighter();
    return owner ? owner->maxAttackRange() : 0;
}

void NPCFighterController::GetTarget(const std::vector<EntityController*>& entities) {
    targets.clear();
    for (EntityController* entity : entities) {
        // A target destroyed under the search ends the collection, with no attack.
        if (!entity || entity->destroying() || !entity->node()) return;
        targets.emplace_back(entity->node());
    }
    if (!targets.empty()) Request(CharacterState::Attack);
}

void NPCFighterController::Idle() {
    const auto& list = Targets();
    // The second test is needed because the entry behind a dropped one may be destroyed too; the
    // next call then drops it.
    if (list.empty() || !list.front()) return;
    engine::Node* first = list.front().get();
    const float distance = engine::Vector3::Distance(first->transform().position(), transform().position());
    auto* entity = first->GetComponent<EntityController>();
    IFighter* owner = Fighter();
    // Both limits are inclusive: with a range of 2 to 8, a target at exactly 8 is kept.
    const bool inRange = distance >= MinTargetRange() && distance <= MaxTargetRange();
    const bool allowed = owner && entity && owner->CheckCanAttack(entity);
    if (!inRange || !allowed) targets.erase(targets.begin());
}
