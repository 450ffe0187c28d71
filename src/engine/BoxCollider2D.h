#pragma once
#include "engine/Collider2D.h"

namespace engine {

/// A rectangle of `size` (local units, before the node's scale) centred on `offset`.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size) {
        m_size = size;
        Changed();
    }

private:
    Vector2 m_size{1, 1};
};

}  // namespace engine
