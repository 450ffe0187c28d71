#pragma once
#include "engine/World.h"

namespace Drovik {

/// The running world's slot of type T: where the game keeps what would be process statics, so
/// every test world starts clean. Without a running world a process-wide slot answers.
template <class T>
T& WorldStatic() {
    if (engine::World* world = engine::World::Current()) return world->Local<T>();
    static T s_Fallback;
    return s_Fallback;
}

}  // namespace Drovik
