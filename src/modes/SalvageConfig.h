#pragma once
#include "core/BaseConfig.h"

namespace Drovik {

/// The salvage mode's items, levels and tool rewards: no rows, as there is no salvage mode and
/// no reward or tool kinds for them to name.
class SalvageConfig : public BaseConfig {};

}  // namespace Drovik
