#pragma once

namespace engine {

/// How an Euler rotation tween reaches its end: `Fast` takes the shorter way round on each axis,
/// `FastBeyond360` turns by exactly the difference of the angles (a full spin for 0 to 360).
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace engine
