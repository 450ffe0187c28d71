#pragma once

namespace engine {

/// Suspends a routine for `seconds` of scaled time, counted from the frame after the wait
/// began (the frames' `deltaTime`); at time scale 0 it never ends. `WaitSeconds(0)` resumes
/// on the next frame.
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
};

}  // namespace engine
