#pragma once
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/SingleCreateCache.h"
#include "core/WorldStatic.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/TypeSlot.h"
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
        const uint32_t type = engine::TypeSlot::Of<T>();
        auto it = find.find(type);
        if (it == find.end()) {
            T* found = nullptr;
            if (engine::World* world = engine::World::Current()) found = world->FindObjectOfType<T>();
            it = find.emplace(type, Hit::Of(found)).first;
        }
        return it->second.template As<T>();
    }
    /// The first call for T takes the component of type T on the own node.
    template <class T>
    T* SingleGet() {
        const uint32_t type = engine::TypeSlot::Of<T>();
        const Hit* hit = Lookup(GetDictionary, type);
        if (!hit) hit = &GetDictionary.emplace_back(type, Hit::Of(GetComponent<T>())).second;
        return hit->As<T>();
    }
    /// The first call for T takes the first component of type T on the own node or below it
    /// (inactive descendants too when `includeInactive`); the first call's flag decides.
    template <class T>
    T* SingleGetChild(bool includeInactive = false) {
        const uint32_t type = engine::TypeSlot::Of<T>();
        const Hit* hit = Lookup(GetChildDictionary, type);
        if (!hit) {
            T* found = node() ? node()->GetComponentInChildren<T>(includeInactive) : nullptr;
            hit = &GetChildDictionary.emplace_back(type, Hit::Of(found)).second;
        }
        return hit->As<T>();
    }

    using SingleCreateCache::SingleClear;
    /// Forgets T's named entry and T's scene-wide find.
    template <class T>
    void SingleClear() {
        SingleCreateCache::SingleClear<T>();
        WorldStatic<FindCache>().FindDictionary.erase(engine::TypeSlot::Of<T>());
    }
    static void SingleClearFind() { WorldStatic<FindCache>().FindDictionary.clear(); }

private:
    /// A cached answer, held weakly, with the object as the type it was found as (no cast back).
    struct Hit {
        engine::Ref<engine::Object> object;
        void* as = nullptr;
        template <class T>
        static Hit Of(T* found) {
            void* as = const_cast<void*>(static_cast<const void*>(found));
            if constexpr (std::is_base_of_v<engine::Object, T>) return {engine::Ref<engine::Object>(found), as};
            else return {engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(found)), as};
        }
        template <class T>
        T* As() const {
            return object ? static_cast<T*>(as) : nullptr;
        }
    };
    // Per component only a few types are asked for: a short list beats a hash map.
    using Cache = std::vector<std::pair<uint32_t, Hit>>;
    static const Hit* Lookup(const Cache& cache, uint32_t type) {
        for (const auto& [t, hit] : cache)
            if (t == type) return &hit;
        return nullptr;
    }
    struct FindCache {
        std::unordered_map<uint32_t, Hit> FindDictionary;  // by TypeSlot
    };

    Cache GetDictionary;
    Cache GetChildDictionary;
};

}  // namespace Drovik
