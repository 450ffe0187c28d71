#pragma once
#include <memory>

namespace Drovik {

class GameConfig;
class ProvisionConfig;

/// The configuration a scene is built from: the game's tables and the provision table, which
/// loads on its own.
struct SceneTables {
    std::shared_ptr<GameConfig> config;
    std::shared_ptr<ProvisionConfig> provision;
};

}  // namespace Drovik
