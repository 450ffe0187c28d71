#pragma once

namespace engine {

/// The device screen in pixels; coordinates start at the bottom left.
class Screen {
public:
    int width = 1080;
    int height = 1920;
};

}  // namespace engine
