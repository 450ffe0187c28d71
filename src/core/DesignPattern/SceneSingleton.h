#pragma once
#include <string>

#include "core/TypeName.h"
#include "core/WorldStatic.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace Drovik::Base::DesignPattern {

/// Access to the scene's one object of type T (a component), found on first use and forgotten
/// when it is destroyed. While there is none every access logs "<T> == null" and answers nullptr.
template <class T>
class SceneSingleton {
public:
    static T* Instance() {
        engine::Ref<T>& instance = WorldStatic<State>().instance;
        if (!instance.alive()) {
            engine::World* world = engine::World::Current();
            instance = world ? world->FindObjectOfType<T>() : nullptr;
            if (!instance.alive()) {
                const std::string name = TypeName<T>();
                engine::Log::Error(name.substr(name.rfind(':') + 1) + " == null");
            }
        }
        return instance.get();
    }

protected:
    SceneSingleton() = default;
    ~SceneSingleton() = default;

private:
    struct State {
        engine::Ref<T> instance;
    };
};

}  // namespace Drovik::Base::DesignPattern
