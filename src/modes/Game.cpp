/*
 * Stamps a level's start and end from the world's local clock, or 0 without a world, and turns the
 * difference into seconds.
 */
#include "modes/Game.h"

#include <algorithm>
#include <limits>

#include "engine/Clock.h"
#include "engine/World.h"

namespace Drovik {
namespace {
int64_t LocalNow() {
    engine::World* world = engine::World::Current();
    return world ? world->clock().LocalTicks() : 0;
}
}  // namespace

void Game::SetTimeStartLevel() { timeStartLevel = LocalNow(); }

void Game::SetTimeEndLevel() { timeEndLevel = LocalNow(); }

int32_t Game::TimeFinishLevel() const {
    const int64_t seconds = (timeEndLevel - timeStartLevel) / engine::TICKS_PER_SECOND;
    // Clamped while still 64-bit: one stamp left at 0 would make the difference overflow the cast.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace Drovik
