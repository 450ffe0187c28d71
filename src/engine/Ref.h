#pragma once
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

/// A weak handle to a node, a component or an interface of one. It reads as gone from the
/// moment its target is destroyed (not only once it is freed), so holders never touch a
/// dying object. Cheap to copy; never keeps its target alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) { Reset(target); }  // NOLINT
    Ref(const std::shared_ptr<T>& target)  // NOLINT
        : m_target(target.get()), m_object(target ? AsObject(target.get()) : nullptr), m_owner(target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {  // NOLINT
        if (U* target = other.get()) {
            m_target = target;
            m_object = other.m_object;
            m_owner = other.m_owner;
        }
    }

    /// The target, or nullptr once it is destroying or freed.
    T* get() const {
        // The world is single-threaded: an owner that has not expired stays alive for this read,
        // so the target is answered without taking a share of it.
        if (m_owner.expired()) return nullptr;
        return (m_object && m_object->destroying()) ? nullptr : m_target;
    }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// True when both name the same object, dead or alive.
    bool operator==(const Ref& other) const {
        return !m_owner.owner_before(other.m_owner) && !other.m_owner.owner_before(m_owner) &&
               m_target == other.m_target;
    }
    bool operator==(const T* other) const { return get() == other; }

    void reset() { *this = Ref(); }

private:
    template <class>
    friend class Ref;

    static const Object* AsObject(const T* p) {
        if constexpr (std::is_base_of_v<Object, T>) return p;
        else return dynamic_cast<const Object*>(p);
    }
    void Reset(T* target) {
        if (!target) return;
        const Object* o = AsObject(target);
        if (!o) return;
        auto owner = o->weak_from_this().lock();
        if (!owner) return;
        m_target = target;
        m_object = o;
        m_owner = owner;
    }

    T* m_target = nullptr;
    const Object* m_object = nullptr;  // the target as an Object, for its destroying flag
    std::weak_ptr<const void> m_owner;
};

}  // namespace engine
