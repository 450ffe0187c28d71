// The battle HUD's layout: the top bar under the notch margin, the side columns, and the actions
// on the banner. The battle view keeps the actions' room free (`BannerViewLift`), so no widget
// lies over the merge board.
#include "engine/GridLayout.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ui/EffectGold.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"
#include "ui/X2UI.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/KitLayout.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

namespace {

using namespace UiStyle;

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
    engine::GridLayout* admiral = KitLayout::Column(top, "Admiral", HUD_ADMIRAL_BAR, 0, Align::Center, HUD_ADMIRAL);
    kit.Label(*admiral->node(), "Caption", {0, 0}, HUD_ADMIRAL_BAR, "ADMIRAL", FONT_CAPTION);
    UiKit::ProgressBar bar = kit.Bar(*admiral->node(), "lvlImage", {0, 0}, HUD_ADMIRAL_BAR);
    admiral->Apply();
    bar.fill->SetFillAmount(0);
    ui.lvlImage = bar.fill;
    ui.txtLevel = kit.Label(*bar.root, "txtLevel", {0, 0}, HUD_ADMIRAL_BAR, "1", FONT_BODY);
}

/// A side button of `column` with its picture and its red dot, hidden; the column closes up
/// over the hidden ones.
KitButton* SideButton(UiKit& kit, engine::Node& column, const char* name, const char* label, const char* sprite,
                      engine::Node*& dot) {
    KitButton* button = kit.Button(column, name, {0, 0}, HUD_SIDE_BUTTON, label, sprite);
    dot = kit.RedDot(*button->node());
    button->node()->SetActive(false);
    return button;
}

/// The stage line, the wave bar with its arrow, and the boss marker with its button and hand.
void WaveBar(UiKit& kit, engine::Node& node, ScreenInGame& hud) {
    engine::Node* wave = UiKit::Box(node, "waveObj", HUD_WAVE, HUD_WAVE_BOX);
    hud.waveObj = wave;
    engine::Node* normal = UiKit::Box(*wave, "normalWave", {0, HUD_WAVE_BARS_Y}, HUD_WAVE_BARS);
    hud.normalWave = normal;
    // The stage line of the normal bar: the boss marker has its own, so a boss wave shows one.
    hud.txtWave = kit.Label(*normal, "txtWave", {0, HUD_WAVE_TEXT_Y}, HUD_WAVE_LINE, ScreenInGame::StageText(1, 1),
                            FONT_NUMBER);
    static_assert(HUD_WAVE_SEGMENTS == ScreenInGame::WAVE_GAPS, "a segment a wave");
    engine::GridLayout* segments = KitLayout::Row(*normal, "segments", HUD_WAVE_SEGMENT, HUD_WAVE_SEGMENT_GAP);
    for (int32_t i = 0; i < ScreenInGame::WAVE_GAPS; ++i) {
        UiKit::ProgressBar bar = kit.Bar(*segments->node(), "wave" + std::to_string(i + 1), {0, 0}, HUD_WAVE_SEGMENT);
        hud.listWaveImage.emplace_back(bar.fill);
    }
    segments->Apply();
    // Over the first segment from the first wave on (`ScreenInGame` moves it along).
    engine::Node* arrow = UiKit::Box(*normal, "arrowWave", {0, HUD_WAVE_ARROW_Y}, HUD_WAVE_ARROW);
    kit.Picture(*arrow, SPRITE_WAVE_ARROW, TEXT_TITLE)->raycastTarget = false;
    hud.arrowWaveTrans = arrow->GetComponent<engine::RectTransform>();
    engine::Node* boss = UiKit::Box(*wave, "bossWave", {0, HUD_BOSS_WAVE_Y}, {HUD_WAVE_BAR.x, HUD_BOSS_BUTTON.y});
    hud.bossWave = boss;
    hud.txtWave2 = kit.Label(*boss, "txtWave2", HUD_BOSS_STAGE, HUD_BOSS_STAGE_SIZE, ScreenInGame::StageText(1, 1),
                             FONT_BODY);
    KitButton* enter = kit.Button(*boss, "btnEnterBoss", HUD_BOSS_ENTER, HUD_BOSS_BUTTON, "BOSS", SPRITE_ICON_BOSS);
    hud.btnEnterBoss = enter;
    engine::Node* hand = UiKit::Box(*enter->node(), "handBoss", HUD_HAND_AT, HUD_HAND);
    kit.Picture(*hand, SPRITE_HAND, TEXT)->raycastTarget = false;
    hand->SetActive(false);
    hud.handBoss = hand;
    boss->SetActive(false);
}

