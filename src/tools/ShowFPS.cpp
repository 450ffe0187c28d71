/*
 * Draws a smoothed frame time over the screen. Awake subscribes to the world's GUI passes, Update
 * feeds the average, and each pass formats and draws it; OnDestroy must unsubscribe because the
 * listener captures `this`.
 */
#include "tools/ShowFPS.h"
#if defined(TIDEWAR_DEV_TOOLS)

#include <cstdio>

#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Drovik {

void ShowFPS::Awake() {
    m_GuiPass = engine::ImmediateGui::Passes(world()).AddListener([this](engine::ImmediateGui& gui) {
        // The subscription outlasts disabling, so visibility is tested on each pass.
        if (isActiveAndEnabled())
            OnGUI(gui, static_cast<float>(world().screen().width), static_cast<float>(world().screen().height));
    });
}

void ShowFPS::OnDestroy() { engine::ImmediateGui::Passes(world()).RemoveListener(m_GuiPass); }

// Moves a tenth of the way to the newest frame: from 0, frames of 0.016 s give 0.0016, then
// 0.00304.
void ShowFPS::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string ShowFPS::Text() const {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime * 1000.0, deltaTime > 0 ? 1.0 / deltaTime : 0.0);
    return text;
}

void ShowFPS::OnGUI(engine::ImmediateGui& gui, float w, float h) const {
    // Two percent of the height in whole pixels: 1080 gives 21.
    const int size = static_cast<int>(h) * 2 / 100;
    engine::ImmediateGui::Style style;
    style.fontSize = size;
    style.alignLeft = true;
    DrawTextWithOutline(gui, {0, topOffset * h, w, static_cast<float>(size)}, Text(), style, engine::Color::black(),
                        engine::Color::white(), 1);
}

void ShowFPS::DrawTextWithOutline(engine::ImmediateGui& gui, const engine::ImmediateGui::Rect& rect,
                                  const std::string& text, engine::ImmediateGui::Style style, engine::Color border,
                                  engine::Color inner, int borderWidth) {
    style.text = border;
    const float b = static_cast<float>(borderWidth);
    // Captures `style` by reference, so the ring must be finished before the colour changes. A
    // width of 1 draws eight border copies, then the inner text on top.
    auto at = [&](float x, float y) { gui.Label({x, y, rect.width, rect.height}, text, style); };
    // Round the rectangle's corners one pixel at a time: top, right, bottom, left.
    for (float x = rect.x - b; x < rect.x + b; ++x) at(x, rect.y - b);
    for (float y = rect.y - b; y < rect.y + b; ++y) at(rect.x + b, y);
    for (float x = rect.x + b; x > rect.x - b; --x) at(x, rect.y + b);
    for (float y = rect.y + b; y > rect.y - b; --y) at(rect.x - b, y);
    style.text = inner;
    gui.Label(rect, text, style);
}

}  // namespace Drovik

#endif
