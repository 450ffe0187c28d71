/*
 * Builds the hint hand hidden and plays its tap as one tween sequence. `Build` must come first,
 * since `PlayAnim` moves the picture that it stores in `handImage`. When a limited number of taps
 * runs out, the hand asks the UI group to hide it.
 */
#include "ui/HandSuggestion.h"

#include "engine/Canvas.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "ui/UIGroup.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

void HandSuggestion::PlayAnim() {
    // Two sequences at once would fight over the same position, scale and alpha.
    sq.Kill();
    engine::Image* image = handImage.get();
    if (!image) return;
    auto* rect = image->node()->GetOrAddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({0, START_Y});
    engine::TweenManager& tweens = world().tweens();
    sq = tweens.CreateSequence();
    // One tap lasts 0.5 + 0.1 + 0.1 + 0.3 = 1.0 second.
    sq.Append(tweens.AnchorPosY(rect, 0, 0.5f).SetEase(engine::Ease::OutQuad))
        .Append(tweens.Scale(image->node(), 1.1f, 0.1f))
        .Append(tweens.Scale(image->node(), 1.0f, 0.1f))
        .Append(tweens.Fade(image, 0.0f, 0.3f))
        .OnComplete([hand = engine::Ref<engine::Image>(image)] {
            // The fade ends at alpha 0, so the colour is restored for the next showing.
            if (engine::Image* picture = hand.get()) picture->color = engine::Color::white();
            if (UIGroup* ui = UI()) ui->HideHandSuggest();
        })
        .SetLoops(loop)
        .SetUnscaled();
}

HandSuggestion* HandSuggestion::Build(UiKit& kit, engine::Node& parent) {
    engine::Node* node = UiKit::Box(parent, "HandSuggest", {0, 0}, UiStyle::HINT_HAND);
    node->SetActive(false);
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    engine::Node* picture = UiKit::Box(*node, "hand", {0, START_Y}, UiStyle::HINT_HAND);
    engine::Image* image = kit.Picture(*picture, UiStyle::SPRITE_HAND, UiStyle::TEXT);
    // A hand that took the press would keep it from the control it points at.
    image->raycastTarget = false;
    auto* hand = node->AddComponent<HandSuggestion>();
    hand->handImage = image;
    return hand;
}

}  // namespace Drovik
