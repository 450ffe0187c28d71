#pragma once

namespace engine {
class Node;
}

/// The attacker's hook, told for every part of a hit that rolled critical.
class ICritDamage {
public:
    virtual ~ICritDamage() = default;
    virtual void critDamage(engine::Node* target) = 0;
};
