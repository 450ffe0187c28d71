/*
 * Deals damage on trigger contact instead of in a flight step; a collider without the enemy tag
 * causes neither damage nor shaking.
 */
#include "battle/BulletCollideController.h"

#include "core/Tags.h"
#include "engine/Collider2D.h"
#include "engine/Node.h"
#include "modes/GamePlayGroup.h"

void BulletCollideController::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::Node* touched = other ? other->node() : nullptr;
    if (!touched || !touched->CompareTag(Drovik::Tags::Enemy)) return;
    DealDamage(touched, {}, 1);
    if (Drovik::GamePlayGroup* group = GamePlay()) group->CameraShake();
}
