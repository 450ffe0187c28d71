#pragma once
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace Drovik {

/// A decorative island drifting down through the battle on game time; below the view it
/// leaves the battle group's list and goes.
class IslandPattern : public _BaseBehaviour {
public:
    static constexpr float SPEED = 0.5f;
    /// Below this height the island is out of view.
    static constexpr float BOTTOM = -6;

    float speed = 0;
    /// The renderers that take the current background's island pictures.
    std::vector<engine::Ref<engine::SpriteRenderer>> listSprIsland;

protected:
    void Start() override { speed = SPEED; }
    void Update() override;
};

}  // namespace Drovik
