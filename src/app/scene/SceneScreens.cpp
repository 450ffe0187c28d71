// The scene builder's UI: the canvas, the battle HUD and the level screens. A new screen is
// one more function here and one more line in `AddScreens`.
#include <string>

#include "app/scene/SceneSteps.h"
#include "core/Pool.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ui/ScreenInGame.h"
#include "ui/kit/UiStyle.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/UIGroup.h"
#include "ui/ScreenShopTest.h"
#include "ui/ScreenPanelTower.h"
#include "ui/ScreenPanelAccessories.h"
#include "ui/ScreenPanelShipInfo.h"
#include "ui/ScreenPanelAircraft.h"
#include "ui/ScreenPanelShopSpecial.h"
#include "ui/ScreenPanelWarship.h"
#include "ui/ScreenPanelExpeditions.h"
#include "ui/ScreenPanelMastery.h"
#include "ui/ScreenPanelTrait.h"
#include "ui/popups/PopupProvision.h"
#include "ui/popups/PopupAccessories.h"
#include "ui/popups/PopupGearInfo.h"
#include "ui/popups/PopupLevelSelect.h"
#include "ui/popups/PopupLevelUpTut.h"
#include "ui/popups/PopupReinforcement.h"
#include "ui/popups/PopupCaptainPack.h"
#include "ui/popups/PopupSummon.h"
#include "ui/popups/PopupWarningBoss.h"
#include "ui/popups/PopupSummonInfo.h"
#include "ui/popups/PopupUpgradeFleetSize.h"
#include "ui/popups/PopupSetting.h"
#include "ui/popups/PopupIdleReward.h"
#include "ui/popups/PopupCrate.h"
#include "ui/popups/PopupEquipAircraft.h"
#include "ui/popups/PopupEquipGear.h"
#include "ui/popups/PopupEnhanceAll.h"
#include "ui/popups/PopupFuseAll.h"
#include "ui/popups/PopupVipInfo.h"
#include "ui/popups/PopupRewardShip.h"
#include "ui/popups/PopupResearch.h"
#include "ui/popups/PopupResearchComplete.h"
#include "ui/popups/PopupDailySpin.h"
#include "ui/popups/PopupDailyQuest.h"
#include "ui/popups/PopupVillainPack.h"
#include "ui/popups/PopupSynergyEffect.h"
#include "ui/popups/PopupClaimBuildShip.h"
#include "ui/popups/PopupTutorialTapDamge.h"
#include "ui/popups/PopupNewAccessories.h"
#include "ui/popups/PopupCollection.h"
#include "ui/popups/PopupExpeditionLevel.h"
#include "ui/popups/PopupFirstPurchase.h"
#include "ui/popups/PopupSuggestPack1.h"
#include "ui/popups/PopupAmmunition.h"
#include "ui/Popups.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenShop.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"
#include "ui/kit/KitShell.h"
#include "ui/kit/UiKit.h"
#include "ui/popups/PopupExpedition.h"
#include "ui/popups/PopupReward.h"
#include "ui/popups/PopupSuggestNoads.h"
#include "ui/popups/PopupSummonAmmunition.h"

