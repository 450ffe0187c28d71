#pragma once
#include <cstdint>

namespace Drovik {

/// The three timed blessings, numbered as the battle record and the tables store them.
enum class BlessingType : int32_t {
    MilitaryFunding = 0,
    PremiumAmmo = 1,
    FastReload = 2,
};

}  // namespace Drovik
