#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>

#include "core/TypeName.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace Drovik {

/// An event's payload: the raising object (`sender`) and five untyped slots `p0` to `p4`.
/// A plain value, copied on every hand-over; slots not given are empty.
class EventParam {
public:
    /// One slot: empty, or a bool, a 32- or 64-bit integer, a float, an enumeration value, a
    /// 3-vector, a text, a scene node, a component, or a shared object (records, pictures).
    ///
    /// Reads are checked: a slot read as a type it does not hold answers the fallback, and the
    /// mix-up is logged unless the slot is simply empty or names an object that is gone.
    /// Widening is allowed where it is lossless: an enumeration reads as its 32-bit integer
    /// and a 32-bit integer as an enumeration; both read as a 64-bit integer.
    class Value {
    public:
        enum class Kind { Empty, Bool, Int, Long, Float, Enum, Vector3, Text, Node, Component, Object };

        Value() = default;
        Value(std::nullptr_t) {}  // NOLINT: every constructor converts, as boxing would
        Value(bool v) : m_Data(v) {}  // NOLINT
        template <std::integral T>
            requires(!std::same_as<T, bool>)
        Value(T v) {  // NOLINT
            if constexpr (sizeof(T) <= 4) m_Data = static_cast<int32_t>(v);
            else m_Data = static_cast<int64_t>(v);
        }
        template <std::floating_point T>
        Value(T v) : m_Data(static_cast<float>(v)) {}  // NOLINT
        template <class E>
            requires std::is_enum_v<E>
        Value(E v) : m_Data(EnumSlot{std::type_index(typeid(E)), static_cast<int32_t>(v)}) {}  // NOLINT
        Value(engine::Vector3 v) : m_Data(v) {}  // NOLINT
        Value(std::string v) : m_Data(std::move(v)) {}  // NOLINT
        Value(std::string_view v) : m_Data(std::string(v)) {}  // NOLINT
        Value(const char* v) : m_Data(std::string(v ? v : "")) {}  // NOLINT
        /// Nodes and components are held weakly: a destroyed one reads as empty.
        template <class T>
            requires std::derived_from<T, engine::Node>
        Value(T* node) {  // NOLINT
            if (node) m_Data = engine::Ref<engine::Node>(const_cast<std::remove_const_t<T>*>(node));
        }
        template <class T>
            requires std::derived_from<T, engine::Component>
        Value(T* component) {  // NOLINT
            if (component) m_Data = engine::Ref<engine::Component>(const_cast<std::remove_const_t<T>*>(component));
        }
        /// Any other raw pointer is a mistake (it would silently become a bool).
        template <class T>
        Value(T*) = delete;
        template <class T>
        Value(const engine::Ref<T>& ref) : Value(ref.get()) {}  // NOLINT
        /// Shared objects are held strongly and read back only as their own type.
        template <class T>
        Value(std::shared_ptr<T> object) {  // NOLINT
            if (object)
                m_Data = ObjectSlot{std::const_pointer_cast<void>(std::static_pointer_cast<const void>(object)),
                                    std::type_index(typeid(std::remove_const_t<T>))};
        }

        Kind kind() const { return static_cast<Kind>(m_Data.index()); }
        bool IsEmpty() const { return kind() == Kind::Empty; }

        /// True and `out` set when the slot holds a T (see the widening rules above).
        template <class T>
        bool TryGet(T& out) const {
            return Read(out) == ReadResult::Found;
        }
        /// The slot as a T, or `fallback`.
        template <class T>
        T Get(T fallback = T{}) const {
            T out{};
            switch (Read(out)) {
                case ReadResult::Found: return out;
                case ReadResult::Mismatch: LogMismatch(TypeName<T>()); break;
                case ReadResult::Empty: break;
            }
            return fallback;
        }

        bool GetBool(bool fallback = false) const { return Get<bool>(fallback); }
        int32_t GetInt(int32_t fallback = 0) const { return Get<int32_t>(fallback); }
        int64_t GetLong(int64_t fallback = 0) const { return Get<int64_t>(fallback); }
        float GetFloat(float fallback = 0) const { return Get<float>(fallback); }
        engine::Vector3 GetVector3(engine::Vector3 fallback = {}) const { return Get<engine::Vector3>(fallback); }
        std::string GetString(std::string fallback = {}) const { return Get<std::string>(std::move(fallback)); }
        template <class E>
        E GetEnum(E fallback = E{}) const {
            return Get<E>(fallback);
        }
        engine::Node* GetNode() const { return Get<engine::Node*>(nullptr); }
        /// The component (or interface of one) the slot names; nullptr when gone or another kind.
        template <class T>
        T* GetComponent() const {
            return Get<T*>(nullptr);
        }
        template <class T>
        std::shared_ptr<T> GetObject() const {
            return Get<std::shared_ptr<T>>(nullptr);
        }

