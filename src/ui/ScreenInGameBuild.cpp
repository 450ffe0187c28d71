// The battle HUD's layout, in reference pixels from the screen's centre (the top bar's from its
// own centre).
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ui/EffectGold.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"
#include "ui/X2UI.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

namespace {

constexpr engine::Vector2 TOP_BAR{UiStyle::REFERENCE.x, 120};
constexpr engine::Vector2 TOP_BAR_AT{0, -90};
constexpr engine::Vector2 HUD_GOLD{-360, 0};
constexpr engine::Vector2 HUD_GEM{360, 0};
constexpr engine::Vector2 HUD_CRYSTAL{-360, -100};
constexpr engine::Vector2 HUD_ADMIRAL{360, -100};
constexpr engine::Vector2 HUD_ADMIRAL_BAR{240, 44};
constexpr engine::Vector2 HUD_WAVE{0, 690};
constexpr engine::Vector2 HUD_WAVE_BAR{640, 28};
constexpr engine::Vector2 HUD_WAVE_ARROW{36, 36};
constexpr engine::Vector2 HUD_POWER{0, 560};
constexpr engine::Vector2 HUD_BOSS_BAR{0, 700};
constexpr engine::Vector2 HUD_POWER_POP{0, 360};
constexpr engine::Vector2 HUD_BOOSTER{440, 300};
constexpr engine::Vector2 HUD_RESTART{440, 560};
constexpr engine::Vector2 HUD_FLEET{440, 60};
constexpr engine::Vector2 HUD_BOSS_HINT{60, -300};
constexpr engine::Vector2 HUD_ENERGY{0, -450};
// The side buttons, top to bottom down the left edge.
constexpr float SIDE_X = -440;
constexpr float SIDE_TOP = 330;
constexpr float SIDE_STEP = 170;
// The four actions across the bottom, clear of the advertisement banner; the advertisement
// offers take the place of the buy and merge buttons, which are greyed while they show.
constexpr float ACTIONS_Y = -660;
constexpr float ACTIONS_ADS_Y = ACTIONS_Y;
constexpr float ACTION_STATS_Y = -555;
constexpr float ACTION_X[] = {-390, -130, 130, 390};
constexpr engine::Vector2 ACTION{240, 160};
constexpr engine::Vector2 ACTION_STAT{240, 48};
// Between the power box below and the top bar's admiral level above.
constexpr engine::Vector2 BOSS_BUTTON{300, 100};
constexpr engine::Vector2 HAND{96, 96};
constexpr engine::Vector2 HAND_AT{150, -70};

/// A counter of the top bar with the flying-icon spawner that lands on its icon.
engine::Text* Counter(UiKit& kit, engine::Node& top, const char* name, engine::Vector2 position, const char* sprite,
                      engine::Ref<EffectGold>& spawner) {
    UiKit::IconCounter counter = kit.IconWithCounter(top, name, position, sprite);
    auto* effect = counter.icon->node()->AddComponent<EffectGold>();
    effect->coinImage = counter.icon;
    spawner = effect;
    return counter.counter;
}

/// The admiral level under the gem counter: its number on its experience bar, with a caption
/// so it is not read as a currency.
void AdmiralLevel(UiKit& kit, engine::Node& top, UIGroup& ui) {
    engine::Node* admiral = UiKit::Box(top, "Admiral", HUD_ADMIRAL, {HUD_ADMIRAL_BAR.x, 2 * HUD_ADMIRAL_BAR.y});
    kit.Label(*admiral, "Caption", {0, HUD_ADMIRAL_BAR.y / 2}, HUD_ADMIRAL_BAR, "ADMIRAL", UiStyle::FONT_BODY * 2 / 3);
    UiKit::ProgressBar bar = kit.Bar(*admiral, "lvlImage", {0, -HUD_ADMIRAL_BAR.y / 2}, HUD_ADMIRAL_BAR);
    bar.fill->SetFillAmount(0);
    ui.lvlImage = bar.fill;
    ui.txtLevel = kit.Label(*bar.root, "txtLevel", {0, 0}, HUD_ADMIRAL_BAR, "1", UiStyle::FONT_BODY);
}

/// A side button with its picture and its red dot.
KitButton* SideButton(UiKit& kit, engine::Node& parent, const char* name, int row, const char* label,
                      const char* sprite, engine::Node*& dot) {
    KitButton* button = kit.Button(parent, name, {SIDE_X, SIDE_TOP - SIDE_STEP * static_cast<float>(row)},
                                   UiStyle::BUTTON_SQUARE, label, sprite);
    dot = kit.RedDot(*button->node());
    button->node()->SetActive(false);
    return button;
}

/// The stage line, the wave bar with its arrow, and the boss marker with its button and hand.
void WaveBar(UiKit& kit, engine::Node& node, ScreenInGame& hud) {
    engine::Node* wave = UiKit::Box(node, "waveObj", HUD_WAVE, {HUD_WAVE_BAR.x, 160});
    hud.waveObj = wave;
    engine::Node* normal = UiKit::Box(*wave, "normalWave", {0, -20}, {HUD_WAVE_BAR.x, 80});
    hud.normalWave = normal;
    // The stage line of the normal bar: the boss marker has its own, so a boss wave shows one.
    hud.txtWave = kit.Label(*normal, "txtWave", {0, 70}, {HUD_WAVE_BAR.x, 60}, ScreenInGame::StageText(1, 1),
                            UiStyle::FONT_NUMBER);
    const float gap = HUD_WAVE_BAR.x / ScreenInGame::WAVE_GAPS;
    for (int32_t i = 0; i < ScreenInGame::WAVE_GAPS; ++i) {
        const float x = -HUD_WAVE_BAR.x / 2 + gap * (static_cast<float>(i) + 0.5f);
        UiKit::ProgressBar bar = kit.Bar(*normal, "wave" + std::to_string(i + 1), {x, 0},
                                         {gap - UiStyle::PADDING / 2, HUD_WAVE_BAR.y});
        hud.listWaveImage.emplace_back(bar.fill);
    }
    engine::Node* arrow = UiKit::Box(*normal, "arrowWave", {-HUD_WAVE_BAR.x / 2 + gap / 2, 34}, HUD_WAVE_ARROW);
    kit.Picture(*arrow, UiStyle::SPRITE_WAVE_ARROW, UiStyle::TEXT_TITLE)->raycastTarget = false;
    hud.arrowWaveTrans = arrow->GetComponent<engine::RectTransform>();
    engine::Node* boss = UiKit::Box(*wave, "bossWave", {0, -20}, {HUD_WAVE_BAR.x, BOSS_BUTTON.y});
    hud.bossWave = boss;
    hud.txtWave2 = kit.Label(*boss, "txtWave2", {-200, 0}, {240, 60}, ScreenInGame::StageText(1, 1),
                             UiStyle::FONT_BODY);
    KitButton* enter = kit.Button(*boss, "btnEnterBoss", {120, 0}, BOSS_BUTTON, "BOSS", UiStyle::SPRITE_ICON_BOSS);
    hud.btnEnterBoss = enter;
    engine::Node* hand = UiKit::Box(*enter->node(), "handBoss", HAND_AT, HAND);
    kit.Picture(*hand, UiStyle::SPRITE_HAND, UiStyle::TEXT)->raycastTarget = false;
    hand->SetActive(false);
    hud.handBoss = hand;
    boss->SetActive(false);
}

/// Buy, merge, attack and hit points across the bottom, with the advertisement offers, the
/// full-fleet cover over the buy button and the flagship's numbers.
void Actions(UiKit& kit, engine::Node& node, ScreenInGame& hud) {
    engine::Node* holder = UiKit::Fill(node, "UpgradeHolderObj");
    hud.UpgradeHolderObj = holder;
    hud.btnBuyShip = kit.Button(*holder, "btnBuyShip", {ACTION_X[0], ACTIONS_Y}, ACTION, "BUY", UiStyle::SPRITE_ICON_GOLD, "0");
    hud.btnMergeShip =
        kit.Button(*holder, "btnMergeShip", {ACTION_X[1], ACTIONS_Y}, ACTION, "MERGE", UiStyle::SPRITE_ICON_GOLD, "0");
    hud.btnUpAtk = kit.Button(*holder, "btnUpAtk", {ACTION_X[2], ACTIONS_Y}, ACTION, "ATTACK", UiStyle::SPRITE_ICON_GOLD, "0");
    hud.btnUpHp = kit.Button(*holder, "btnUpHp", {ACTION_X[3], ACTIONS_Y}, ACTION, "HP", UiStyle::SPRITE_ICON_GOLD, "0");
    KitButton* full = kit.Button(*holder, "btnMaxSlotShip", {ACTION_X[0], ACTIONS_Y}, ACTION, "FLEET FULL");
    full->SetGreyed(false);
    full->node()->SetActive(false);
    hud.btnMaxSlotShip = full;
    const engine::Vector2 ads = ACTION;
    hud.btnBuyShipAds = kit.Button(*holder, "btnBuyShipAds", {ACTION_X[0], ACTIONS_ADS_Y}, ads, ScreenInGame::ADS_BUY_LABEL,
                                   UiStyle::SPRITE_ICON_ADS, "");
    hud.btnMergeShipAds = kit.Button(*holder, "btnMergeShipAds", {ACTION_X[1], ACTIONS_ADS_Y}, ads,
                                     ScreenInGame::ADS_MERGE_LABEL, UiStyle::SPRITE_ICON_ADS, "");
    for (KitButton* offer : {hud.btnBuyShipAds.get(), hud.btnMergeShipAds.get()}) {
        offer->SetAdvertisement(true);
        offer->node()->SetActive(false);
    }
    // The cool-down withholds the offers themselves.
    hud.adsBuyShip = ButtonAdsCooldown::Build(kit, *holder, *hud.btnBuyShipAds);
    hud.adsMergeShip = ButtonAdsCooldown::Build(kit, *holder, *hud.btnMergeShipAds);
    hud.txtShipAtk = kit.Label(*holder, "txtShipAtk", {ACTION_X[2], ACTION_STATS_Y}, ACTION_STAT, "0", UiStyle::FONT_BODY);
    hud.txtShipHp = kit.Label(*holder, "txtShipHp", {ACTION_X[3], ACTION_STATS_Y}, ACTION_STAT, "0", UiStyle::FONT_BODY);
}

}  // namespace

