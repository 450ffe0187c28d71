#pragma once

// Every screen, panel and popup of the UI root, one line each, in the order the scene builds
// them (that is the hierarchy's order: popups draw over screens). Each line names the accessor
// of `UIGroup`, the class, and how the scene builds it:
// - Hud: `T::Build(kit, uiNode, ui)`; Screen: `T::Build(kit, uiNode)`;
// - Shop: the shop container with its panels; InShop: a panel the shop's line builds;
// - Popup: `T::Build(kit, popupsNode)`; Shell: the kit's popup frame alone, with its title.
// `UIGroup` declares and defines its accessors from it, the scene builder builds from it, the
// development switch `--open-screen` knows its names, and a test checks every one is
// registered in the built scene. A new screen is a line here and its header in ScreenHeaders.h.
#define TIDEWAR_SCREENS(X)                                       \
    X(ScreenInGame, ScreenInGame, Hud)                           \
    X(ScreenLevelWin, ScreenLevelWin, Screen)                    \
    X(ScreenLevelLose, ScreenLevelLose, Screen)                  \
    X(ScreenShopTest, ScreenShopTest, Screen)                    \
    X(ScreenPanelTower, ScreenPanelTower, Screen)                \
    X(ScreenPanelAccessories, ScreenPanelAccessories, Screen)    \
    X(ScreenPanelShipInfo, ScreenPanelShipInfo, Screen)          \
    X(ScreenPanelAircraft, ScreenPanelAircraft, Screen)          \
    X(ScreenPanelShopSpecial, ScreenPanelShopSpecial, Screen)    \
    X(ScreenPanelWarship, ScreenPanelWarship, Screen)            \
    X(ScreenPanelExpeditions, ScreenPanelExpeditions, Screen)    \
    X(ScreenPanelMastery, ScreenPanelMastery, Screen)            \
    X(ScreenPanelTrait, ScreenPanelTrait, Screen)                \
    X(ScreenShop, ScreenShop, Shop)                              \
    X(ScreenPanelSummon, ScreenPanelSummon, InShop)              \
    X(PopupExpedition, PopupExpedition, Screen)                  \
    X(PopupProvision, PopupProvision, Popup)                     \
    X(PopupAccessories, PopupAccessories, Popup)                 \
    X(PopupGearInfo, PopupGearInfo, Popup)                       \
    X(PopupLevelSelect, PopupLevelSelect, Popup)                 \
    X(PopupLevelUpTut, PopupLevelUpTut, Popup)                   \
    X(PopupReinforcement, PopupReinforcement, Popup)             \
    X(PopupCaptainPack, PopupCaptainPack, Popup)                 \
    X(PopupSummon, PopupSummon, Popup)                           \
    X(PopupWarningBoss, PopupWarningBoss, Popup)                 \
    X(PopupSummonInfo, PopupSummonInfo, Popup)                   \
    X(PopupUpgradeFleet, PopupUpgradeFleetSize, Popup)           \
    X(PopupSetting, PopupSetting, Popup)                         \
    X(PopupIdleReward, PopupIdleReward, Popup)                   \
    X(PopupCrate, PopupCrate, Popup)                             \
    X(PopupEquipAircraft, PopupEquipAircraft, Popup)             \
    X(PopupEquipGear, PopupEquipGear, Popup)                     \
    X(PopupEnhanceAll, PopupEnhanceAll, Popup)                   \
    X(PopupFuseAll, PopupFuseAll, Popup)                         \
    X(PopupVipInfo, PopupVipInfo, Popup)                         \
    X(PopupRewardShip, PopupRewardShip, Popup)                   \
    X(PopupResearch, PopupResearch, Popup)                       \
    X(PopupResearchComplete, PopupResearchComplete, Popup)       \
    X(PopupDailySpin, PopupDailySpin, Popup)                     \
    X(PopupDailyQuest, PopupDailyQuest, Popup)                   \
    X(PopupVillainPack, PopupVillainPack, Popup)                 \
    X(PopupSynergyEffect, PopupSynergyEffect, Popup)             \
    X(PopupClaimBuildShip, PopupClaimBuildShip, Popup)           \
    X(PopupTutorialTapDamge, PopupTutorialTapDamge, Popup)       \
    X(PopupNewAccessories, PopupNewAccessories, Popup)           \
    X(PopupCollection, PopupCollection, Popup)                   \
    X(PopupExpeditionLevel, PopupExpeditionLevel, Popup)         \
    X(PopupFirstPurchase, PopupFirstPurchase, Popup)             \
    X(PopupSuggestPack1, PopupSuggestPack1, Popup)               \
    X(PopupAmmunition, PopupAmmunition, Popup)                   \
    X(PopupReward, PopupReward, Popup)                           \
    X(PopupSuggestNoads, PopupSuggestNoads, Shell, "No Ads")     \
    X(PopupSummonAmmunition, PopupSummonAmmunition, Shell, "Summon")

// Development builds add their sample screens.
#ifdef TIDEWAR_DEV_TOOLS
#define TIDEWAR_DEV_SCREENS(X) X(ScreenKitSample, ScreenKitSample, Screen)
#else
#define TIDEWAR_DEV_SCREENS(X)
#endif
/// Every line of both lists.
#define TIDEWAR_ALL_SCREENS(X) TIDEWAR_SCREENS(X) TIDEWAR_DEV_SCREENS(X)
