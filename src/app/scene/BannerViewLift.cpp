#include "app/scene/BannerViewLift.h"

#include <algorithm>

#include "app/scene/GameScene.h"
#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "ui/BannerAdsUI.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

void BannerViewLift::Apply() {
    engine::Camera* view = camera.get();
    const engine::Screen& screen = world().screen();
    if (!view || screen.height <= 0 || screen.width <= 0) return;
    // The field's whole width shows: a screen narrower than the portrait reference sees it
    // through a taller view.
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float size = std::max(GameScene::VIEW_HALF_HEIGHT, GameScene::VIEW_HALF_WIDTH / aspect);
    BannerAdsUI* room = spacer.get();
    const auto* scaler = room ? room->node()->GetComponentInParent<engine::CanvasScaler>() : nullptr;
    const float scale = scaler ? scaler->ComputeScaleFactor(screen.width, screen.height)
                               : static_cast<float>(screen.width) / UiStyle::REFERENCE.x;
    // The banner's room whether it shows or not, and the actions' above it; the room only
    // grows, so a banner that shrinks or hides moves nothing.
    m_Banner = std::max({m_Banner, UiStyle::HUD_BANNER_ROOM, room ? room->height() : 0.0f});
    const float banner = m_Banner;
    const float pixels = (banner + UiStyle::HUD_ACTIONS_ROOM) * scale;
    const float lift = pixels * 2 * size / static_cast<float>(screen.height);
    if (lift == m_Lift && size == m_Size) return;
    m_Lift = lift;
    m_Size = size;
    view->orthographicSize = size;
    engine::Vector3 place = transform().localPosition();
    place.y = -lift;
    transform().SetLocalPosition(place);
}

}  // namespace Drovik
