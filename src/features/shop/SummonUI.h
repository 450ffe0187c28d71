#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "features/shop/RewardAdGate.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Drovik {

/// One block of the summon panel: its summon level and experience, the buy buttons the player
/// can afford and the daily advertisement summon. A press pays, then raises the summon event
/// with the block as sender; a press the balance cannot pay for changes nothing. The widgets
/// are set before the block's object is first activated, which wires the buttons.
class SummonUI : public _BaseBehaviour {
public:
    /// What the experience text reads once the summon level has no next row.
    static constexpr std::string_view MAX_TEXT = "MAX";

    engine::Ref<engine::Button> btnSumX11;
    engine::Ref<engine::Button> btnSumX35;
    engine::Ref<engine::Button> btnSumX35Free;
    engine::Ref<engine::Button> btnInfo;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtExp;
    engine::Ref<engine::Text> txtSummonAds;
    engine::Ref<engine::Text> txtFreeSummonAds;
    /// The experience bar, a filled picture.
    engine::Ref<engine::Image> bar;

    /// "Level: " and the level, the experience as "cur/max" and the bar at cur / max. A `maxExp`
    /// of `ShopSummonConfig::UNREACHABLE_EXP` (no next level) reads "MAX" with a full bar.
    virtual void UpdateUI(int32_t level, int32_t curExp, int32_t maxExp);

    /// A rewarded advertisement asked for by this block has not answered yet.
    bool isAdOpen() const { return m_ad.isOpen(); }

    /// Pays `price` gems and answers true, or answers false and changes nothing when the
    /// balance is below it.
    static bool PayGems(const BigInteger& price);
    /// "(left/perDay)", the advertisement summons left today.
    static std::string DailyLeftText(int32_t left, int32_t perDay);
    static void SetText(const engine::Ref<engine::Text>& text, std::string value);
    static void SetShown(const engine::Ref<engine::Button>& button, bool isShown);

protected:
    void Awake() override;

    virtual void OnSumX11() = 0;
    virtual void OnSumX35() = 0;
    virtual void OnSumFree() = 0;
    virtual void OnInfo() {}

    /// Raises `eventName` with this block as sender and `quantity` in p0.
    void RaiseSummon(std::string_view eventName, int32_t quantity);
    /// "GamePlay.TUTORIAL_UPDATE" with p0 true.
    void RaiseTutorialUpdate();
    /// Shows a rewarded advertisement; `reward` runs once, in its reward callback, after
    /// `CountRewardAds` at `position` was pushed. A press while an earlier one is open is ignored.
    void ShowRewardAd(std::string position, std::function<void()> reward) { m_ad.Show(std::move(position), std::move(reward)); }


private:
    RewardAdGate m_ad;
};

}  // namespace Drovik
