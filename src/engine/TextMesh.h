#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

/// Text drawn in the world at its node's transform. The string is kept verbatim. State only.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    int fontSize = 0;          // 0: the font's default
    float characterSize = 1;
    int sortingOrder = 0;
};

}  // namespace engine
