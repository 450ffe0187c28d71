#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace Drovik {

/// One segment of the energy bar: lit or unlit in the element's colour, and marked while it is
/// the segment the fill has reached.
class Energy : public engine::Component {
public:
    static constexpr float OFF_ALPHA = 0.2f;
    static constexpr float PULSE_SCALE = 1.2f;
    static constexpr float PULSE_SECONDS = 0.1f;

    engine::Ref<engine::Image> onImg;
    engine::Ref<engine::Image> offImg;
    engine::Ref<engine::Image> currentImgEffect;
    engine::Ref<engine::Node> currentObj;

    void SetColor(engine::Color c);
    void SetOn(bool isOn);
    void SetActiveCurrent(bool isActive);
    /// A short pulse of the segment, in game time; a new one replaces the running one.
    void TapEffect();
    /// The pulse's tween id: "ENERGY" and the segment's instance id.
    std::string TweenId() const;
};

}  // namespace Drovik
