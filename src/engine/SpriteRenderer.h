#pragma once
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {

/// A sprite drawn in the world at its node's transform. State only; the window runner draws it.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool flipX = false;
    bool flipY = false;

    /// The drawn size in world units, before the node's scale.
    Vector2 size() const { return sprite ? sprite->worldSize() : Vector2{}; }
};

}  // namespace engine
