/*
 * Keeps a value between 0 and its maximum and reports it through OnUpdate, either at once or step
 * by step through UpdateValue.
 */
#include "core/ProcessController.h"

#include <utility>

#include "engine/Ref.h"

namespace Drovik::Base::Controller {

float ProcessController::Clamp(float value) const {
    if (value < 0) return 0;
    if (value > maxValue) return maxValue;
    return value;
}

void ProcessController::EditValue(float value, std::function<void()> OnCompleteProcessing) {
    // Read before the overwrite below; otherwise the animation would start at its own end value.
    const float from = currentValue;
    currentValue = Clamp(value);
    engine::Ref<ProcessController> self(this);
    UpdateValue(
        from, currentValue,
        [self](float shown) {
            // The Ref gives null once the controller is destroyed, so a late step is dropped.
            if (ProcessController* me = self.get()) me->OnUpdate(shown);
        },
        std::move(OnCompleteProcessing));
}

void ProcessController::SetValue(float value) {
    currentValue = Clamp(value);
    OnUpdate(currentValue);
}

}  // namespace Drovik::Base::Controller
