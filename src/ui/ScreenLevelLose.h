#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "features/shop/RewardAdGate.h"
#include "modes/LoseType.h"
#include "ui/ScreenUI.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace Drovik {

class UiKit;

/// The level-lose screen: tells why the level was lost, offers an attack upgrade and extra
/// ships (for gold, or for a rewarded advertisement), a way to the summon panel and a retry,
/// and closes itself after `maxTime` seconds of game time. Closing hands over to the
/// end-of-level advertisement step, which starts the next try.
///
/// Each showing closes once: one "GamePlay.END_LEVEL_ADS" however many closes arrive, and an
/// advertisement's reward that comes after the screen closed (or after a later showing began)
/// still grants its offer but closes nothing.
class ScreenLevelLose : public ScreenUI {
public:
    static constexpr std::string_view TIME_UP = "Time\u2019s Up";
    static constexpr std::string_view SUNK = "Admiral Ship has been sunk!";
    /// The auto-close time the screen takes when it starts.
    static constexpr float AUTO_CLOSE = 5.0f;
    /// The countdown line: this, the whole seconds left, then ")".
    static constexpr std::string_view TIME_PREFIX = "(Auto close in <color=green>";
    /// The shop button shows once the player's guided quest is past this one.
    static constexpr int32_t SHOP_QUEST = 12;
    /// The advertisement offers' sizes.
    static constexpr int32_t ADS_ATK_UPGRADES = 5;
    static constexpr int32_t ADS_SHIPS = 2;
    static constexpr const char* PLACEMENT_ATK = "LOSEATK";
    static constexpr const char* PLACEMENT_SHIP = "LOSESHIP";
    /// The values "UPGRADE_CHANGE" carries for the ship price and the attack cost.
    static constexpr int32_t UPGRADE_SHIP = 1;
    static constexpr int32_t UPGRADE_ATK = 3;

    // --- the buttons; the offers are shown one of each list at a time ---
    engine::Ref<engine::Button> btnRetry;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::Button> btnGet1Ship;
    engine::Ref<engine::Button> btnGet2Ship;
    engine::Ref<engine::Button> btnGet1Atk;
    engine::Ref<engine::Button> btnGet5Atk;
    std::vector<engine::Ref<engine::Button>> listBtnAtk;
    std::vector<engine::Ref<engine::Button>> listBtnShip;

    float maxTime = AUTO_CLOSE;
    float time = 0;
    bool isCountingTime = false;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtUpShipCost;
    engine::Ref<engine::Text> txtUpAtkCost;
    engine::Ref<engine::Text> txtLose;
    /// Advertisement marks on the paid offers, shown when gold does not cover them.
    engine::Ref<engine::Node> adsAtk;
    engine::Ref<engine::Node> adsShip;
    /// Stands in the shop button's place while the shop is locked.
    engine::Ref<engine::Node> lockShop;
    LoseType loseType = LoseType::None;

    /// The screen under `parent`, hidden, with its buttons in the lists (paid offer first).
    static engine::Ref<ScreenLevelLose> Build(UiKit& kit, engine::Node& parent);

    /// The reason's line.
    static std::string_view LoseText(LoseType type) { return type == LoseType::Time ? TIME_UP : SUNK; }

    /// The fleet holds at least its size less two ships.
    bool isHaveEnoughFleet() const;
    bool isHaveEnoughGoldAtk() const;
    bool isHaveEnoughGoldShip() const;

    /// Stores the reason, writes its line and shows the screen.
    void SetData(LoseType type);
    /// Starts the count and draws the offers.
    void Show() override;
    /// Raises "GamePlay.END_LEVEL_ADS", once per showing.
    void Hide() override;
    /// Writes the costs and the advertisement marks and shows one offer of each list: one of
    /// the two is always entry 0 of its list. A list of fewer than two candidates gives 0
    /// without a draw.
    void GetBtnUpgrade();
    /// One attack level, paid in gold or `isFree`; without the gold, a rewarded advertisement
    /// that grants it.
    void AtkUp(bool isFree);
    /// One more ship, paid in gold or `isFree`; without the gold, a rewarded advertisement
    /// that grants it.
    void ShipUp(bool isFree);
    /// An advertisement of the screen is open: its offers wait for it.
    bool IsAdOpen() const { return m_ads.isOpen(); }
    /// How many times this screen has been shown.
    int32_t Showing() const { return m_showing; }

protected:
    void Awake() override;
    void Start() override { maxTime = AUTO_CLOSE; }
    void Update() override;

private:
    /// No showing: the screen counts its showings from 1.
    static constexpr int32_t NO_SHOWING = 0;
    /// A rewarded advertisement whose reward grants `times` free calls of `up`, then closes
    /// showing `closing` if it is still on screen.
    void OfferByAd(const char* placement, int32_t times, void (ScreenLevelLose::*up)(bool), int32_t closing);
    /// Closes the screen when `showing` is still the showing on screen.
    void HideShowing(int32_t showing);
    /// What the screen does when its close transition ends.
    void OnHideDone();

    RewardAdGate m_ads;
    int32_t m_showing = 0;
};

}  // namespace Drovik
