#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

namespace Drovik {

class BannerAdsUI;

/// Sits on the battle camera's rig and frames the battle: the whole width of the field on any
/// phone (a taller screen sees more sea above), and the view lowered by the room the banner
/// and the HUD's actions take, so the merge board's last row shows just above them. The room is
/// kept while the banner hides, so the view never jumps in play. The camera itself stays free
/// for its shakes.
class BannerViewLift : public _BaseBehaviour {
public:
    engine::Ref<BannerAdsUI> spacer;
    engine::Ref<engine::Camera> camera;

    /// World units the view is lowered by now.
    float lift() const { return m_Lift; }
    /// Frames the view for the screen and the banner now; the scene calls it once built, so the
    /// battle's start finds the camera where it stays.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }

private:
    float m_Lift = -1;
    float m_Size = -1;
    float m_Banner = 0;
};

}  // namespace Drovik
