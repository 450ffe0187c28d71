#pragma once

namespace engine {

/// How a tween's progress maps to its value: Linear, and In, Out, InOut of each curve.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

/// The eased value of progress `t` (clamped to 0..1). Every curve answers 0 at 0 and 1 at 1;
/// Back overshoots in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
