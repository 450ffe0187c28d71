/*
 * Drives the battle scene's screens, rewards and top bar from one root. Registration collects the
 * screens below the node once, and starting then hooks their show and hide signals, so that
 * opening or closing a screen renumbers the order, moves the focus and sets the battle group's
 * game state. A reward is written to its record first, and only a successful credit raises the
 * event that carries the icons. The records are fetched on each call, so the text and lock
 * refreshes show the state of that moment and must be called again after a change.
 */
#include "ui/UIGroup.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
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
#include "ui/HandSuggestion.h"
#include "ui/ScreenHeaders.h"

namespace Drovik {

namespace {

/// The amount as a 32-bit integer, or nothing (logged) when it does not fit.
std::optional<int32_t> Int32Of(RewardType type, const BigInteger& amount) {
    // The 64-bit test comes first because the range test works on the converted value. Example:
    // 3,000,000,000 fits 64 bits but is above 2,147,483,647, so it falls through to the log and
    // yields nothing.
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
    // A plain range test on the enum's numbers: a kind numbered after Bullet is refused until this
    // bound is moved.
    const auto value = static_cast<int32_t>(type);
    return value >= static_cast<int32_t>(RewardType::Gem) && value <= static_cast<int32_t>(RewardType::Bullet);
}

}  // namespace

void UIGroup::LocateGroup() {
    // The root goes in before its screens, so it can already be looked up while they run
    // LocateScreen.
    Pool::Set<UIGroup>(this);
    for (const auto& screen : ListScreen())
        if (screen) screen->LocateScreen();
}

const std::vector<engine::Ref<ScreenUI>>& UIGroup::ListScreen() {
    // A flag and not a test for an empty list, so that a root without screens is not searched
    // again on every call.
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
    // Called for its side effect: the first call is what hooks the screens to m_ActiveScreens,
    // which would otherwise still be empty.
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
        // The listeners hold Refs and test them on each signal, so one that no longer resolves
        // makes the signal do nothing.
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
    // The order is the number of screens showing at this moment, so a screen opened over others
    // ranks above one opened alone. OnScreenHideDone later compares these numbers.
    screen->SetShowOrder(CountScreenShowing());
    if (GamePlayGroup* group = GamePlay()) group->SetGameState(screen);
    // Only the other screens still showing are told that they lost the focus; hidden ones are
    // passed over.
    for (const auto& ref : ListScreen())
        if (ScreenUI* other = ref.get(); other && other != screen && other->IsShow()) other->LostFocus();
}

// Walks the shown screens for the highest show order; on equal orders the one earlier in
// ListScreen is kept. With none left showing, neither the game state nor the focus is touched.
void UIGroup::OnScreenHideDone() {
    ScreenUI* top = nullptr;
    for (const auto& ref : ListScreen())
        if (ScreenUI* screen = ref.get(); screen && screen->IsShow() && (!top || screen->ShowOrder() > top->ShowOrder()))
            top = screen;
    if (!top) return;
    if (GamePlayGroup* group = GamePlay()) group->SetGameState(top);
    top->HaveFocus();
}

// The class name is written with its namespace because an accessor can carry the same name as its
// class, as ScreenShop does, and would hide it inside UIGroup.
#define TIDEWAR_DEFINE_ACCESSOR(accessor, T, ...) \
    Drovik::T* UIGroup::accessor() const { return Pool::Get<Drovik::T>(); }
TIDEWAR_ALL_SCREENS(TIDEWAR_DEFINE_ACCESSOR)
#undef TIDEWAR_DEFINE_ACCESSOR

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
    // Hiding has to come before Show: HideAllScreens goes over `screen` as well, so in the reverse
    // order it would be asked to close straight after opening.
    if (screen->isHideAllOtherScreen) {
        HideAllScreens();
    } else {
        for (const auto& other : screen->listHideNoEffect) HideScreen(other.get(), false);
        for (const auto& other : screen->listHideHaveEffect) HideScreen(other.get(), true);
    }
    screen->Show();
}

void UIGroup::HideScreen(ScreenUI* screen, bool isUseEffect) {
    // A screen already hidden is left alone, its show order included.
    if (!screen || screen->IsHide()) return;
    // Hide plays the closing effect, while SetActive switches the object off at once.
    if (isUseEffect) screen->Hide();
    else screen->SetActive(false);
    // Zero drops it below the screens with a positive order the next time a top screen is looked
    // for.
    screen->SetShowOrder(0);
}

