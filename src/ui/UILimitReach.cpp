/*
 * Plays a label's pop, hold and fade as one tween sequence, filed under an id made from the object
 * so that a restart or the object's destruction can stop it.
 */
#include "ui/UILimitReach.h"

#include "engine/CanvasGroup.h"
#include "engine/Ease.h"
#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace Drovik {

engine::CanvasGroup* UILimitReach::canvasGroup() { return node()->GetOrAddComponent<engine::CanvasGroup>(); }

std::string UILimitReach::TweenID() const {
    return "UILimitReach" + std::to_string(node()->GetInstanceID());
}

void UILimitReach::Show() {
    engine::TweenManager& tweens = world().tweens();
    const std::string id = TweenID();
    // The old run is killed before the reset; otherwise its fade could still pull down the alpha
    // during the new pop.
    tweens.Kill(id);
    engine::CanvasGroup* group = canvasGroup();
    group->alpha = 1;
    node()->transform().SetLocalScale({0, 0, 0});
    tweens.CreateSequence()
        .Append(tweens.Scale(node(), 1.0f, POP_TIME).SetEase(engine::Ease::OutQuad))
        .AppendInterval(HOLD_TIME)
        .Append(tweens.Fade(group, 0.0f, FADE_TIME))
        .SetId(id);
}

void UILimitReach::OnDestroy() { world().tweens().Kill(TweenID()); }

}  // namespace Drovik
