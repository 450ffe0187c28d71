#pragma once
#if defined(TIDEWAR_DEV_TOOLS)

#include <string>

#include "engine/Component.h"
#include "engine/ImmediateGui.h"

namespace Drovik {

/// The frame-rate read-out in the top-left corner (development builds only), shown and hidden
/// from the cheat panel. It follows the real frame time, whatever the time scale.
class ShowFPS : public engine::Component {
public:
    /// Share of the screen height kept free above the read-out.
    static inline float topOffset = 0;
    /// The smoothed real frame time, seconds.
    float deltaTime = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// "12.3 ms (81 fps)".
    std::string Text() const;
    /// One GUI pass over a w × h screen.
    void OnGUI(engine::ImmediateGui& gui, float w, float h) const;
    /// The text in the inner colour, ringed by `borderWidth` pixels of the border colour.
    static void DrawTextWithOutline(engine::ImmediateGui& gui, const engine::ImmediateGui::Rect& rect,
                                    const std::string& text, engine::ImmediateGui::Style style, engine::Color border,
                                    engine::Color inner, int borderWidth);

private:
    int m_GuiPass = 0;
};

}  // namespace Drovik

#endif
