#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace engine {

/// A picture asset: its size in pixels and how many pixels make one world unit. The shape and
/// colour stand in for the artwork when the window runner draws it.
struct Sprite {
    enum class Shape { Rect, Circle, Triangle, Diamond };

    std::string name;
    Vector2 pixelSize{100, 100};
    float pixelsPerUnit = 100;
    Shape shape = Shape::Rect;
    Color color = Color::white();

    /// Size in world units (the sprite's bounds).
    Vector2 worldSize() const { return pixelsPerUnit > 0 ? pixelSize / pixelsPerUnit : Vector2{}; }

    /// {"size": [w, h], "pixelsPerUnit": 100, "shape": "circle", "color": "#RRGGBB"}; only
    /// "size" is required. nullptr when malformed.
    static std::shared_ptr<Sprite> FromJson(const std::string& name, const nlohmann::json& entry);
};

}  // namespace engine
