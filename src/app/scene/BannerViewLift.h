#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

namespace Drovik {

class BannerAdsUI;

/// Sits on the battle camera's rig and moves it down by the banner spacer's height, so the
/// battle's bottom edge (the merge board's last row) shows just above the banner instead of
/// under it. The camera itself stays free for its shakes.
class BannerViewLift : public _BaseBehaviour {
public:
    engine::Ref<BannerAdsUI> spacer;
    engine::Ref<engine::Camera> camera;

    /// World units the view is lowered by now.
    float lift() const { return m_Lift; }

protected:
    void LateUpdate() override;

private:
    float m_Lift = 0;
};

}  // namespace Drovik
