#pragma once
#include <cstddef>
#include <iterator>

#include "engine/Bounds.h"
#include "engine/Node.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
}

namespace Drovik {

/// Small operations over scene objects and cameras that the spawners, movers and effects share.
class Extension {
public:
    /// The points on the arc from start to end around a centre, evaluated one at a time as the
    /// caller advances; it can be walked once.
    class SlerpPoints {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = engine::Vector3;
            using difference_type = std::ptrdiff_t;
            using pointer = const engine::Vector3*;
            using reference = const engine::Vector3&;

            iterator() = default;
            explicit iterator(SlerpPoints* owner) : m_owner(owner) {}
            reference operator*() const { return m_owner->m_current; }
            iterator& operator++() {
                if (!m_owner->Advance()) m_owner = nullptr;
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(const iterator& other) const { return m_owner == other.m_owner; }

        private:
            SlerpPoints* m_owner = nullptr;
        };

        SlerpPoints(engine::Vector3 start, engine::Vector3 end, engine::Vector3 center, int count);
        /// Evaluates the first point; call once.
        iterator begin();
        iterator end() { return {}; }

    private:
        bool Advance();
        engine::Vector3 m_center, m_a, m_b, m_current;
        float m_step = 0;
        float m_t = 0;
        bool m_empty = false;
    };

    /// The object's component T, added when it has none; nullptr for no object.
    template <class T>
    static T* GetOrAddComponent(engine::Node* node) {
        return node ? node->GetOrAddComponent<T>() : nullptr;
    }
    /// The world-space box an orthographic camera sees: centred at its (x, y) with z = 0, of size
    /// (2 × size × aspect, 2 × size, 0). Any other camera is logged ("The camera {name} is not
    /// Orthographic!") and gives an empty box at the origin.
    static engine::Bounds OrthographicBounds(const engine::Camera* camera);
    /// count + 1 points from start to end, the direction turning about `center` and the
    /// distance changing linearly. A negative count gives none (logged).
    static SlerpPoints EvaluateSlerpPoints(engine::Vector3 start, engine::Vector3 end, engine::Vector3 center,
                                           int count);
    /// The spherical interpolation of two vectors at t (clamped to 0..1): the direction turns
    /// from a to b, the length goes linearly from |a| to |b|.
    static engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t);
};

}  // namespace Drovik
