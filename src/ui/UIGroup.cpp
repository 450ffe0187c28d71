#include "ui/UIGroup.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/provision/ProvisionSaveData.h"
#include "features/quests/QuestController.h"
#include "features/research/ResearchSaveData.h"
#include "features/reward/RewardConfig.h"
#include "features/traits/TraitSaveData.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "modes/TapDamgeSaveData.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/LevelSelectConfig.h"
#include "state/PlayerSecret.h"
#include "ui/BasePopup.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/ScreenPanelAccessories.h"
#include "ui/ScreenPanelAircraft.h"
#include "ui/ScreenPanelExpeditions.h"
#include "ui/ScreenPanelMastery.h"
#include "ui/ScreenPanelShipInfo.h"
#include "ui/ScreenPanelShopSpecial.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenPanelTower.h"
#include "ui/ScreenPanelTrait.h"
#include "ui/ScreenPanelWarship.h"
#include "ui/ScreenShopTest.h"
#include "ui/popups/PopupAccessories.h"
#include "ui/popups/PopupAmmunition.h"
#include "ui/popups/PopupCaptainPack.h"
#include "ui/popups/PopupClaimBuildShip.h"
#include "ui/popups/PopupCollection.h"
#include "ui/popups/PopupCrate.h"
#include "ui/popups/PopupDailyQuest.h"
#include "ui/popups/PopupDailySpin.h"
#include "ui/popups/PopupEnhanceAll.h"
#include "ui/popups/PopupEquipAircraft.h"
#include "ui/popups/PopupEquipGear.h"
#include "ui/popups/PopupExpedition.h"
#include "ui/popups/PopupExpeditionLevel.h"
#include "ui/popups/PopupFirstPurchase.h"
#include "ui/popups/PopupFuseAll.h"
#include "ui/popups/PopupGearInfo.h"
#include "ui/popups/PopupIdleReward.h"
#include "ui/popups/PopupLevelSelect.h"
#include "ui/popups/PopupLevelUpTut.h"
#include "ui/popups/PopupNewAccessories.h"
#include "ui/popups/PopupProvision.h"
#include "ui/popups/PopupReinforcement.h"
#include "ui/popups/PopupResearch.h"
#include "ui/popups/PopupResearchComplete.h"
#include "ui/popups/PopupReward.h"
#include "ui/popups/PopupRewardShip.h"
#include "ui/popups/PopupSetting.h"
#include "ui/popups/PopupSuggestNoads.h"
#include "ui/popups/PopupSuggestPack1.h"
#include "ui/popups/PopupSummon.h"
#include "ui/popups/PopupSummonAmmunition.h"
#include "ui/popups/PopupSummonInfo.h"
#include "ui/popups/PopupSynergyEffect.h"
#include "ui/popups/PopupTutorialTapDamge.h"
#include "ui/popups/PopupUpgradeFleetSize.h"
#include "ui/popups/PopupVillainPack.h"
#include "ui/popups/PopupVipInfo.h"
#include "ui/popups/PopupWarningBoss.h"

