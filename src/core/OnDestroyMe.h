#pragma once
#include "engine/Component.h"

namespace Drovik {

/// Lets an animation event remove its object for good (no recycling).
class OnDestroyMe : public engine::Component {
public:
    void DestroyMe();
};

}  // namespace Drovik
