#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/IGroup.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "features/quests/QuestChain.h"
#include "features/reward/RewardType.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/ScreenList.h"
#include "ui/ScreenShop.h"
#include "ui/ScreenUI.h"
#include "ui/popups/PopupExpedition.h"
#include "ui/popups/PopupReward.h"
#include "ui/popups/PopupSuggestNoads.h"
#include "ui/popups/PopupSummonAmmunition.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace Drovik {

class EffectGold;
class HandSuggestion;
class X2UI;
class Popups;
#define TIDEWAR_DECLARE_SCREEN(accessor, T, ...) class T;
TIDEWAR_ALL_SCREENS(TIDEWAR_DECLARE_SCREEN)
#undef TIDEWAR_DECLARE_SCREEN

/// The battle scene's UI root, registered in `Pool` as a group. It registers every screen below
/// it under its own class, keeps the show order and hands the focus (and the battle group's game
/// state) to the top shown screen when one closes, credits rewards, and writes the top bar.
class UIGroup : public _BaseBehaviour, public IGroup {
public:
    /// Icons one reward sends flying to its counter.
    static constexpr int32_t FLYING_ICONS = 10;

    // --- scene references ---
    engine::Ref<Drovik::Popups> popups;
    engine::Ref<engine::Text> textGold;
    engine::Ref<engine::Text> textGem;
    engine::Ref<engine::Text> textGold1;
    engine::Ref<engine::Text> textGem1;
    /// Flying-icon spawners sitting on the gold, gem and crystal counters.
    engine::Ref<EffectGold> effectGold;
    engine::Ref<EffectGold> effectGem;
    engine::Ref<EffectGold> effectCrystal;
    /// The speed booster, which the tutorial points at.
    engine::Ref<X2UI> x2UI;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Image> lvlImage;
    /// The world tab of the bottom menu; `HideAllPopup` presses it when there is one.
    engine::Ref<engine::Node> btnWorld;
    /// The waiting overlay shown from a purchase request until the store answers.
    engine::Ref<engine::Node> loadingObj;
    /// The bottom menu's holder, hidden while an expedition runs.
    engine::Ref<engine::Node> menuHolder;
    /// The tab containers' objects: exactly one or none is active.
    std::vector<engine::Ref<engine::Node>> listPanel;
    /// The pointing hint hand is showing.
    bool isHandSuggestShown = false;
    /// The quest line's tapping hint hand.
    engine::Ref<HandSuggestion> handSuggest;
    /// The bottom menu's gated tab buttons.
    engine::Ref<engine::Button> btnAircraft;
    engine::Ref<engine::Button> btnExpedition;
    engine::Ref<engine::Button> btnShopSummon;
    engine::Ref<engine::Button> btnTower;
    /// The aircraft tab opens past this quest number, the expeditions tab from the next one;
    /// the quest chain is checked against the same gates.
    static constexpr int32_t AIRCRAFT_TAB_AFTER_QUEST = QuestChain::AIRCRAFT_TAB_FROM_QUEST - 1;
    static constexpr int32_t EXPEDITION_TAB_FROM_QUEST = QuestChain::EXPEDITION_TAB_FROM_QUEST;
    /// The tower tab opens past this player level.
    static constexpr int32_t TOWER_TAB_AFTER_LEVEL = 20;

    // --- registration ---
    /// Registers the root, then every screen below it (the last one of a class wins).
    void LocateGroup() override;
    /// Every screen below the root, inactive ones included, in hierarchy order; collected on
    /// first use, so screens made later are never in it.
    const std::vector<engine::Ref<ScreenUI>>& ListScreen();
    /// Whether a screen of `ListScreen` that muffles the music is active in the scene: followed
    /// as the screens are switched on and off, not looked up.
    bool IsAmbientScreenOpen();

    // --- screen accessors: the registered screen of each class (nullptr, logged, when missing);
    // `PopupUpgradeFleet` answers the `PopupUpgradeFleetSize` ---
#define TIDEWAR_DECLARE_ACCESSOR(accessor, T, ...) Drovik::T* accessor() const;
    TIDEWAR_ALL_SCREENS(TIDEWAR_DECLARE_ACCESSOR)
#undef TIDEWAR_DECLARE_ACCESSOR

    // --- showing and hiding through the root ---
    void ShowScreen(ScreenUI* screen);
    void HideScreen(ScreenUI* screen, bool isUseEffect);
    void HideAllScreens();
    /// Every tab closes (the world tab is pressed) and every active popup is asked to hide;
    /// one in its scale-in refuses by its click lock.
    void HideAllPopup();
    int32_t CountScreenShowing();
    bool IsPauseGame();

    // --- the tab containers ---
    /// Hides every sub-panel of the tab containers except `screen` (absent: all of them).
    void SwitchScreenPanel(ScreenUI* screen);
    /// Activates `panel` among `listPanel` and deactivates every other (absent: all of them).
    void SwitchPanel(engine::Node* panel);

    // --- rewards and the top bar ---
    /// Credits `amount` of `type` to its record, then raises "CUSTOM_REWARD_COLLECT" for the
    /// flying icons (for every kind, also those credited elsewhere). An empty sprite takes the
    /// reward table's icon, an absent `trans` the root's node. A kind outside `RewardType`, or
    /// an amount beyond a 32-bit kind's range, is refused with a log line: nothing is credited
    /// and nothing flies.
    void RewardCollect(RewardType type, const BigInteger& amount, engine::Vector3 pos, std::string spr = {},
                       engine::Node* trans = nullptr, engine::Node* transTo = nullptr);
    /// Gold and gems into both pairs of counters, as suffix text.
    void UpdateCurrency();
    /// The admiral level and its experience bar.
    void UpdateShipLevel();
    /// Shows the hint hand at the world position `pos`, over its siblings, tapping from the start.
    void SuggestHand(engine::Vector3 pos);
    /// Hides the hint hand.
    void HideHandSuggest();
    /// The tab gates: aircraft past quest 35, expeditions from quest 43 (or while the siege
    /// unlock flag is on), the summon shop always, the tower shown with research and salvage
    /// and open past level 20. A finished chain has passed every quest.
    void UpdateLockMenu();

    // --- the bottom menu: the scene has no tab buttons, so these have nothing to redraw ---
    /// The menu's locks and dots.
    void UpdateMenu() {}
    /// Chooses the tab of `screen` (absent: the world tab).
    void ResetButtonMenu(ScreenUI* /*screen*/) {}

protected:
    /// Wires the focus and show order on every screen of `ListScreen`.
    void Start() override;

private:
    void OnScreenShow(ScreenUI* screen);
    void OnScreenHideDone();
    bool Credit(RewardType type, const BigInteger& amount);

    std::vector<engine::Ref<ScreenUI>> m_ListScreen;
    bool m_Listed = false;
    /// The screens of `ListScreen` active in the scene.
    std::shared_ptr<std::vector<engine::Ref<ScreenUI>>> m_ActiveScreens =
        std::make_shared<std::vector<engine::Ref<ScreenUI>>>();
};

}  // namespace Drovik