namespace Drovik {

namespace {

/// The amount as a 32-bit integer, or nothing (logged) when it does not fit.
std::optional<int32_t> Int32Of(RewardType type, const BigInteger& amount) {
    if (amount.FitsInt64()) {
        const int64_t value = amount.ToInt64();
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(value);
    }
    engine::Log::Error("UIGroup: RewardCollect refused " + NumberHelper::ToStringValue(amount) + " of reward type " +
                       std::to_string(static_cast<int32_t>(type)) + ": beyond a 32-bit amount");
    return std::nullopt;
}

bool IsRewardType(RewardType type) {
    const auto value = static_cast<int32_t>(type);
    return value >= static_cast<int32_t>(RewardType::Gem) && value <= static_cast<int32_t>(RewardType::Bullet);
}

}  // namespace

void UIGroup::LocateGroup() {
    Pool::Set<UIGroup>(this);
    for (const auto& screen : ListScreen())
        if (screen) screen->LocateScreen();
}

const std::vector<engine::Ref<ScreenUI>>& UIGroup::ListScreen() {
    if (!m_Listed) {
        for (ScreenUI* screen : node()->GetComponentsInChildren<ScreenUI>(true)) {
            m_ListScreen.emplace_back(screen);
            screen->TrackActive(m_ActiveScreens);
        }
        m_Listed = true;
    }
    return m_ListScreen;
}

bool UIGroup::IsAmbientScreenOpen() {
    ListScreen();
    for (const auto& ref : *m_ActiveScreens)
        if (const ScreenUI* screen = ref.get(); screen && screen->isHaveAmbientSound && screen->node()->activeInHierarchy())
            return true;
    return false;
}

void UIGroup::Start() {
    for (const auto& ref : ListScreen()) {
        ScreenUI* screen = ref.get();
        if (!screen) continue;
        engine::Ref<UIGroup> self(this);
        screen->onShow.AddListener([self, ref] {
            UIGroup* ui = self.get();
            if (ScreenUI* shown = ref.get(); ui && shown) ui->OnScreenShow(shown);
        });
        screen->onHideDone.AddListener([self] {
            if (UIGroup* ui = self.get()) ui->OnScreenHideDone();
        });
    }
}

void UIGroup::OnScreenShow(ScreenUI* screen) {
    screen->SetShowOrder(CountScreenShowing());
    if (GamePlayGroup* group = GamePlay()) group->SetGameState(screen);
    for (const auto& ref : ListScreen())
        if (ScreenUI* other = ref.get(); other && other != screen && other->IsShow()) other->LostFocus();
}

void UIGroup::OnScreenHideDone() {
    ScreenUI* top = nullptr;
    for (const auto& ref : ListScreen())
        if (ScreenUI* screen = ref.get(); screen && screen->IsShow() && (!top || screen->ShowOrder() > top->ShowOrder()))
            top = screen;
    if (!top) return;
    if (GamePlayGroup* group = GamePlay()) group->SetGameState(top);
    top->HaveFocus();
}

Drovik::ScreenInGame* UIGroup::ScreenInGame() const { return Pool::Get<Drovik::ScreenInGame>(); }
Drovik::ScreenLevelWin* UIGroup::ScreenLevelWin() const { return Pool::Get<Drovik::ScreenLevelWin>(); }
Drovik::ScreenLevelLose* UIGroup::ScreenLevelLose() const { return Pool::Get<Drovik::ScreenLevelLose>(); }
Drovik::ScreenShopTest* UIGroup::ScreenShopTest() const { return Pool::Get<Drovik::ScreenShopTest>(); }
Drovik::ScreenPanelTower* UIGroup::ScreenPanelTower() const { return Pool::Get<Drovik::ScreenPanelTower>(); }
Drovik::ScreenPanelAccessories* UIGroup::ScreenPanelAccessories() const { return Pool::Get<Drovik::ScreenPanelAccessories>(); }
Drovik::ScreenPanelShipInfo* UIGroup::ScreenPanelShipInfo() const { return Pool::Get<Drovik::ScreenPanelShipInfo>(); }
Drovik::ScreenPanelAircraft* UIGroup::ScreenPanelAircraft() const { return Pool::Get<Drovik::ScreenPanelAircraft>(); }
Drovik::ScreenPanelShopSpecial* UIGroup::ScreenPanelShopSpecial() const { return Pool::Get<Drovik::ScreenPanelShopSpecial>(); }
Drovik::ScreenPanelWarship* UIGroup::ScreenPanelWarship() const { return Pool::Get<Drovik::ScreenPanelWarship>(); }
Drovik::ScreenPanelSummon* UIGroup::ScreenPanelSummon() const { return Pool::Get<Drovik::ScreenPanelSummon>(); }
Drovik::ScreenPanelExpeditions* UIGroup::ScreenPanelExpeditions() const { return Pool::Get<Drovik::ScreenPanelExpeditions>(); }
Drovik::ScreenPanelMastery* UIGroup::ScreenPanelMastery() const { return Pool::Get<Drovik::ScreenPanelMastery>(); }
Drovik::ScreenPanelTrait* UIGroup::ScreenPanelTrait() const { return Pool::Get<Drovik::ScreenPanelTrait>(); }
Drovik::PopupProvision* UIGroup::PopupProvision() const { return Pool::Get<Drovik::PopupProvision>(); }
Drovik::PopupAccessories* UIGroup::PopupAccessories() const { return Pool::Get<Drovik::PopupAccessories>(); }
Drovik::PopupGearInfo* UIGroup::PopupGearInfo() const { return Pool::Get<Drovik::PopupGearInfo>(); }
Drovik::PopupLevelSelect* UIGroup::PopupLevelSelect() const { return Pool::Get<Drovik::PopupLevelSelect>(); }
Drovik::PopupLevelUpTut* UIGroup::PopupLevelUpTut() const { return Pool::Get<Drovik::PopupLevelUpTut>(); }
Drovik::PopupReinforcement* UIGroup::PopupReinforcement() const { return Pool::Get<Drovik::PopupReinforcement>(); }
Drovik::PopupCaptainPack* UIGroup::PopupCaptainPack() const { return Pool::Get<Drovik::PopupCaptainPack>(); }
Drovik::PopupSummon* UIGroup::PopupSummon() const { return Pool::Get<Drovik::PopupSummon>(); }
Drovik::PopupWarningBoss* UIGroup::PopupWarningBoss() const { return Pool::Get<Drovik::PopupWarningBoss>(); }
Drovik::PopupExpedition* UIGroup::PopupExpedition() const { return Pool::Get<Drovik::PopupExpedition>(); }
Drovik::PopupReward* UIGroup::PopupReward() const { return Pool::Get<Drovik::PopupReward>(); }
Drovik::PopupSummonInfo* UIGroup::PopupSummonInfo() const { return Pool::Get<Drovik::PopupSummonInfo>(); }
Drovik::PopupUpgradeFleetSize* UIGroup::PopupUpgradeFleet() const { return Pool::Get<Drovik::PopupUpgradeFleetSize>(); }
Drovik::PopupSetting* UIGroup::PopupSetting() const { return Pool::Get<Drovik::PopupSetting>(); }
Drovik::PopupIdleReward* UIGroup::PopupIdleReward() const { return Pool::Get<Drovik::PopupIdleReward>(); }
Drovik::PopupCrate* UIGroup::PopupCrate() const { return Pool::Get<Drovik::PopupCrate>(); }
Drovik::PopupEquipAircraft* UIGroup::PopupEquipAircraft() const { return Pool::Get<Drovik::PopupEquipAircraft>(); }
Drovik::PopupEquipGear* UIGroup::PopupEquipGear() const { return Pool::Get<Drovik::PopupEquipGear>(); }
Drovik::PopupEnhanceAll* UIGroup::PopupEnhanceAll() const { return Pool::Get<Drovik::PopupEnhanceAll>(); }
Drovik::PopupFuseAll* UIGroup::PopupFuseAll() const { return Pool::Get<Drovik::PopupFuseAll>(); }
Drovik::PopupVipInfo* UIGroup::PopupVipInfo() const { return Pool::Get<Drovik::PopupVipInfo>(); }
Drovik::PopupRewardShip* UIGroup::PopupRewardShip() const { return Pool::Get<Drovik::PopupRewardShip>(); }
Drovik::PopupResearch* UIGroup::PopupResearch() const { return Pool::Get<Drovik::PopupResearch>(); }
Drovik::PopupResearchComplete* UIGroup::PopupResearchComplete() const { return Pool::Get<Drovik::PopupResearchComplete>(); }
Drovik::PopupDailySpin* UIGroup::PopupDailySpin() const { return Pool::Get<Drovik::PopupDailySpin>(); }
Drovik::PopupDailyQuest* UIGroup::PopupDailyQuest() const { return Pool::Get<Drovik::PopupDailyQuest>(); }
Drovik::PopupVillainPack* UIGroup::PopupVillainPack() const { return Pool::Get<Drovik::PopupVillainPack>(); }
Drovik::PopupSynergyEffect* UIGroup::PopupSynergyEffect() const { return Pool::Get<Drovik::PopupSynergyEffect>(); }
Drovik::PopupClaimBuildShip* UIGroup::PopupClaimBuildShip() const { return Pool::Get<Drovik::PopupClaimBuildShip>(); }
Drovik::PopupTutorialTapDamge* UIGroup::PopupTutorialTapDamge() const { return Pool::Get<Drovik::PopupTutorialTapDamge>(); }
Drovik::PopupNewAccessories* UIGroup::PopupNewAccessories() const { return Pool::Get<Drovik::PopupNewAccessories>(); }
Drovik::PopupCollection* UIGroup::PopupCollection() const { return Pool::Get<Drovik::PopupCollection>(); }
Drovik::PopupExpeditionLevel* UIGroup::PopupExpeditionLevel() const { return Pool::Get<Drovik::PopupExpeditionLevel>(); }
Drovik::PopupFirstPurchase* UIGroup::PopupFirstPurchase() const { return Pool::Get<Drovik::PopupFirstPurchase>(); }
Drovik::PopupSuggestNoads* UIGroup::PopupSuggestNoads() const { return Pool::Get<Drovik::PopupSuggestNoads>(); }
Drovik::PopupSuggestPack1* UIGroup::PopupSuggestPack1() const { return Pool::Get<Drovik::PopupSuggestPack1>(); }
Drovik::PopupAmmunition* UIGroup::PopupAmmunition() const { return Pool::Get<Drovik::PopupAmmunition>(); }
Drovik::PopupSummonAmmunition* UIGroup::PopupSummonAmmunition() const { return Pool::Get<Drovik::PopupSummonAmmunition>(); }
Drovik::ScreenShop* UIGroup::ScreenShop() const { return Pool::Get<Drovik::ScreenShop>(); }

void UIGroup::SwitchScreenPanel(ScreenUI* screen) {
    // The shop is the one tab container the scene has.
    if (Drovik::ScreenShop* shop = ScreenShop())
        for (const engine::Ref<ScreenUI>& panel : shop->listScreenPanel)
            if (ScreenUI* sub = panel.get(); sub && sub != screen) sub->Hide();
}

void UIGroup::SwitchPanel(engine::Node* panel) {
    for (const engine::Ref<engine::Node>& entry : listPanel)
        if (engine::Node* node = entry.get()) node->SetActive(node == panel);
}

void UIGroup::ShowScreen(ScreenUI* screen) {
    if (!screen) return;
    if (screen->isHideAllOtherScreen) {
        HideAllScreens();
    } else {
        for (const auto& other : screen->listHideNoEffect) HideScreen(other.get(), false);
        for (const auto& other : screen->listHideHaveEffect) HideScreen(other.get(), true);
    }
    screen->Show();
}

void UIGroup::HideScreen(ScreenUI* screen, bool isUseEffect) {
    if (!screen || screen->IsHide()) return;
    if (isUseEffect) screen->Hide();
    else screen->SetActive(false);
    screen->SetShowOrder(0);
}

void UIGroup::HideAllScreens() {
    for (const auto& screen : ListScreen()) HideScreen(screen.get(), true);
}

void UIGroup::HideAllPopup() {
    if (engine::Node* world = btnWorld.get())
        if (auto* button = world->GetComponent<engine::Button>()) button->onClick.Invoke();
    for (BasePopup* popup : node()->GetComponentsInChildren<BasePopup>(true))
        if (popup->node()->activeSelf()) popup->Hide();
}

int32_t UIGroup::CountScreenShowing() {
    const auto& screens = ListScreen();
    return static_cast<int32_t>(std::count_if(screens.begin(), screens.end(), [](const engine::Ref<ScreenUI>& s) {
        return s && s->IsShow();
    }));
}

bool UIGroup::IsPauseGame() {
    const auto& screens = ListScreen();
    return std::any_of(screens.begin(), screens.end(), [](const engine::Ref<ScreenUI>& s) {
        return s && s->IsShow() && s->IS_PAUSE_GAME();
    });
}

void UIGroup::RewardCollect(RewardType type, const BigInteger& amount, engine::Vector3 pos, std::string spr,
                            engine::Node* trans, engine::Node* transTo) {
    if (!IsRewardType(type)) {
        engine::Log::Error("UIGroup: RewardCollect refused the unknown reward type " +
                           std::to_string(static_cast<int32_t>(type)));
        return;
    }
    if (spr.empty()) {
        auto config = Config();
        const RewardData* row = config->rewardConfig ? config->rewardConfig->GetRewardData(type) : nullptr;
        if (row) spr = row->sprite;
    }
    if (!trans) trans = node();
    if (!Credit(type, amount)) return;
    EventController::RaiseEvent(EventName::CUSTOM_REWARD_COLLECT,
                                EventParam(this, FLYING_ICONS, pos, trans, std::move(spr), transTo));
}

bool UIGroup::Credit(RewardType type, const BigInteger& amount) {
    switch (type) {
        case RewardType::Gem: PlayerData()->AddGem(amount); return true;
        case RewardType::Gold: PlayerData()->AddGold(amount); return true;
        case RewardType::Crystal: BattleData()->AddCrystal(amount); return true;
        case RewardType::Shell: accessoriesData()->AddShell(amount); return true;
        case RewardType::Sphere: TapData()->AddGem(amount); return true;
        case RewardType::Tool:
        case RewardType::Gear:
        case RewardType::GoldResearch: return true;  // salvage rewards: the salvage root credits them
        default: break;
    }
    // The kinds kept as 32-bit counters take the amount only when it fits.
    const std::optional<int32_t> value = Int32Of(type, amount);
    if (!value) return false;
    switch (type) {
        case RewardType::BossKey: BattleData()->expeditionSave.bossKey.key += *value; break;
        case RewardType::CrystalKey: BattleData()->expeditionSave.crystalKey.key += *value; break;
        case RewardType::Hook: Pool::Get<ResearchSaveData>()->AddSalvageTool(SalvageToolType::Hook, *value, false); break;
        case RewardType::Net: Pool::Get<ResearchSaveData>()->AddSalvageTool(SalvageToolType::Nest, *value, false); break;
        case RewardType::Vaccum:
            Pool::Get<ResearchSaveData>()->AddSalvageTool(SalvageToolType::Vacuum, *value, false);
            break;
        case RewardType::TraitPoint: Pool::Get<TraitSaveData>()->AddPoint(*value); break;
        case RewardType::Money: Pool::Get<ProvisionSaveData>()->AddMoney(*value); break;
        case RewardType::Bullet: TapData()->AddBullet(*value); break;
        default: break;
    }
    return true;
}

void UIGroup::UpdateCurrency() {
    auto player = PlayerData();
    const std::string gold = NumberHelper::ToStringValue(player->gold);
    const std::string gem = NumberHelper::ToStringValue(player->gem);
    for (engine::Text* text : {textGold.get(), textGold1.get()})
        if (text) text->text = gold;
    for (engine::Text* text : {textGem.get(), textGem1.get()})
        if (text) text->text = gem;
}

void UIGroup::UpdateShipLevel() {
    auto battle = BattleData();
    if (engine::Text* text = txtLevel.get()) text->text = std::to_string(battle->playerLevel);
    engine::Image* bar = lvlImage.get();
    auto config = Config();
    const LevelSelectConfig* levels = config->dataConfig ? config->dataConfig->levelSelectConfig.get() : nullptr;
    if (!bar || !levels) return;
    const int32_t next = levels->GetExpByLevel(battle->playerLevel + 1);
    bar->SetFillAmount(next > 0 ? static_cast<float>(battle->playerExp) / static_cast<float>(next) : 0.0f);
}

void UIGroup::UpdateLockMenu() {
    QuestController* quest = Quest();
    const int32_t number = quest ? quest->CurrentQuestNumber() : PlayerData()->questId;
    const auto game = Game();
    if (engine::Button* button = btnAircraft.get()) button->interactable = number > AIRCRAFT_TAB_AFTER_QUEST;
    if (engine::Button* button = btnExpedition.get())
        button->interactable = number >= EXPEDITION_TAB_FROM_QUEST || game->isUnlockSiegeTrait;
    if (engine::Button* button = btnShopSummon.get()) button->interactable = true;
    if (engine::Button* button = btnTower.get()) {
        button->node()->SetActive(game->isHaveRnS);
        if (game->isHaveRnS) button->interactable = PlayerData()->level > TOWER_TAB_AFTER_LEVEL;
    }
}

}  // namespace Drovik
