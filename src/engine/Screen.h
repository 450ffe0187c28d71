#pragma once
#include "engine/Rect.h"

namespace engine {

/// The device screen in pixels; coordinates start at the bottom left. One lives in each world
/// (`World::screen()`); a runner or a test sets it, cameras and the UI read it.
class Screen {
public:
    /// `sleepTimeout` values besides a number of seconds.
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SETTING = -2;

    int width = 1080;
    int height = 1920;
    /// The part of the screen clear of notches and rounded corners, in pixels.
    Rect safeArea{0, 0, 1080, 1920};
    float dpi = 320;
    int sleepTimeout = SYSTEM_SETTING;

    /// Sets the size; a safe area that covered the whole old screen covers the new one.
    void SetResolution(int newWidth, int newHeight);

    /// The current world's screen, or a default one when no world runs.
    static Screen& Current();
};

}  // namespace engine