namespace Drovik {
namespace {

// The UI's reference screen, in its units.
constexpr float UI_WIDTH = 1080;
constexpr float UI_HEIGHT = 1920;

/// The tab panels and the shop, hidden; their content comes with their features.
void Panels(UiKit& kit, engine::Node& uiNode, UIGroup& ui) {
    ScreenShopTest::Build(kit, uiNode);
    ScreenPanelTower::Build(kit, uiNode);
    ScreenPanelAccessories::Build(kit, uiNode);
    ScreenPanelShipInfo::Build(kit, uiNode);
    ScreenPanelAircraft::Build(kit, uiNode);
    ScreenPanelShopSpecial::Build(kit, uiNode);
    ScreenPanelWarship::Build(kit, uiNode);
    ScreenPanelExpeditions::Build(kit, uiNode);
    ScreenPanelMastery::Build(kit, uiNode);
    ScreenPanelTrait::Build(kit, uiNode);
    ScreenShop* shop = ShellScreen<ScreenShop>(kit, uiNode, "ScreenShop", "Shop").get();
    shop->screenPanelSummon = ScreenPanelSummon::Build(kit, *shop->node());
    shop->listScreenPanel.emplace_back(shop->screenPanelSummon.get());
    ui.listPanel.emplace_back(shop->node());
    PopupExpedition::Build(kit, uiNode);
}

/// Every popup, hidden.
void PopupShells(UiKit& kit, engine::Node& popups) {
    PopupProvision::Build(kit, popups);
    PopupAccessories::Build(kit, popups);
    PopupGearInfo::Build(kit, popups);
    PopupLevelSelect::Build(kit, popups);
    PopupLevelUpTut::Build(kit, popups);
    PopupReinforcement::Build(kit, popups);
    PopupCaptainPack::Build(kit, popups);
    PopupSummon::Build(kit, popups);
    PopupWarningBoss::Build(kit, popups);
    PopupSummonInfo::Build(kit, popups);
    PopupUpgradeFleetSize::Build(kit, popups);
    PopupSetting::Build(kit, popups);
    PopupIdleReward::Build(kit, popups);
    PopupCrate::Build(kit, popups);
    PopupEquipAircraft::Build(kit, popups);
    PopupEquipGear::Build(kit, popups);
    PopupEnhanceAll::Build(kit, popups);
    PopupFuseAll::Build(kit, popups);
    PopupVipInfo::Build(kit, popups);
    PopupRewardShip::Build(kit, popups);
    PopupResearch::Build(kit, popups);
    PopupResearchComplete::Build(kit, popups);
    PopupDailySpin::Build(kit, popups);
    PopupDailyQuest::Build(kit, popups);
    PopupVillainPack::Build(kit, popups);
    PopupSynergyEffect::Build(kit, popups);
    PopupClaimBuildShip::Build(kit, popups);
    PopupTutorialTapDamge::Build(kit, popups);
    PopupNewAccessories::Build(kit, popups);
    PopupCollection::Build(kit, popups);
    PopupExpeditionLevel::Build(kit, popups);
    PopupFirstPurchase::Build(kit, popups);
    PopupSuggestPack1::Build(kit, popups);
    PopupAmmunition::Build(kit, popups);
    PopupReward::Build(kit, popups);
    ShellPopup<PopupSuggestNoads>(kit, popups, "PopupSuggestNoads", "No Ads");
    ShellPopup<PopupSummonAmmunition>(kit, popups, "PopupSummonAmmunition", "Summon");
}

}  // namespace

void SceneSteps::UiCanvas(engine::Node& uiNode) {
    auto* canvas = uiNode.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    auto* scaler = uiNode.AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {UI_WIDTH, UI_HEIGHT};
    scaler->matchWidthOrHeight = 0;
}

void SceneSteps::AddScreens(engine::Node& root) {
    engine::Node* uiNode = root.AddChild("UI");
    // Presses on the interface stay there; the rest reach the battle as taps.
    root.AddChild("EventSystem")->AddComponent<engine::EventSystem>();
    auto* ui = uiNode->AddComponent<UIGroup>();
    UiCanvas(*uiNode);
    UiKit kit(root.world());
    ScreenInGame::Build(kit, *uiNode, *ui);
    ScreenLevelWin::Build(kit, *uiNode);
    ScreenLevelLose::Build(kit, *uiNode);
    Panels(kit, *uiNode, *ui);
    // Popups draw over every screen; the toasts over the popups.
    engine::Node* popupsNode = UiKit::Fill(*uiNode, "Popups");
    ui->popups = popupsNode->AddComponent<Popups>();
    PopupShells(kit, *popupsNode);
    engine::Node* toasts = UiKit::Fill(*uiNode, "Toasts");
    toasts->AddComponent<ToastGroup>();
    kit.Toast(*toasts, "ToastNotify");
    // Covers the screen while the store answers a purchase; last, so it draws over the toasts.
    engine::Node* loading = UiKit::Fill(*uiNode, "Loading");
    loading->SetActive(false);
    ui->loadingObj = loading;
}

}  // namespace Drovik
