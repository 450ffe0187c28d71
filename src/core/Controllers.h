#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/WorldStatic.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/TypeSlot.h"

namespace Drovik {

/// The registry from a controller's type to the one controller of that type. Controllers are
/// scene components and are held weakly: a destroyed controller reads as absent until the
/// next one of its type registers. Kept per world (one run of the game).
class Controllers {
public:
    /// Stores `controller` under T, replacing any earlier one. A null controller is logged
    /// ("add null controller") and stored all the same, so that T then reads as absent.
    template <class T>
    static void Add(T* controller) {
        static_assert(std::is_polymorphic_v<T>, "controllers are components");
        engine::Object* object = nullptr;
        if constexpr (std::is_base_of_v<engine::Object, T>) object = controller;
        else object = dynamic_cast<engine::Object*>(controller);
        Store(engine::TypeSlot::Of<T>(), object, const_cast<void*>(static_cast<const void*>(controller)));
    }
    /// The controller stored under T; nullptr when none is or when it is gone.
    template <class T>
    static T* Get() {
        const uint32_t type = engine::TypeSlot::Of<T>();
        const auto& dict = WorldStatic<State>().m_Dict;
        if (type >= dict.size() || !dict[type].object) return nullptr;
        return static_cast<T*>(dict[type].as);
    }

private:
    struct Entry {
        engine::Ref<engine::Object> object;
        void* as = nullptr;  // the controller as the type it is stored under: read back without a cast
    };
    struct State {
        std::vector<Entry> m_Dict;  // by TypeSlot
    };
    static void Store(uint32_t type, engine::Object* object, void* as);
};

}  // namespace Drovik