/// Buy, merge, attack and hit points in a row on the banner, each in a slot of its own with
/// what takes its place at times (the advertisement offers and their cool-downs over buy and
/// merge, the full-fleet cover over buy), and the flagship's numbers over attack and hit points.
void Actions(UiKit& kit, engine::Node& node, ScreenInGame& hud) {
    engine::Node* holder = UiKit::Fill(node, "UpgradeHolderObj");
    hud.UpgradeHolderObj = holder;
    // The scene's banner spacer comes later and finds this room.
    engine::Node* room = KitLayout::AboveBanner(*holder, "AboveBanner", nullptr, HUD_BANNER_ROOM);
    const auto slots = KitLayout::Slots(
        *KitLayout::Row(*room, "actions", HUD_ACTION, HUD_ACTION_GAP, Align::Bottom, {0, PADDING}), "slot", 4);
    hud.btnBuyShip = kit.Button(*slots[0], "btnBuyShip", {0, 0}, HUD_ACTION, "BUY", SPRITE_ICON_GOLD, "0");
    hud.btnMergeShip = kit.Button(*slots[1], "btnMergeShip", {0, 0}, HUD_ACTION, "MERGE", SPRITE_ICON_GOLD, "0");
    hud.btnUpAtk = kit.Button(*slots[2], "btnUpAtk", {0, 0}, HUD_ACTION, "ATTACK", SPRITE_ICON_GOLD, "0");
    hud.btnUpHp = kit.Button(*slots[3], "btnUpHp", {0, 0}, HUD_ACTION, "HP", SPRITE_ICON_GOLD, "0");
    KitButton* full = kit.Button(*slots[0], "btnMaxSlotShip", {0, 0}, HUD_ACTION, "FLEET FULL");
    full->SetGreyed(false);
    full->node()->SetActive(false);
    hud.btnMaxSlotShip = full;
    hud.btnBuyShipAds =
        kit.Button(*slots[0], "btnBuyShipAds", {0, 0}, HUD_ACTION, ScreenInGame::ADS_BUY_LABEL, SPRITE_ICON_ADS, "");
    hud.btnMergeShipAds =
        kit.Button(*slots[1], "btnMergeShipAds", {0, 0}, HUD_ACTION, ScreenInGame::ADS_MERGE_LABEL, SPRITE_ICON_ADS, "");
    for (KitButton* offer : {hud.btnBuyShipAds.get(), hud.btnMergeShipAds.get()}) {
        offer->SetAdvertisement(true);
        offer->node()->SetActive(false);
    }
    // The cool-down withholds the offers themselves.
    hud.adsBuyShip = ButtonAdsCooldown::Build(kit, *slots[0], *hud.btnBuyShipAds);
    hud.adsMergeShip = ButtonAdsCooldown::Build(kit, *slots[1], *hud.btnMergeShipAds);
    // Just over their buttons' top edges.
    auto stat = [&kit](engine::Node& slot, const char* name) {
        engine::Text* text = kit.Label(slot, name, {0, 0}, HUD_ACTION_STAT, "0", FONT_BODY);
        KitLayout::Anchor(*text->node(), Align::Top, {0, -HUD_ACTION_STAT.y});
        return text;
    };
    hud.txtShipAtk = stat(*slots[2], "txtShipAtk");
    hud.txtShipHp = stat(*slots[3], "txtShipHp");
}

}  // namespace

