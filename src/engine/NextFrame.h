#pragma once

namespace engine {

/// Suspends a routine until the next frame, after `Update`.
struct NextFrame {};

}  // namespace engine
