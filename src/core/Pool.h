#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Ref.h"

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
            const Entry* entry = Find(std::type_index(typeid(T)));
            engine::Object* object = entry ? entry->component.get() : nullptr;
            if (!entry) WarnMissing(std::type_index(typeid(T)));
            return object ? dynamic_cast<T*>(object) : static_cast<T*>(nullptr);
        } else {
            static_assert(std::is_default_constructible_v<T>, "Pool creates missing objects by default construction");
            const std::type_index type(typeid(T));
            if (const Entry* entry = Find(type)) {
                return entry->object && entry->type == type ? std::static_pointer_cast<T>(entry->object)
                                                            : std::shared_ptr<T>();
            }
            auto created = std::make_shared<T>();
            Store(type, Entry{created, type, {}});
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
        Store(type, Entry{std::const_pointer_cast<void>(std::static_pointer_cast<const void>(t)), type, {}});
    }
    template <class T>
        requires std::derived_from<T, engine::Component>
    static void Set(T* component) {
        Set(std::type_index(typeid(T)), component);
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
        engine::Ref<engine::Object> component;  // or a scene component
    };
    struct Factory {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
    };
    struct State;
    static State& GetState();
    static const Entry* Find(std::type_index type);
    static void Store(std::type_index type, Entry entry);
    static const Factory* FindFactory(std::type_index type);
    static void StoreFactory(std::type_index type, Factory factory);
    static void LogNull();
    static void WarnMissing(std::type_index type);
};

}  // namespace Drovik
