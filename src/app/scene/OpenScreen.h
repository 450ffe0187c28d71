#pragma once
// The development switch `--open-screen TYPE`: any screen or popup of the UI root shown over
// the battle once the scene has started, for a reviewer or a window test to look at.
#ifdef TIDEWAR_DEV_TOOLS
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace Drovik::OpenScreen {

/// The names it takes: the class of every line of the UI root's list, and the accessor where
/// it is named apart (`PopupUpgradeFleet`).
const std::vector<std::string>& Names();
bool Known(const std::string& name);
/// Shows that screen on the scene's first frame, after every start step.
void AfterStart(engine::World& world, const std::string& name);

}  // namespace Drovik::OpenScreen
#endif
