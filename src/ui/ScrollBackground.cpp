#include "ui/ScrollBackground.h"

#include <cmath>

#include "engine/Time.h"

namespace Drovik {

void ScrollBackground::Update() {
    engine::RawImage* shown = image.get();
    if (isStop || !shown) return;
    const float dt = engine::Time::deltaTime();
    // The texture repeats every unit; wrapping keeps the offset small, and exact, for good.
    const auto wrap = [](float v) { return v - std::floor(v); };
    shown->uvRect.x = wrap(shown->uvRect.x + x * dt);
    shown->uvRect.y = wrap(shown->uvRect.y + y * dt);
}

}  // namespace Drovik
