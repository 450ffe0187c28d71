/*
 * Tracks the heads left and opens a short invincible window after each loss. SetupNumHead lowers
 * the count, has the entity rebuild its stats and starts the timer whose callback ends the window.
 * OnUpdateStat derives the animation suffix from the same count, so the count must drop before the
 * stats are updated.
 */
#include "modes/HydraController.h"

#include <string>

#include "battle/EntityController.h"
#include "battle/IAnimation.h"
#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace Drovik {

EntityController* HydraController::Entity() {
    if (!m_Entity) m_Entity = GetComponent<EntityController>();
    return m_Entity.get();
}

IAnimation* HydraController::Animator() { return node()->GetComponentInChildren<IAnimation>(); }

void HydraController::Start() {
    if (EntityController* entity = Entity()) entity->InitStats();
}

// The timer's callback writes to this object, so it must not outlive it.
void HydraController::OnDestroy() { KillHeadTimer(); }

void HydraController::KillHeadTimer() {
    if (m_Tween != 0) world().tweens().Kill(m_Tween);
    m_Tween = 0;
}

void HydraController::OnInitStat() {
    numHead = TOTAL_HEAD;
    if (IAnimation* animator = Animator()) animator->SetEndAnim("_1");
}

void HydraController::OnUpdateStat() {
    // "_1" with three heads, "_2" with two, "_3" with one.
    std::string suffix = std::to_string(TOTAL_HEAD + 1 - numHead);
    suffix.insert(suffix.begin(), '_');
    if (IAnimation* animator = Animator()) animator->SetEndAnim(suffix);
}

void HydraController::SetupNumHead(int32_t num, bool& loseHead) {
    loseHead = false;
    if (num >= numHead) return;
    EntityController* entity = Entity();
    if (entity) entity->isInvincible = true;
    // One step per call: with three heads and `num` 1, this leaves two.
    numHead -= 1;
    loseHead = true;
    if (entity) entity->UpdateStats();
    // An earlier timer left running would end the new window too soon.
    KillHeadTimer();
    engine::Ref<EntityController> target(entity);
    m_Tween = world()
                  .tweens()
                  .DelayedCall(
                      HEAD_LOSS_INVINCIBLE,
                      [this, target] {
                          m_Tween = 0;
                          if (EntityController* e = target.get()) e->isInvincible = false;
                      },
                      true)
                  .SetTarget(engine::Ref<engine::Node>(node()))
                  .handle();
}

}  // namespace Drovik