void UIGroup::HideAllScreens() {
    for (const auto& screen : ListScreen()) HideScreen(screen.get(), true);
}

void UIGroup::HideAllPopup() {
    if (engine::Node* world = btnWorld.get())
        if (auto* button = world->GetComponent<engine::Button>()) button->onClick.Invoke();
    // Searched afresh on each call, unlike ListScreen, so popups created later are found too.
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
    // This has to stay ahead of Credit: an unknown kind would pass through both of its switches
    // and come back as credited, and icons would fly for nothing.
    if (!IsRewardType(type)) {
        engine::Log::Error("UIGroup: RewardCollect refused the unknown reward type " +
                           std::to_string(static_cast<int32_t>(type)));
        return;
    }
    // A sprite given by the caller wins. Without a table or a row for the kind it stays empty, and
    // the reward is still credited.
    if (spr.empty()) {
        auto config = Config();
        const RewardData* row = config->rewardConfig ? config->rewardConfig->GetRewardData(type) : nullptr;
        if (row) spr = row->sprite;
    }
    if (!trans) trans = node();
    // Credited before the event goes out, so a listener that redraws the counters reads balances
    // that already include the reward.
    if (!Credit(type, amount)) return;
    EventController::RaiseEvent(EventName::CUSTOM_REWARD_COLLECT,
                                EventParam(this, FLYING_ICONS, pos, trans, std::move(spr), transTo));
}

bool UIGroup::Credit(RewardType type, const BigInteger& amount) {
    // These kinds take the BigInteger whole and return before the 32-bit test: 5,000,000,000 gold
    // is accepted, while as many boss keys are refused.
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
        // The reward kind Net stocks the tool that SalvageToolType calls Nest.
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
    // The level number is already written at this point, so a missing bar or table costs only the
    // bar.
    if (!bar || !levels) return;
    // The bar measures against the entry of the next level: at level 4 with 30 experience and 120
    // listed for level 5 it fills to 0.25. An entry of zero or less gives an empty bar and avoids
    // the division.
    const int32_t next = levels->GetExpByLevel(battle->playerLevel + 1);
    bar->SetFillAmount(next > 0 ? static_cast<float>(battle->playerExp) / static_cast<float>(next) : 0.0f);
}

void UIGroup::SuggestHand(engine::Vector3 pos) {
    HandSuggestion* hand = handSuggest.get();
    if (!hand) return;
    engine::Node* object = hand->node();
    object->SetActive(true);
    // Without a sorting of its own the canvas follows the hierarchy, which lets SetAsLastSibling
    // below bring the hand over its siblings.
    if (auto* canvas = object->GetComponent<engine::Canvas>()) canvas->overrideSorting = false;
    object->transform().SetPosition(pos);
    object->SetAsLastSibling();
    isHandSuggestShown = true;
    hand->PlayAnim();
}

void UIGroup::HideHandSuggest() {
    // Cleared even without a hand object, whereas SuggestHand sets it only when there is one.
    isHandSuggestShown = false;
    if (HandSuggestion* hand = handSuggest.get()) hand->node()->SetActive(false);
}

void UIGroup::UpdateLockMenu() {
    QuestController* quest = Quest();
    // Without a quest controller the saved quest id stands in.
    const int32_t number = quest ? quest->CurrentQuestNumber() : PlayerData()->questId;
    const auto game = Game();
    // One gate is exclusive and the next inclusive: quest 35 keeps the aircraft tab locked and 36
    // opens it, while quest 43 itself opens the expeditions.
    if (engine::Button* button = btnAircraft.get()) button->interactable = number > AIRCRAFT_TAB_AFTER_QUEST;
    if (engine::Button* button = btnExpedition.get())
        button->interactable = number >= EXPEDITION_TAB_FROM_QUEST || game->isUnlockSiegeTrait;
    if (engine::Button* button = btnShopSummon.get()) button->interactable = true;
    if (engine::Button* button = btnTower.get()) {
        button->node()->SetActive(game->isHaveRnS);
        // Level 20 is still locked and 21 opens the tower. While the tab is hidden its
        // interactable flag is left as it was.
        if (game->isHaveRnS) button->interactable = PlayerData()->level > TOWER_TAB_AFTER_LEVEL;
    }
}

}  // namespace Drovik
