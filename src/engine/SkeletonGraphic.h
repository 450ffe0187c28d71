#pragma once
#include "engine/Graphic.h"
#include "engine/SkeletonPlayer.h"

namespace engine {

/// A skeleton animated inside the UI, in its node's rectangle (see `SkeletonPlayer`).
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    void Update() override { AdvanceFrame(); }
};

}  // namespace engine
