/*
 * Builds a sprite description from one JSON entry. Only the size is required; other absent fields
 * keep their defaults, and a malformed one rejects the sprite. An image path that leaves the data
 * folder is the exception: it is logged and left out, and the sprite is still returned.
 */
#include "engine/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/JsonValues.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromJson(const std::string& name, const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("size")) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    // A zero size is accepted; only negative sides are refused.
    if (!ReadVector2(entry["size"], sprite->pixelSize) || sprite->pixelSize.x < 0 || sprite->pixelSize.y < 0)
        return nullptr;
    if (entry.contains("pixelsPerUnit") &&
        (!ReadFloat(entry["pixelsPerUnit"], sprite->pixelsPerUnit) || sprite->pixelsPerUnit <= 0))
        return nullptr;
    if (entry.contains("color") && !ReadColor(entry["color"], sprite->color)) return nullptr;
    if (entry.contains("shape")) {
        const auto& s = entry["shape"];
        if (!s.is_string()) return nullptr;
        // Names must match exactly, and an unknown shape rejects the sprite instead of falling
        // back to a default.
        if (s == "rect") sprite->shape = Shape::Rect;
        else if (s == "circle") sprite->shape = Shape::Circle;
        else if (s == "triangle") sprite->shape = Shape::Triangle;
        else if (s == "diamond") sprite->shape = Shape::Diamond;
        else return nullptr;
    }
    if (entry.contains("border")) {
        const auto& b = entry["border"];
        if (!b.is_array() || b.size() != 4) return nullptr;
        for (size_t i = 0; i < 4; ++i)
            if (!ReadFloat(b[i], sprite->border[i]) || sprite->border[i] < 0) return nullptr;
        // Borders 0 and 2 share the width, 1 and 3 the height. On a sprite 64 wide, 32 and 32 just
        // fit, while 40 and 30 add up to 70 and are refused.
        if (sprite->border[0] + sprite->border[2] > sprite->pixelSize.x ||
            sprite->border[1] + sprite->border[3] > sprite->pixelSize.y)
            return nullptr;
    }
    if (entry.contains("image")) {
        const auto& image = entry["image"];
        if (!image.is_string()) return nullptr;
        const std::string path = image.get<std::string>();
        if (Resources::StaysInside(path))
            sprite->image = path;
        else
            Log::Error("sprites: refused the image '" + path + "' of sprite \"" + name +
                       "\": it must stay inside the data folder; its shape is drawn instead");
    }
    return sprite;
}

}  // namespace engine
