#pragma once

namespace engine {

/// Where a finger is in its contact with the screen, as seen in one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace engine
