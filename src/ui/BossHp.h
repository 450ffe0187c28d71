#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Node;
class Image;
class Text;
}  // namespace engine

namespace Drovik {

class UiKit;

/// The HUD's boss bar: the hit points the boss's bar writes, a trailing bar that falls after
/// them, and the boss fight's time left.
class BossHp : public _BaseBehaviour {
public:
    /// Its widget tree under `parent`, centred at `position` (reference pixels from the parent's centre).
    static engine::Ref<BossHp> Build(UiKit& kit, engine::Node& parent, engine::Vector2 position);

    /// Fill the trailing bar loses per second of game time.
    static constexpr float DELAY_FALL = 5;
    /// How far left the bar waits before it slides in.
    static constexpr float SLIDE_FROM = 10;
    static constexpr float SLIDE_SECONDS = 0.5f;

    engine::Ref<engine::Image> imgRealHp;
    engine::Ref<engine::Image> imgDelayHp;
    engine::Ref<engine::Text> txtTime;
    /// The boss's hit points over their maximum, 0 to 1.
    float value = 1;
    /// Where the bar rests; recorded when it is made.
    engine::Vector3 hpPos;

    void Active(bool isActive);
    /// Shown, full.
    void Reset();
    void SetValue(float v) { value = v; }
    /// Waits `time` seconds of game time to the left of its place, then slides in.
    void EffectBossHp(float time);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Drovik
