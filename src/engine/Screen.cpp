/*
 * Resizes the screen and hands out the current world's one, falling back to a shared static
 * instance.
 */
#include "engine/Screen.h"

#include "engine/World.h"

namespace engine {

void Screen::SetResolution(int newWidth, int newHeight) {
    // Tested before the size changes, while the old full rectangle can still be recognised.
    const bool full = safeArea == Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    width = newWidth;
    height = newHeight;
    if (full) safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

Screen& Screen::Current() {
    static Screen s_none;  // answers the defaults when no world runs
    World* w = World::Current();
    return w ? w->screen() : s_none;
}

}  // namespace engine
