#pragma once
#include <string>

#include "engine/Graphic.h"
#include "engine/Rect.h"

namespace engine {

/// A texture in a UI rectangle; `uvRect` is the part of the texture shown (moving it scrolls).
class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
