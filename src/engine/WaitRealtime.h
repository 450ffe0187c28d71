#pragma once

namespace engine {

/// Suspends a routine for `seconds` of real time (`realtimeSinceStartup`, never capped); it
/// ends whatever the time scale, 0 included. Checked once per frame, after `Update`.
struct WaitRealtime {
    explicit WaitRealtime(double s) : seconds(s) {}
    double seconds;
};

}  // namespace engine
