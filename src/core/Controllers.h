#pragma once
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/Object.h"
#include "engine/Ref.h"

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
        Store(std::type_index(typeid(T)), object);
    }
    /// The controller stored under T; nullptr when none is, when it is gone, or when the stored
    /// object is not a T.
    template <class T>
    static T* Get() {
        engine::Object* object = Find(std::type_index(typeid(T)));
        return object ? dynamic_cast<T*>(object) : nullptr;
    }

private:
    static void Store(std::type_index type, engine::Object* object);
    static engine::Object* Find(std::type_index type);
};

}  // namespace Drovik
