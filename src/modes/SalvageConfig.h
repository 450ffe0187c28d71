#pragma once
#include "core/BaseConfig.h"

namespace Drovik {

/// The salvage mode's items, levels and tool rewards. Its rows come with the salvage mode,
/// which also brings the reward and tool kinds they use.
class SalvageConfig : public BaseConfig {};

}  // namespace Drovik
