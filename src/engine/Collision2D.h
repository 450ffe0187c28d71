#pragma once
#include "engine/Vector2.h"

namespace engine {

class Collider2D;
class Node;

/// What `OnCollisionEnter2D` receives, seen from the receiving node. The pointers are valid
/// during the call; hold a `Ref` to keep referring to them.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other node's collider
    Collider2D* otherCollider = nullptr;  // the receiving node's own collider
    Node* node = nullptr;                 // the other node
    Vector2 contactPoint;                 // world space
};

}  // namespace engine
