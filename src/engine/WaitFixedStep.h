#pragma once

namespace engine {

/// Suspends a routine until the end of the next fixed step (after `FixedUpdate` and physics).
/// Fixed steps stop at time scale 0, and so does this wait.
struct WaitFixedStep {};

}  // namespace engine
