/*
 * Draws the boss bar from one number, `value`, which Update carries over to the fills. The front
 * fill jumps to it, while the trailing fill falls at a fixed rate until it has caught up.
 * EffectBossHp slides the bar to the position recorded in Awake. Build leaves the bar inactive, so
 * Active or Reset has to show it.
 */
#include "ui/BossHp.h"

#include <tuple>

#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/GamePlayGroup.h"
#include "ui/X2UI.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

// The slide is measured from this record and not from the current position, so a call in mid-slide
// does not shift the resting place.
void BossHp::Awake() { hpPos = transform().position(); }

void BossHp::Active(bool isActive) { node()->SetActive(isActive); }

void BossHp::Reset() {
    Active(true);
    // Both fills are set here because Update only ever lowers the trailing one.
    for (engine::Image* fill : {imgRealHp.get(), imgDelayHp.get()})
        if (fill) fill->SetFillAmount(1);
    value = 1;
}

void BossHp::EffectBossHp(float time) {
    engine::Node* self = node();
    // The bar jumps aside at once; only the move back waits for the delay.
    transform().SetPosition(hpPos - engine::Vector3{SLIDE_FROM, 0, 0});
    const engine::Vector3 rest = hpPos;
    engine::Ref<engine::Node> ref(self);
    world().tweens().Move(self, rest, SLIDE_SECONDS).SetDelay(time).SetEase(engine::Ease::InOutQuad).OnComplete([ref, rest] {
        if (engine::Node* n = ref.get()) n->transform().SetPosition(rest);
    });
}

void BossHp::Update() {
    if (engine::Text* timer = txtTime.get()) {
        const GamePlayGroup* group = GamePlay();
        std::string text = X2UI::TimerText(group ? group->bossTime : 0.0f);
        if (timer->text != text) timer->text = std::move(text);
    }
    if (engine::Image* real = imgRealHp.get(); real && real->fillAmount() != value) real->SetFillAmount(value);
    // At 60 frames a second a step is 5/60, about 0.083: from 1 down to a value of 0.4 takes eight
    // steps and ends near 0.33. The trail can thus stop up to one step below the value.
    if (engine::Image* delay = imgDelayHp.get(); delay && delay->fillAmount() > value)
        delay->SetFillAmount(delay->fillAmount() - DELAY_FALL * engine::Time::deltaTime());
}

engine::Ref<BossHp> BossHp::Build(UiKit& kit, engine::Node& parent, engine::Vector2 position) {
    engine::Node* root = UiKit::Box(parent, "BossHp", position, UiStyle::BAR);
    auto* boss = root->AddComponent<BossHp>();
    kit.Picture(*root, UiStyle::SPRITE_BAR_FRAME, UiStyle::BAR_FRAME)->raycastTarget = false;
    // `slot` points at the component's field, so one loop body builds both fills and stores each
    // in its place. The trail is added first, which makes the real bar the later sibling.
    for (auto [name, color, slot] : {std::tuple{"imgDelayHp", UiStyle::BOSS_HP_TRAIL, &boss->imgDelayHp},
                                     std::tuple{"imgRealHp", UiStyle::BOSS_HP, &boss->imgRealHp}}) {
        engine::Image* fill = kit.Picture(*UiKit::Fill(*root, name), {}, color);
        fill->type = engine::Image::Type::Filled;
        fill->fillMethod = engine::Image::FillMethod::Horizontal;
        fill->raycastTarget = false;
        *slot = fill;
    }
    boss->txtTime = kit.Label(*root, "txtTime", {0, UiStyle::BAR.y + UiStyle::PADDING},
                              {UiStyle::BAR.x, UiStyle::FONT_BODY + UiStyle::PADDING}, X2UI::TimerText(0),
                              UiStyle::FONT_BODY);
    root->SetActive(false);
    return boss;
}

}  // namespace Drovik