engine::Ref<ScreenInGame> ScreenInGame::Build(UiKit& kit, engine::Node& uiNode, UIGroup& ui) {
    engine::Node* node = UiKit::Fill(uiNode, "ScreenInGame");
    auto* hud = node->AddComponent<ScreenInGame>();
    engine::Node* top = node->AddChild("Top");
    UiKit::Place(*top, {0.5f, 1}, {0.5f, 1}, TOP_BAR_AT, TOP_BAR);
    hud->txtLevel = kit.Label(*top, "txtLevel", {0, 0}, TOP_BAR, LevelText(1), UiStyle::FONT_TITLE);
    ui.textGold = Counter(kit, *top, "Gold", HUD_GOLD, UiStyle::SPRITE_ICON_GOLD, ui.effectGold);
    ui.textGem = Counter(kit, *top, "Gem", HUD_GEM, UiStyle::SPRITE_ICON_GEM, ui.effectGem);
    Counter(kit, *top, "Crystal", HUD_CRYSTAL, UiStyle::SPRITE_ICON_CRYSTAL, ui.effectCrystal);
    AdmiralLevel(kit, *top, ui);

    WaveBar(kit, *node, *hud);
    UiKit::IconCounter power = kit.IconWithCounter(*node, "Power", HUD_POWER, UiStyle::SPRITE_ICON_POWER);
    hud->txtPower = power.counter;
    hud->bossHp = BossHp::Build(kit, *node, HUD_BOSS_BAR);
    hud->powerChange = PowerChange::Build(kit, *node, HUD_POWER_POP);
    ui.x2UI = X2UI::Build(kit, *node, HUD_BOOSTER);
    hud->bossSuggest = BossSuggest::Build(kit, *node, HUD_BOSS_HINT);
    hud->energyBar = EnergyBar::Build(kit, *node, HUD_ENERGY);
    hud->btnRestart = kit.Button(*node, "btnRestart", HUD_RESTART, UiStyle::BUTTON_SQUARE, "REPLAY", UiStyle::SPRITE_ICON_RESTART);

    engine::Node* dot = nullptr;
    hud->btnRewardShip = SideButton(kit, *node, "btnRewardShip", 0, "SHIP", UiStyle::SPRITE_ICON_SHIP, dot);
    hud->rewardShipNoti = dot;
    hud->btnDailySpin = SideButton(kit, *node, "btnDailySpin", 1, "SPIN", UiStyle::SPRITE_ICON_SPIN, dot);
    hud->notiFreeSpin = dot;
    hud->notiAdsSpin = kit.RedDot(*hud->btnDailySpin->node());
    hud->btnDailyQuest = SideButton(kit, *node, "btnDailyQuest", 2, "QUEST", UiStyle::SPRITE_ICON_QUEST, dot);
    hud->notiQuest = dot;
    hud->notiQuestAds = kit.RedDot(*hud->btnDailyQuest->node());
    hud->btnCaptainPack = SideButton(kit, *node, "btnCaptainPack", 3, "PACK", UiStyle::SPRITE_ICON_PACK, dot);

    KitButton* fleet = kit.Button(*node, "btnUpSizeFleet", HUD_FLEET, UiStyle::BUTTON_SQUARE, "FLEET", {}, "0/0");
    hud->btnUpSizeFleet = fleet;
    hud->txtSizeFleet = fleet->price;
    Actions(kit, *node, *hud);
    return engine::Ref<ScreenInGame>(hud);
}

}  // namespace Drovik
