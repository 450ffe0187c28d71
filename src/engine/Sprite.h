#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace engine {

/// A picture asset: its size in pixels and how many pixels make one world unit. The window runner
/// draws its image when it has one that loads, else the shape in its colour.
struct Sprite {
    enum class Shape { Rect, Circle, Triangle, Diamond };

    std::string name;
    Vector2 pixelSize{100, 100};
    float pixelsPerUnit = 100;
    Shape shape = Shape::Rect;
    Color color = Color::white();
    /// A picture file relative to the data folder; empty for none.
    std::string image{};

    /// Size in world units (the sprite's bounds).
    Vector2 worldSize() const { return pixelsPerUnit > 0 ? pixelSize / pixelsPerUnit : Vector2{}; }

    /// {"size": [w, h], "pixelsPerUnit": 100, "shape": "circle", "color": "#RRGGBB",
    /// "image": "sprites/x.png"}; only "size" is required. nullptr when malformed. An image
    /// that would leave the data folder is refused (logged) and the sprite keeps its shape.
    static std::shared_ptr<Sprite> FromJson(const std::string& name, const nlohmann::json& entry);
};

}  // namespace engine
