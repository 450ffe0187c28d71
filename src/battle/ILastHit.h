#pragma once

namespace engine {
class Node;
}

/// The attacker's hook, told when its hit is about to finish the target off.
class ILastHit {
public:
    virtual ~ILastHit() = default;
    virtual void LastHit(engine::Node* target) = 0;
};
