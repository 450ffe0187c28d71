#pragma once
#include <functional>

namespace engine {

class World;

/// Steps a world on its manual clock as fast as the machine allows.
class HeadlessRunner {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    /// Steps until `gameSeconds` of scaled time have passed, the world quits, or `stop` answers
    /// true. A world held at time scale 0 still ends: real time is capped at 20 × the game time
    /// plus a minute. Returns the frames stepped.
    static long Run(World& world, double gameSeconds, const std::function<bool()>& stop = {});
};

}  // namespace engine
