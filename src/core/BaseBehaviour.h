#pragma once
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/SingleCreateCache.h"
#include "core/WorldStatic.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace Drovik {

/// A component with cached look-ups. A miss is cached like a hit: a look-up that found nothing
/// keeps answering nullptr until cleared. Cached objects are held weakly, so one destroyed
/// since reads as nullptr too.
class BaseBehaviour : public engine::Component, public SingleCreateCache {
public:
    /// The first call for T finds any active object of type T in the scene; later calls answer
    /// that result. Shared by all components of the world.
    template <class T>
    static T* SingleFind() {
        auto& find = WorldStatic<FindCache>().FindDictionary;
        const std::type_index type(typeid(T));
        auto it = find.find(type);
        if (it == find.end()) {
            T* found = nullptr;
            if (engine::World* world = engine::World::Current()) found = world->FindObjectOfType<T>();
            it = find.emplace(type, ToRef(found)).first;
        }
        return As<T>(it->second);
    }
    /// The first call for T takes the component of type T on the own node.
    template <class T>
    T* SingleGet() {
        auto it = GetDictionary.find(std::type_index(typeid(T)));
        if (it == GetDictionary.end())
            it = GetDictionary.emplace(std::type_index(typeid(T)), ToRef(GetComponent<T>())).first;
        return As<T>(it->second);
    }
    /// The first call for T takes the first component of type T on the own node or below it
    /// (inactive descendants too when `includeInactive`); the first call's flag decides.
    template <class T>
    T* SingleGetChild(bool includeInactive = false) {
        auto it = GetChildDictionary.find(std::type_index(typeid(T)));
        if (it == GetChildDictionary.end()) {
            T* found = node() ? node()->GetComponentInChildren<T>(includeInactive) : nullptr;
            it = GetChildDictionary.emplace(std::type_index(typeid(T)), ToRef(found)).first;
        }
        return As<T>(it->second);
    }

    using SingleCreateCache::SingleClear;
    /// Forgets T's named entry and T's scene-wide find.
    template <class T>
    void SingleClear() {
        SingleCreateCache::SingleClear<T>();
        WorldStatic<FindCache>().FindDictionary.erase(std::type_index(typeid(T)));
    }
    static void SingleClearFind() { WorldStatic<FindCache>().FindDictionary.clear(); }

private:
    using Cache = std::unordered_map<std::type_index, engine::Ref<engine::Object>>;
    struct FindCache {
        Cache FindDictionary;
    };
    template <class T>
    static engine::Ref<engine::Object> ToRef(T* found) {
        if constexpr (std::is_base_of_v<engine::Object, T>) return engine::Ref<engine::Object>(found);
        else return engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(found));
    }
    template <class T>
    static T* As(const engine::Ref<engine::Object>& ref) {
        engine::Object* object = ref.get();
        return object ? dynamic_cast<T*>(object) : nullptr;
    }

    Cache GetDictionary;
    Cache GetChildDictionary;
};

}  // namespace Drovik
