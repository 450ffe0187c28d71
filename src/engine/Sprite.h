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
    /// Nine-slice borders in the sprite's pixels: left, bottom, right, top. A sliced image keeps
    /// these edges at their size and stretches only the middle. All zero: no slicing.
    float border[4] = {0, 0, 0, 0};

    bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }

    /// Size in world units (the sprite's bounds).
    Vector2 worldSize() const { return pixelsPerUnit > 0 ? pixelSize / pixelsPerUnit : Vector2{}; }

    /// {"size": [w, h], "pixelsPerUnit": 100, "shape": "circle", "color": "#RRGGBB",
    /// "image": "sprites/x.png", "border": [l, b, r, t]}; only "size" is required. nullptr when
    /// malformed, or when the borders are negative or wider than the sprite. An image
    /// that would leave the data folder is refused (logged) and the sprite keeps its shape.
    static std::shared_ptr<Sprite> FromJson(const std::string& name, const nlohmann::json& entry);
};

}  // namespace engine
