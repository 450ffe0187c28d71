#pragma once
#include <string>

namespace engine {

/// A look put on a picture instead of its plain one; the game uses a grey one for disabled
/// controls. Shared and compared by identity (`std::shared_ptr<const Material>`).
struct Material {
    std::string name;
    /// Draws the picture in shades of grey.
    bool grey = false;
};

}  // namespace engine
