#pragma once

namespace engine {

/// What a tween does at the end of a loop: start again from its start value, or carry on from
/// where it ended by the same change.
enum class LoopType { Restart, Incremental };

}  // namespace engine
