#pragma once
#include <cstdint>

#include "engine/World.h"

namespace Drovik {

template <class T>
[[gnu::noinline]] T& WorldStaticFallback() {
    static T s_Fallback;
    return s_Fallback;
}

// The slot this thread last read for T, with the stamp of the world it came from.
template <class T>
struct WorldStaticLast {
    uint64_t stamp = 0;  // no world has stamp 0
    T* slot = nullptr;
};
template <class T>
inline thread_local WorldStaticLast<T> t_WorldStaticLast;

template <class T>
[[gnu::noinline]] T& WorldStaticRead(engine::World& world) {
    T& slot = world.Local<T>();
    t_WorldStaticLast<T> = {world.localsStamp(), &slot};
    return slot;
}

/// The running world's slot of type T: where the game keeps what would be process statics, so
/// every test world starts clean. Without a running world a process-wide slot answers.
/// Always inlined, and the last answer kept: the registries read their slot on every look-up.
template <class T>
[[gnu::always_inline]] inline T& WorldStatic() {
    if (engine::World* world = engine::World::Current()) [[likely]] {
        const WorldStaticLast<T>& last = t_WorldStaticLast<T>;
        if (last.stamp == world->localsStamp()) [[likely]]
            return *last.slot;
        return WorldStaticRead<T>(*world);
    }
    return WorldStaticFallback<T>();
}

}  // namespace Drovik