engine::Ref<ScreenInGame> ScreenInGame::Build(UiKit& kit, engine::Node& uiNode, UIGroup& ui) {
    engine::Node* node = UiKit::Fill(uiNode, "ScreenInGame");
    auto* hud = node->AddComponent<ScreenInGame>();
    engine::Node* top = KitLayout::Box(*node, "Top", Align::Top, HUD_TOP_BAR, {0, SAFE_MARGIN});
    hud->txtLevel = kit.Label(*top, "txtLevel", {0, 0}, HUD_TOP_BAR, LevelText(1), FONT_TITLE);
    ui.textGold = Counter(kit, *top, "Gold", HUD_GOLD, SPRITE_ICON_GOLD, ui.effectGold);
    ui.textGem = Counter(kit, *top, "Gem", HUD_GEM, SPRITE_ICON_GEM, ui.effectGem);
    Counter(kit, *top, "Crystal", HUD_CRYSTAL, SPRITE_ICON_CRYSTAL, ui.effectCrystal);
    AdmiralLevel(kit, *top, ui);

    WaveBar(kit, *node, *hud);
    UiKit::IconCounter power = kit.IconWithCounter(*node, "Power", HUD_POWER, SPRITE_ICON_POWER);
    hud->txtPower = power.counter;
    hud->bossHp = BossHp::Build(kit, *node, HUD_BOSS_BAR);
    hud->powerChange = PowerChange::Build(kit, *node, HUD_POWER_POP);
    hud->bossSuggest = BossSuggest::Build(kit, *node, HUD_BOSS_HINT);
    hud->energyBar = EnergyBar::Build(kit, *node, HUD_ENERGY);
    // Replay, the booster and the fleet, each in its own spot as they come and go.
    const auto right = KitLayout::Slots(
        *KitLayout::Column(*node, "RightButtons", HUD_RIGHT_CELL, 0, Align::Right, HUD_RIGHT_COLUMN_AT), "slot", 3);
    hud->btnRestart = kit.Button(*right[0], "btnRestart", {0, 0}, BUTTON_SQUARE, "REPLAY", SPRITE_ICON_RESTART);
    ui.x2UI = X2UI::Build(kit, *right[1]);

    engine::Node* side =
        KitLayout::Column(*node, "SideButtons", HUD_SIDE_BUTTON, HUD_SIDE_GAP, Align::TopLeft, {PADDING, HUD_SIDE_TOP})
            ->node();
    engine::Node* dot = nullptr;
    hud->btnRewardShip = SideButton(kit, *side, "btnRewardShip", "SHIP", SPRITE_ICON_SHIP, dot);
    hud->rewardShipNoti = dot;
    hud->btnDailySpin = SideButton(kit, *side, "btnDailySpin", "SPIN", SPRITE_ICON_SPIN, dot);
    hud->notiFreeSpin = dot;
    hud->notiAdsSpin = kit.RedDot(*hud->btnDailySpin->node());
    hud->btnDailyQuest = SideButton(kit, *side, "btnDailyQuest", "QUEST", SPRITE_ICON_QUEST, dot);
    hud->notiQuest = dot;
    hud->notiQuestAds = kit.RedDot(*hud->btnDailyQuest->node());
    hud->btnCaptainPack = SideButton(kit, *side, "btnCaptainPack", "PACK", SPRITE_ICON_PACK, dot);

    KitButton* fleet = kit.Button(*right[2], "btnUpSizeFleet", {0, 0}, BUTTON_SQUARE, "FLEET", {}, "0/0");
    hud->btnUpSizeFleet = fleet;
    hud->txtSizeFleet = fleet->price;
    Actions(kit, *node, *hud);
    return engine::Ref<ScreenInGame>(hud);
}

}  // namespace Drovik
