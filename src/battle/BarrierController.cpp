/*
 * Runs a shield that grows, pulses, absorbs damage and closes. UseSkill sets the time and starts
 * the growth tween, whose completion fills `hp`. UpdateSkill draws the scale and starts the shrink
 * when `time` is out, while OnBlockDamge spends `hp` and ends the time early.
 */
#include "battle/BarrierController.h"

#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"

void BarrierController::UseSkill(const std::vector<EntityController*>& /*list*/, int32_t /*index*/) {
    // Growing takes `delay` seconds of this, so a duration of 5 with a delay of 0.5 gives 5.5 and
    // leaves 5 seconds fully open.
    time = duration() + delay;
    TweenScale(1, true);
}

void BarrierController::UpdateSkill() {
    const float dt = engine::Time::deltaTime();
    engine::Node* shield = barrier.get();
    if (time > 0) {
        time -= dt;
    } else if (shield && shield->transform().localScale().x >= 1 && !world().tweens().IsTweening(m_shrinking)) {
        // The tween check matters because the pulse can keep the scale at 1 or more during the
        // shrink: 0.9 × (0.2 + 1) = 1.08.
        TweenScale(0, false);
    }
    lerp += dt;
    if (lerp > 1) lerp = 0;
    if (!shield) return;
    // The pulse multiplies the open amount, so a closed shield stays at scale 0 whatever the curve
    // gives.
    const float scale = cacheScale * (curve.Evaluate(lerp) + 1);
    shield->transform().SetLocalScale({scale, scale, scale});
}

Drovik::BigInteger BarrierController::OnBlockDamge(const Drovik::BigInteger& damage) {
    if (hp < 0) return damage;
    hp -= damage;
    if (hp > 0) return 0;
    time = 0;
    // The overshoot gets through: 30 hit points against 50 damage leave -20, so 20 is returned. An
    // exact match returns 0. Zero time lets the next UpdateSkill start closing.
    return -hp;
}

void BarrierController::TweenScale(float end, bool fillOnComplete) {
    // The tween's callbacks hold a reference they check, since the component may be gone before
    // the tween ends.
    engine::Ref<BarrierController> self(this);
    engine::Tween tween = world().tweens().To<float>(
        [self] { return self ? self->cacheScale : 0.0f; },
        [self](float value) {
            if (BarrierController* me = self.get()) me->cacheScale = value;
        },
        end, delay);
    tween.SetId(BARRIER_TWEEN).SetTarget(engine::Ref<engine::Node>(node()));
    if (fillOnComplete) {
        tween.OnComplete([self] {
            BarrierController* me = self.get();
            Drovik::PlayerBattleController* player = PlayerBattle();
            if (!me || !player || !player->playerInfo) return;
            // Filled only when the growth completes; until then hits meet whatever `hp` was left
            // before. With 1000 player hit points the shield gets 300.
            me->hp = player->playerInfo->entityInfo->HP * SHARE / 100;
        });
    } else {
        m_shrinking = tween.handle();
    }
}
