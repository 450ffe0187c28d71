#pragma once
#include "engine/Component.h"
#include "engine/SkeletonPlayer.h"

namespace engine {

/// A skeleton animated in the world at its node's transform (see `SkeletonPlayer`).
class SkeletonAnimation : public Component, public SkeletonPlayer {
public:
    int sortingOrder = 0;
    void Update() override { AdvanceFrame(); }
};

}  // namespace engine
