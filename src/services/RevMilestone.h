#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// A revenue milestone: fires each time the total advertisement revenue crosses the next
/// multiple of `step`, at most once per crossing however far one impression jumps.
class RevMilestone {
public:
    RevMilestone() = default;
    /// `value` starts at the step when the step is positive.
    RevMilestone(std::string eventName_, float step_);

    float step = 0;
    /// The total at which it fires next.
    float value = 0;
    std::string eventName;

    /// Places the next threshold just above a stored total.
    void InitRev(float savedRev);
    /// True (and the threshold moved past `revCheck`) when `revCheck` reached it.
    bool IsEnoughRev(float revCheck);
    /// The revenue since the milestone last fired.
    float RaiseRev(float rev, float lastRev) const;

    DROVIK_JSON_DECLARE(RevMilestone)  // members listed in services/ServicesJson.cpp

private:
    float NextAbove(float total) const;
};

}  // namespace Drovik
