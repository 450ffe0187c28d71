#pragma once
#include <string>

#include "core/TypeName.h"
#include "core/WorldStatic.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace Drovik {

/// A component that exists once: `Instance()` answers the scene's object of type T, creating a
/// persistent "(singleton) <T>" object when there is none. Once such a component is destroyed
/// (the game is quitting) it answers nullptr, so nothing is re-created during teardown.
/// T derives from `Singleton<T>`; an override of `OnDestroy` calls this one. The instance is kept
/// per world and, the engine being single-threaded, needs no lock.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        State& state = WorldStatic<State>();
        if (state.applicationIsQuitting) return nullptr;
        if (T* kept = state._instance.get()) return kept;
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        auto found = world->FindObjectsOfType<T>();
        if (!found.empty()) {
            // More than one is a scene mistake; the first one serves all the same.
            state._instance = found.front();
            return found.front();
        }
        engine::Node* node = world->CreateNode("(singleton) " + TypeName<T>());
        T* created = node->AddComponent<T>();
        world->DontDestroyOnLoad(node);
        state._instance = created;
        return created;
    }
    static T* instance() { return Instance(); }

    void OnDestroy() override { world().Local<State>().applicationIsQuitting = true; }

private:
    struct State {
        engine::Ref<T> _instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace Drovik
