#include "app/scene/BannerViewLift.h"

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "ui/BannerAdsUI.h"

namespace Drovik {

void BannerViewLift::LateUpdate() {
    BannerAdsUI* room = spacer.get();
    engine::Camera* view = camera.get();
    if (!room || !view) return;
    const engine::Screen& screen = world().screen();
    const auto* scaler = room->node()->GetComponentInParent<engine::CanvasScaler>();
    float lift = 0;
    if (scaler && room->node()->activeInHierarchy() && screen.height > 0) {
        const float pixels = room->height() * scaler->ComputeScaleFactor(screen.width, screen.height);
        lift = pixels * 2 * view->orthographicSize / static_cast<float>(screen.height);
    }
    if (lift == m_Lift) return;
    m_Lift = lift;
    engine::Vector3 place = transform().localPosition();
    place.y = -lift;
    transform().SetLocalPosition(place);
}

}  // namespace Drovik
