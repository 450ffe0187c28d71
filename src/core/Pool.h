#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/WorldStatic.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeSlot.h"

namespace Drovik {

/// The registry from a type to one shared object: groups and screens (scene components, held
/// weakly and answered as `T*`), save records, configuration tables and the flag record
/// (held by `std::shared_ptr` and answered as one). Entries are replaced, never removed by the
/// game. Kept per world (one run of the game).
class Pool {
public:
    /// The object stored under T (empty when the stored object is not a T).
    /// A shared type missing from the pool is created with its default constructor and stored
    /// (factories are not consulted), so it never answers empty. A component missing from the
    /// pool (or destroyed) answers nullptr: a component outside the scene would be unusable.
    template <class T>
    static auto Get() {
        if constexpr (std::derived_from<T, engine::Component>) {
            const Entry* entry = Find<T>();
            if (!entry) {
                WarnMissing(std::type_index(typeid(T)));
                return static_cast<T*>(nullptr);
            }
            engine::Object* object = entry->component.get();
            if (!object) return static_cast<T*>(nullptr);
            // Stored as T itself: no cast. A component stored under another class's name is not a T
            // unless the cast says so.
            return entry->exact ? static_cast<T*>(entry->exact) : dynamic_cast<T*>(object);
        } else {
            static_assert(std::is_default_constructible_v<T>, "Pool creates missing objects by default construction");
            const std::type_index type(typeid(T));
            if (const Entry* entry = Find<T>()) {
                return entry->object && entry->type == type ? std::static_pointer_cast<T>(entry->object)
                                                            : std::shared_ptr<T>();
            }
            auto created = std::make_shared<T>();
            Store(type, Entry{created, type, {}, nullptr});
            return created;
        }
    }

    /// Stores `t` under T, replacing any earlier object; a null one is logged
    /// ("Cannot set null object to Pool") and nothing is stored.
    template <class T>
        requires(!std::derived_from<T, engine::Component>)
    static void Set(std::shared_ptr<T> t) {
        if (!t) return LogNull();
        const std::type_index type(typeid(T));
        Store(type, Entry{std::const_pointer_cast<void>(std::static_pointer_cast<const void>(t)), type, {}, nullptr});
    }
    template <class T>
        requires std::derived_from<T, engine::Component>
    static void Set(T* component) {
        Set(std::type_index(typeid(T)), component, const_cast<void*>(static_cast<const void*>(component)));
    }
    /// Stores a component under the given type (screens register under their run-time class).
    static void Set(std::type_index type, engine::Component* component);

    /// A new object from T's factory, or a new default T without one. Reads and fills nothing.
    template <class T>
    static std::shared_ptr<T> GetCreate() {
        const std::type_index type(typeid(T));
        if (const Factory* factory = FindFactory(type); factory && factory->type == type)
            return std::static_pointer_cast<T>(factory->make());
        if constexpr (std::is_default_constructible_v<T>) return std::make_shared<T>();
        else return nullptr;
    }
    /// Registers (or replaces) the factory of T.
    template <class T>
    static void SetCreate(std::function<std::shared_ptr<T>()> factory) {
        const std::type_index type(typeid(T));
        if (!factory) return StoreFactory(type, Factory{type, {}});
        StoreFactory(type, Factory{type, [f = std::move(factory)]() -> std::shared_ptr<void> {
                                       return std::const_pointer_cast<void>(std::static_pointer_cast<const void>(f()));
                                   }});
    }

    static void ClearAll();
    static void ClearAllSingle();
    static void ClearAllCreate();

private:
    struct Entry {
        std::shared_ptr<void> object;  // a shared object, with the type it was stored as
        std::type_index type;
        engine::Ref<engine::Object> component;  // or a scene component,
        void* exact;  // and that component as the type it is stored under (nullptr: not one)
    };
    struct Factory {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
    };
    struct State {
        std::unordered_map<std::type_index, Entry> m_Dict;
        std::unordered_map<std::type_index, Factory> m_DictCreate;
        std::unordered_set<std::type_index> m_Warned;  // component types already reported missing
        // By TypeSlot: the entry found under that type (the map's entries stay put), or nullptr
        // for one looked up and missing; slots never looked up are past the end or not `known`.
        struct Slot {
            const Entry* entry = nullptr;
            bool known = false;
        };
        std::vector<Slot> m_BySlot;
    };
    static State& GetState() { return WorldStatic<State>(); }
    /// The entry under T: found by name once per world and entry, then by T's slot.
    template <class T>
    static const Entry* Find() {
        const uint32_t slot = engine::TypeSlot::Of<T>();
        const auto& bySlot = GetState().m_BySlot;
        if (slot < bySlot.size() && bySlot[slot].known) return bySlot[slot].entry;
        return Find(slot, std::type_index(typeid(T)));
    }
    static const Entry* Find(uint32_t slot, std::type_index type);
    static void Set(std::type_index type, engine::Component* component, void* exact);
    static void Store(std::type_index type, Entry entry);
    static const Factory* FindFactory(std::type_index type);
    static void StoreFactory(std::type_index type, Factory factory);
    static void LogNull();
    static void WarnMissing(std::type_index type);
};

}  // namespace Drovik
