#pragma once
#include "engine/Vector2.h"

namespace engine {

class Collider2D;
class Node;

/// One hit of a 2-D ray cast; empty (false) when nothing was hit. The pointers are valid until
/// the end of the frame; hold a `Ref` to keep referring to them.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Node* node = nullptr;
    Vector2 point;     // where the ray enters the shape; the origin when it starts inside
    Vector2 normal;    // the shape's surface normal there; against the ray when it starts inside
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
