/*
 * Appends each impact, with its frame number, to a list held by the current world.
 */
#include "engine/Haptics.h"

#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

void Haptics::Light() { Play(Kind::Light); }
void Haptics::Heavy() { Play(Kind::Heavy); }

void Haptics::Play(Kind kind) {
    World* world = World::Current();
    if (!world) return;
    world->Local<Haptics>().m_played.push_back({kind, Time::frameCount()});
}

// Counts everything since the last Clear, not just the current frame.
int Haptics::Count(Kind kind) const {
    int n = 0;
    for (const Played& p : m_played) n += p.kind == kind ? 1 : 0;
    return n;
}

}  // namespace engine
