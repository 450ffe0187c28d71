/*
 * Scales the bar's width to the eased value and fires `die` at 0.
 */
#include "battle/HPController.h"

#include "engine/Transform.h"

void HPController::SetHP(float HP) {
    maxValue = HP;
    SetValue(HP);
}

void HPController::OnUpdate(float value) {
    const float ratio = maxValue == 0 ? 0.0f : value / maxValue;
    const engine::Vector3 scale = transform().localScale();
    transform().SetLocalScale({ratio, scale.y, 1});
    if (value == 0 && die) {
        // Cleared before the call, so a `die` assigned inside the callback is kept.
        auto callback = std::move(die);
        die = nullptr;
        callback();
    }
}
