/*
 * Drives the look of one segment: its tint, its lit and current marks, and a scale pulse. The
 * marks touch a node only when its state changes, so they can be set every frame.
 */
#include "ui/Energy.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace Drovik {

namespace {

void Show(engine::Node* n, bool shown) {
    if (n && n->activeSelf() != shown) n->SetActive(shown);
}

}  // namespace

void Energy::SetColor(engine::Color c) {
    for (engine::Image* image : {onImg.get(), currentImgEffect.get()})
        if (image) image->color = c;
    // The fixed alpha replaces the colour's own, so the unlit picture is a faint version of the
    // lit one.
    if (engine::Image* off = offImg.get()) off->color = {c.r, c.g, c.b, OFF_ALPHA};
}

void Energy::SetOn(bool isOn) {
    if (engine::Image* on = onImg.get()) Show(on->node(), isOn);
}

void Energy::SetActiveCurrent(bool isActive) { Show(currentObj.get(), isActive); }

std::string Energy::TweenId() const { return "ENERGY" + std::to_string(node()->GetInstanceID()); }

void Energy::TapEffect() {
    engine::TweenManager& tweens = world().tweens();
    const std::string id = TweenId();
    // A pulse cut short may leave the segment enlarged; the new one still ends at scale 1.
    tweens.Kill(id);
    engine::Node* self = node();
    engine::Ref<engine::Node> ref(self);
    engine::Sequence pulse = tweens.CreateSequence();
    pulse.Append(tweens.Scale(self, PULSE_SCALE, PULSE_SECONDS))
        .Append(tweens.Scale(self, 1.0f, PULSE_SECONDS))
        .SetId(id)
        .SetTarget(ref)
        .OnComplete([ref] {
            if (engine::Node* n = ref.get()) n->transform().SetLocalScale({1, 1, 1});
        });
}

}  // namespace Drovik
