#pragma once
#include "battle/IOnBlockDamge.h"
#include "battle/SkillShotController.h"
#include "core/BigInteger.h"
#include "engine/AnimationCurve.h"

/// A shield around the main ship worth 30 % of the player's hit points: it grows over `delay`,
/// holds for the row's duration, and shrinks once its time is out or its hit points are spent.
/// Hits on the ship pass through it first; only the part beyond its hit points gets through.
class BarrierController : public SkillShotController, public IOnBlockDamge {
public:
    static constexpr const char* BARRIER_TWEEN = "BARRIER";
    static constexpr int32_t SHARE = 30;

    /// The shield's object; its scale shows the shield.
    engine::Ref<engine::Node> barrier;
    /// Seconds left before the shield closes.
    float time = 0;
    /// The shield's hit points; 0 before the first use, spent when 0 or below.
    Drovik::BigInteger hp;
    /// The pulse over one second on top of the grow and shrink.
    engine::AnimationCurve curve;
    float lerp = 0;
    /// 0 closed, 1 open.
    float cacheScale = 0;
    /// Seconds of growing and of shrinking.
    float delay = 0.5f;

    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;
    void ResetSkill() override { SkillShotController::ResetSkill(); }
    /// Replaces the active phase: the shield's time, its pulse and its closing.
    void UpdateSkill() override;
    Drovik::BigInteger OnBlockDamge(const Drovik::BigInteger& damage) override;

private:
    void TweenScale(float end, bool fillOnComplete);
    /// The shrink under way, so a held-open shield starts closing once, not every frame.
    int m_shrinking = 0;
};
