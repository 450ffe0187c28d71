#pragma once
#include "engine/Collider2D.h"

namespace engine {

/// A circle of `radius` centred on `offset`; the node's larger x-y scale scales the radius.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius) {
        m_radius = radius;
        Changed();
    }

private:
    float m_radius = 0.5f;
};

}  // namespace engine
