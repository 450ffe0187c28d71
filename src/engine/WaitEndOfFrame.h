#pragma once

namespace engine {

/// Suspends a routine until the end of the frame (after `LateUpdate` and drawing, before
/// destructions); awaited at the end of a frame, it waits for the next one's end.
struct WaitEndOfFrame {};

}  // namespace engine
