#pragma once
#include <string>

namespace engine {

/// What the game may ask of the application and the device.
class Application {
public:
    std::string persistentDataPath;
    int targetFrameRate = -1;
};

}  // namespace engine
