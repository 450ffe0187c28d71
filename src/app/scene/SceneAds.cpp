// The scene builder's advertising UI: the banner spacer at the bottom of the canvas, with the
// battle view lifted above it.
#include "app/scene/BannerViewLift.h"
#include "app/scene/SceneSteps.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "modes/GamePlayGroup.h"
#include "ui/BannerAdsUI.h"
#include "ui/UIGroup.h"
#include "ui/kit/KitLayout.h"
#include "ui/kit/UiKit.h"

namespace Drovik {
namespace {

/// An empty strip along the bottom; its height follows the banner once the service reports it.
BannerAdsUI* BannerSpacer(engine::Node& uiNode) {
    engine::Node* node = uiNode.AddChild("BannerAdsUI");
    // Pivoted on its bottom edge, so a height grows it upward only.
    UiKit::Place(*node, {0, 0}, {1, 0}, {0, 0}, {0, 0})->SetPivot({0.5f, 0});
    return node->AddComponent<BannerAdsUI>();
}

}  // namespace

void SceneSteps::AddAdsUI(engine::Node& root) {
    auto* ui = root.GetComponentInChildren<UIGroup>(true);
    auto* battle = root.GetComponentInChildren<GamePlayGroup>(true);
    if (!ui) return;
    engine::Node& uiNode = *ui->node();
    BannerAdsUI* spacer = BannerSpacer(uiNode);
    for (KitAboveBanner* room : uiNode.GetComponentsInChildren<KitAboveBanner>(true)) room->spacer = spacer;
    engine::Camera* camera = battle ? battle->mainCamera.get() : nullptr;
    engine::Node* rig = camera ? camera->node()->parent() : nullptr;
    if (!rig) return;
    auto* lift = rig->AddComponent<BannerViewLift>();
    lift->spacer = spacer;
    lift->camera = camera;
    lift->Apply();
}

}  // namespace Drovik
