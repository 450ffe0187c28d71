#pragma once

namespace Drovik {

/// The sink that sent a unique event, saved as its number.
enum class AnalyticDataParamType { Adjust = 1, Firebase = 2 };

}  // namespace Drovik
