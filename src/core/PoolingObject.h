#pragma once
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/DesignPattern/Singleton.h"
#include "core/TypeName.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/TypeSlot.h"
#include "engine/World.h"

namespace Drovik {

/// A small pool of components per class (short class name), for callers that keep their own
/// objects rather than templates. Reached as `PoolingObject::Instance()`.
class PoolingObject : public Base::DesignPattern::Singleton<PoolingObject> {
public:
    /// A pooled component of `obj`'s class, its object activated; nullptr when that class's
    /// list is empty or did not exist yet (the first call creates it).
    template <class Obj>
    Obj* createPooling(Obj* obj) {
        auto [it, created] = dic_PoolingObject.try_emplace(KeyOf(obj));
        if (created) return nullptr;
        auto& list = it->second;
        while (!list.empty()) {
            const Parked parked = list.front();
            list.erase(list.begin());
            engine::Component* c = parked.component.get();
            if (!c) continue;  // destroyed while it waited
            c->node()->SetActive(true);
            // Parked as an Obj: handed back without a cast. Another class of the same short name
            // is an Obj only if the cast says so.
            return parked.type == engine::TypeSlot::Of<Obj>() ? static_cast<Obj*>(parked.as) : dynamic_cast<Obj*>(c);
        }
        return nullptr;
    }
    /// Deactivates `obj`'s object and keeps it in its class's list; destroys the object when no
    /// list exists for that class.
    template <class Obj>
    void DestroyPooling(Obj* obj) {
        if (!obj) return;
        auto it = dic_PoolingObject.find(KeyOf(obj));
        if (it == dic_PoolingObject.end()) {
            obj->world().Destroy(obj->node());
            return;
        }
        obj->node()->SetActive(false);
        it->second.push_back({engine::Ref<engine::Component>(obj), engine::TypeSlot::Of<Obj>(), obj});
    }

    /// A parked component, with the class it was parked as and itself as that class.
    struct Parked {
        engine::Ref<engine::Component> component;
        uint32_t type;
        void* as;
    };
    std::unordered_map<std::string, std::vector<Parked>> dic_PoolingObject;

private:
    template <class Obj>
    static std::string KeyOf(Obj* obj) {
        const std::string name = obj ? TypeName(std::type_index(typeid(*obj))) : TypeName<Obj>();
        return name.substr(name.rfind(':') + 1);
    }
};

}  // namespace Drovik
