#pragma once
#include "engine/Component.h"

namespace engine {

/// Keeps its rectangle at `aspectRatio` (width / height): one side follows the other, or the
/// rectangle fits inside (or covers) its parent's.
class AspectRatioFitter : public Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

    /// Resizes the rectangle now (canvases also do it after any change of what decides it).
    void Apply();
    void OnEnable() override { Apply(); }
};

}  // namespace engine
