#pragma once
#include "engine/TouchPhase.h"
#include "engine/Vector2.h"

namespace engine {

/// One finger on the screen in this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin bottom left
    Vector2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
