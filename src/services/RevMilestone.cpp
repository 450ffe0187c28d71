/*
 * Tracks thresholds that lie on multiples of a step and tells the caller when a running total
 * reaches one. InitRev places the threshold from a stored total, IsEnoughRev tests a new total and
 * moves the threshold on, and RaiseRev gives the amount gained since the last firing, which the
 * caller stores.
 */
#include "services/RevMilestone.h"

#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "services/RevAdType.h"

namespace Drovik {

const char* RevAdTypeName(RevAdType type) {
    switch (type) {
        case RevAdType::BANNER: return "BANNER";
        case RevAdType::INTER: return "INTER";
        case RevAdType::REWARD: return "REWARD";
        case RevAdType::INTER_N_REWARD: return "INTER_N_REWARD";
    }
    return "BANNER";
}

RevMilestone::RevMilestone(std::string eventName_, float step_) : step(step_), eventName(std::move(eventName_)) {
    if (step > 0) value = step;
}

float RevMilestone::NextAbove(float total) const {
    // A step of 0 or below has no multiples to cross; the caller skips such milestones.
    if (!(step > 0)) return value;
    // With a step of 0.5, a total of 1.2 gives 1.5; a total of exactly 1.0 also gives 1.5, so a
    // reached threshold is never returned again.
    return step * (std::trunc(total / step) + 1);
}

void RevMilestone::InitRev(float savedRev) {
    value = NextAbove(savedRev);
    engine::Log::Warning("Init Rev:" + eventName);
    engine::Log::Warning("Init Last Rev:" + std::to_string(savedRev));
    engine::Log::Warning("Init new milestone:" + std::to_string(value));
}

bool RevMilestone::IsEnoughRev(float revCheck) {
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0) || revCheck < value) return false;
    value = NextAbove(revCheck);
    engine::Log::Info(eventName + " new milestone: " + std::to_string(value));
    return true;
}

float RevMilestone::RaiseRev(float rev, float lastRev) const {
    const float valueToSum = rev - lastRev;
    engine::Log::Info(eventName + " lastRev: " + std::to_string(lastRev));
    engine::Log::Info(eventName + " valueToSum: " + std::to_string(valueToSum));
    return valueToSum;
}

}  // namespace Drovik
