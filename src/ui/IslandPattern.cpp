/*
 * Sinks an island by `speed` units per second and removes it once it reaches BOTTOM.
 */
#include "ui/IslandPattern.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/World.h"
#include "modes/GamePlayGroup.h"

namespace Drovik {

void IslandPattern::Update() {
    engine::Transform& place = transform();
    engine::Vector3 at = place.position();
    at.y -= speed * engine::Time::deltaTime();
    place.SetPosition(at);
    if (at.y > BOTTOM) return;
    // Unlisted before it is destroyed, so the list keeps no dead entry.
    if (GamePlayGroup* group = GamePlay())
        std::erase_if(group->listIsland, [this](const engine::Ref<engine::Node>& island) { return island.get() == node(); });
    world().Destroy(node());
}

}  // namespace Drovik
