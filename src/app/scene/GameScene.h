#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace Drovik {

class GameConfig;
class ConsentController;
class LevelReport;

/// Builds the battle scene: the configuration from the data folder, the object templates of
/// ships, enemies, bosses, bullets and islands, the persistent services, the event
/// controller's members in scene order, the battle group with its camera and anchors, the stat
/// contributors, and the UI root's level screens. Each group is built by its own step (see
/// `SceneSteps`); a new screen goes into the screens' step.
class GameScene {
public:
    /// Half the height, in world units, of the portrait play field the main camera shows.
    static constexpr float VIEW_HALF_HEIGHT = 8.0f;
    /// Half the field's width, which every screen shows whole (9 : 16 at the half height).
    static constexpr float VIEW_HALF_WIDTH = VIEW_HALF_HEIGHT * 9.0f / 16.0f;
    /// Slots of the merge board.
    static constexpr int MERGE_SLOTS = 15;

    /// The scene builder for `World::LoadScene`.
    static void Build(engine::World& world);
    /// The next build in `world` takes this configuration instead of reading the tables again.
    static void UseConfig(engine::World& world, std::shared_ptr<GameConfig> config);

    /// The level report of the scene last built in `world` (nullptr before a build).
    static LevelReport* Report(engine::World& world);
    /// The first consent gate of the built scene.
    static ConsentController* Consent(engine::World& world);
    /// The class names of the event controller's members in walk order, as the last build in
    /// `world` placed them.
    static const std::vector<std::string>& MemberOrder(engine::World& world);

    /// Registers every template the battle clones, with sprites from the world's catalogue.
    static void RegisterTemplates(engine::World& world, const GameConfig& config);
    /// Reads sprites, skeletons and animators into the world's catalogues.
    static void LoadCatalogues(engine::World& world);
};

}  // namespace Drovik
