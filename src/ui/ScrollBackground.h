#pragma once
#include "engine/Component.h"
#include "engine/RawImage.h"
#include "engine/Ref.h"

namespace Drovik {

/// Scrolls a raw image's texture on game time, so the sea seems to pass under the fleet. The
/// expeditions hold it still while their opponent stands in the view.
class ScrollBackground : public engine::Component {
public:
    /// The image whose texture rectangle moves; its size is kept.
    engine::Ref<engine::RawImage> image;
    /// Texture units a second.
    float x = 0;
    float y = 0;
    /// The scrolling is paused.
    bool isStop = false;

    void StopAnim(bool stop) { isStop = stop; }

protected:
    void Update() override;
};

}  // namespace Drovik
