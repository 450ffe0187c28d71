#pragma once
#include <cstdint>

namespace Drovik {

/// Which of the scene's two halves is playing.
enum class GamePlayMode : int32_t { Main = 0, Salvage = 1 };

}  // namespace Drovik
