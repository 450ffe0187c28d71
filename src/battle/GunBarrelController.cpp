/*
 * Drives a turret through two timers, turns its barrel toward the target, and hands reward and
 * quest calls to KillRewards. Update first waits out delay, then runs down delayShoot while the
 * barrel aims, and enables the multi-target finder once delayShoot is used up. OnInitStat sets the
 * gold that AddGold later pays.
 */
#include "battle/GunBarrelController.h"

#include "battle/AutoTargetsController.h"
#include "battle/EntityController.h"
#include "battle/KillRewards.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"

EntityController* GunBarrelController::Entity() {
    // The owner is looked up again on each call until one is found, then kept.
    if (!entity) entity = engine::Ref<EntityController>(KillRewards::OwnEntity(this));
    return entity.get();
}

void GunBarrelController::GetTarget(EntityController* found) {
    target = engine::Ref<engine::Node>(found ? found->node() : nullptr);
}

void GunBarrelController::Update() {
    const float dt = engine::Time::deltaTime();
    if (auto* finder = node()->GetComponent<AutoTargetsController>()) finder->SetEnabled(delayShoot <= 0);
    // delayShoot falls only after delay has run out: with 6 and 4 the finder is enabled after
    // about 10 seconds. Both timers run whether or not there is a barrel or a target.
    if (delay <= 0) delayShoot -= dt;
    if (delay > 0) {
        delay -= dt;
        return;
    }
    engine::Node* barrel = barrelTrans.get();
    engine::Node* aim = target.get();
    if (!barrel || !aim) return;
    const engine::Vector3 up = aim->transform().position() - barrel->transform().position();
    // With the barrel exactly on the target there is no direction to face, so the rotation stays.
    if (up == engine::Vector3::zero()) return;
    const engine::Quaternion facing = engine::Quaternion::LookRotation(engine::Vector3::forward(), up);
    // The blend factor is the frame time, so a frame of 0.02 s covers 2% of the remaining angle:
    // the barrel turns fast at first and eases in as it nears the target.
    barrel->transform().SetRotation(engine::Quaternion::Slerp(barrel->transform().rotation(), facing, dt));
}

void GunBarrelController::OnInitStat() {
    static constexpr KillRewards::Divisors DIVISORS{0, 0, 0, 0, 0, 0, false};
    SetNPCCharaterInfo(KillRewards::MoveInfo(Entity(), DIVISORS));
    gold = KillRewards::WaveGold();
}

void GunBarrelController::AddGold() { KillRewards::AddGold(this, gold, true); }
void GunBarrelController::AddExp() { KillRewards::AddExp(); }
void GunBarrelController::QuestUpdate() { KillRewards::QuestUpdate(this); }
