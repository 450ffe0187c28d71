#pragma once
#include <functional>
#include <utility>

#include "engine/Color.h"
#include "engine/Quaternion.h"
#include "engine/TweenCore.h"

namespace engine {

namespace tweenmath {
// Unclamped so Back curves overshoot.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Rotations stay on the arc between the two (no overshoot).
inline Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); }

// The end of the next incremental loop: one more change of the same size.
template <class T>
T Next(const T& start, const T& end) {
    return end + (end - start);
}
inline Color Next(const Color& s, const Color& e) {
    return {e.r + (e.r - s.r), e.g + (e.g - s.g), e.b + (e.b - s.b), e.a + (e.a - s.a)};
}
inline Quaternion Next(const Quaternion& s, const Quaternion& e) { return (e * s.Inverse() * e).normalized(); }
}  // namespace tweenmath

/// A tween of any value through a getter and a setter. T needs `a + (b - a) * t` (or one of the
/// overloads above: colours, rotations).
template <class T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float seconds)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end), m_end0(end) {
        duration = seconds;
    }
    /// Changes the end once the start is read (shortest rotation, relative moves).
    void SetAdjust(std::function<void(const T& start, T& end)> adjust) { m_adjust = std::move(adjust); }

protected:
    void Begin() override {
        m_start = m_getter();
        if (m_adjust) m_adjust(m_start, m_end);
        m_start0 = m_start;
        m_end0 = m_end;
    }
    void Apply(float, float eased) override { m_setter(tweenmath::Lerp(m_start, m_end, eased)); }
    void Increment() override {
        T next = tweenmath::Next(m_start, m_end);
        m_start = m_end;
        m_end = next;
    }
    void ResetValues() override {
        m_start = m_start0;
        m_end = m_end0;
    }

    Getter m_getter;
    Setter m_setter;
    std::function<void(const T&, T&)> m_adjust;
    T m_start{}, m_end{};
    T m_start0{}, m_end0{};
};

}  // namespace engine
