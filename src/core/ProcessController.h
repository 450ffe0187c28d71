#pragma once
#include <functional>

#include "core/BehaviourController.h"

namespace Drovik::Base::Controller {

/// A bounded value (a bar that fills and empties) that animates toward each new value. The
/// stored value changes at once; only what is shown moves.
class ProcessController : public BehaviourController {
public:
    float maxValue = 0;
    /// Within 0 and `maxValue`.
    float currentValue = 0;

    /// Stores the value (clamped) at once, then shows every value from the stored one to it over
    /// `timePerforme`; a call before that ends replaces it, starting from the stored value.
    void EditValue(float value, std::function<void()> OnCompleteProcessing = {});
    /// Stores the value (clamped) and shows it at once.
    void SetValue(float value);
    /// Called with every shown value.
    virtual void OnUpdate(float value) = 0;

private:
    float Clamp(float value) const;
};

}  // namespace Drovik::Base::Controller
