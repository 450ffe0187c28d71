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
    Ref(const std::shared_ptr<T>& target) : m_ptr(target) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    /// The target, or nullptr once it is destroying or freed.
    T* get() const {
        auto s = m_ptr.lock();
        if (!s) return nullptr;
        const Object* o = AsObject(s.get());
        return (o && o->destroying()) ? nullptr : s.get();
    }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// True when both name the same object, dead or alive.
    bool operator==(const Ref& other) const {
        return !m_ptr.owner_before(other.m_ptr) && !other.m_ptr.owner_before(m_ptr) && raw() == other.raw();
    }
    bool operator==(const T* other) const { return get() == other; }

    void reset() { m_ptr.reset(); }

private:
    static const Object* AsObject(const T* p) {
        if constexpr (std::is_base_of_v<Object, T>) return p;
        else return dynamic_cast<const Object*>(p);
    }
    void Reset(T* target) {
        if (!target) return;
        const Object* o = AsObject(target);
        if (!o) return;
        auto owner = const_cast<Object*>(o)->weak_from_this().lock();
        if (owner) m_ptr = std::shared_ptr<T>(owner, target);
    }
    T* raw() const { auto s = m_ptr.lock(); return s.get(); }

    std::weak_ptr<T> m_ptr;
};

}  // namespace engine
