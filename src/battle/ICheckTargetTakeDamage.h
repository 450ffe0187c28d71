#pragma once

namespace engine {
class Node;
}

/// A veto, on a bullet's own object, on damaging an object it touched.
class ICheckTargetTakeDamage {
public:
    virtual ~ICheckTargetTakeDamage() = default;
    virtual bool CheckTarget(engine::Node* target) = 0;
};
