#pragma once
#include <memory>

#include "engine/TweenBuilder.h"

namespace engine {

/// A handle to a running tween or delayed call, with fluent settings:
/// `world.tweens().Move(node, to, 0.5f).SetEase(Ease::OutBack).SetId("WAVE_TWEEN")`.
/// An empty handle (from a refused start) accepts every call and does nothing.
class Tween : public TweenBuilder<Tween> {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : TweenBuilder(core) {}
};

}  // namespace engine