        static const char* KindName(Kind kind);

    private:
        struct EnumSlot {
            std::type_index type;
            int32_t value;
        };
        struct ObjectSlot {
            std::shared_ptr<void> object;
            std::type_index type;
        };
        enum class ReadResult { Found, Empty, Mismatch };
        template <class>
        static constexpr bool ALWAYS_FALSE = false;
        template <class T>
        struct IsSharedPtr : std::false_type {};
        template <class T>
        struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

        template <class T>
        ReadResult Read(T& out) const;
        void LogMismatch(const std::string& wanted) const;

        // Alternatives in the order of `Kind`.
        std::variant<std::monostate, bool, int32_t, int64_t, float, EnumSlot, engine::Vector3, std::string,
                     engine::Ref<engine::Node>, engine::Ref<engine::Component>, ObjectSlot>
            m_Data;
    };

    EventParam() = default;
    explicit EventParam(Value sender_) : sender(std::move(sender_)) {}
    EventParam(Value sender_, Value p0_) : sender(std::move(sender_)), p0(std::move(p0_)) {}
    EventParam(Value sender_, Value p0_, Value p1_)
        : sender(std::move(sender_)), p0(std::move(p0_)), p1(std::move(p1_)) {}
    EventParam(Value sender_, Value p0_, Value p1_, Value p2_)
        : sender(std::move(sender_)), p0(std::move(p0_)), p1(std::move(p1_)), p2(std::move(p2_)) {}
    EventParam(Value sender_, Value p0_, Value p1_, Value p2_, Value p3_)
        : sender(std::move(sender_)), p0(std::move(p0_)), p1(std::move(p1_)), p2(std::move(p2_)), p3(std::move(p3_)) {}
    EventParam(Value sender_, Value p0_, Value p1_, Value p2_, Value p3_, Value p4_)
        : sender(std::move(sender_)),
          p0(std::move(p0_)),
          p1(std::move(p1_)),
          p2(std::move(p2_)),
          p3(std::move(p3_)),
          p4(std::move(p4_)) {}

    /// The raising object, or empty; no listener reads it.
    Value sender;
    Value p0, p1, p2, p3, p4;
};

template <class T>
EventParam::Value::ReadResult EventParam::Value::Read(T& out) const {
    if (IsEmpty()) return ReadResult::Empty;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, engine::Vector3> ||
                  std::is_same_v<T, std::string>) {
        if (auto* v = std::get_if<T>(&m_Data)) {
            out = *v;
            return ReadResult::Found;
        }
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        if (auto* v = std::get_if<T>(&m_Data)) {
            out = *v;
            return ReadResult::Found;
        }
        if (auto* v = std::get_if<int32_t>(&m_Data)) {  // widening to 64 bits
            out = *v;
            return ReadResult::Found;
        }
        if (auto* e = std::get_if<EnumSlot>(&m_Data)) {
            out = e->value;
            return ReadResult::Found;
        }
    } else if constexpr (std::is_enum_v<T>) {
        if (auto* e = std::get_if<EnumSlot>(&m_Data); e && e->type == std::type_index(typeid(T))) {
            out = static_cast<T>(e->value);
            return ReadResult::Found;
        }
        if (auto* v = std::get_if<int32_t>(&m_Data)) {
            out = static_cast<T>(*v);
            return ReadResult::Found;
        }
    } else if constexpr (std::is_pointer_v<T>) {
        using U = std::remove_pointer_t<T>;
        using Held = std::conditional_t<std::derived_from<std::remove_const_t<U>, engine::Node>, engine::Node,
                                        engine::Component>;
        if (auto* r = std::get_if<engine::Ref<Held>>(&m_Data)) {
            Held* held = r->get();
            if (!held) return ReadResult::Empty;
            if (auto* u = dynamic_cast<U*>(held)) {
                out = u;
                return ReadResult::Found;
            }
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using U = std::remove_const_t<typename T::element_type>;
        if (auto* o = std::get_if<ObjectSlot>(&m_Data); o && o->type == std::type_index(typeid(U))) {
            out = std::static_pointer_cast<U>(o->object);
            return ReadResult::Found;
        }
    } else {
        static_assert(ALWAYS_FALSE<T>, "an event slot holds no such type");
    }
    return ReadResult::Mismatch;
}

}  // namespace Drovik
