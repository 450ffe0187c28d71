#pragma once
#include <cstdint>

#include "core/_BaseBehaviour.h"
#include "engine/IPoolReset.h"
#include "features/reward/RewardType.h"

namespace Drovik {

/// A reward crate floating down through the battle view, a pooled clone of a crate template. A
/// press on it opens the crate popup; untouched, it goes back to its pool when its time is up.
class Crate : public _BaseBehaviour, public engine::IPoolReset {
public:
    static constexpr float LIFE_SECONDS = 30;
    /// In its life it falls this many times the height of the camera view's top edge.
    static constexpr float FALL_SHARE = 1.5f;

    /// What the crate pays (`Gem` or `Gold`), set on the template.
    RewardType rewardType = RewardType::Gem;
    /// Seconds of play left before the crate disappears.
    float time = LIFE_SECONDS;

    /// Which drop of this object is falling: the pool hands the object out again as a new crate,
    /// and each hand-out has a number of its own.
    uint32_t spawn() const { return m_spawn; }
    /// False once this drop left play (expired or taken) and until the pool hands it out again.
    bool IsFalling() const;

    void OnPoolReset() override;
    /// Only a single touch that has just begun over no interface element, with an event system
    /// present, opens the popup.
    void OnPointerDown() override;

protected:
    void Update() override;

private:
    uint32_t m_spawn = 0;
};

}  // namespace Drovik
