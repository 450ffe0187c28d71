/*
 * Sets the animation-name prefix on activation and clears it on destruction, removing itself if
 * there is no animation or no record.
 */
#include "battle/AniamationEffect.h"

#include "battle/IAnimation.h"
#include "engine/Node.h"

void AniamationEffect::ActiveEffect() {
    IAnimation* target = node()->GetComponentInChildren<IAnimation>();
    if (!target || !info) {
        Remove();
        return;
    }
    animator = target;
    m_Animator = dynamic_cast<engine::Component*>(target);
    target->SetPreAnim(info->preAnimName);
}

void AniamationEffect::OnDestroy() {
    // The interface pointer cannot show that its object is gone, so the component reference is
    // checked before the call.
    if (animator && m_Animator.alive()) animator->SetPreAnim("");
    animator = nullptr;
}
