#pragma once
#include <string>

#include "engine/Graphic.h"
#include "engine/TextAnchor.h"

namespace engine {

/// A UI label. `text` is kept verbatim, rich-text tags (<color=#ff0000>, <b>, <size=40>)
/// included; the window runner interprets them when `richText`.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    std::string font;
};

}  // namespace engine
