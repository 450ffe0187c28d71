#pragma once
#include <string>

#include "engine/Color.h"

namespace engine {

/// A stretch of text drawn in one style, or a line break.
struct RichRun {
    std::string text;
    Color color;
    bool bold = false;
    int size = 0;  // 0: the text's own size
    bool newline = false;
};

}  // namespace engine
