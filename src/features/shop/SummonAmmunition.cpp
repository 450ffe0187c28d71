/*
 * Refreshes the ammunition block's texts, buttons and covers from the tap record, and turns each
 * press into a summon event. The two paid presses take spheres through PaySpheres before they
 * raise their event, while the free one waits for the advertisement's reward callback. Nothing
 * here creates ammunition or redraws the block after a press: the handlers change the balance or
 * the daily count and leave the rest to the event's listeners.
 */
#include "features/shop/SummonAmmunition.h"

#include <algorithm>

#include "core/EventName.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "modes/Game.h"
#include "modes/TapController.h"
#include "modes/TapDamgeSaveData.h"
#include "state/PlayerSecret.h"

namespace Drovik {

namespace {

// At or above the limit counts as full, so an inventory that already exceeds it still hides the
// buttons.
bool IsInventoryFull(const TapDamgeSaveData& tap) {
    return tap.AmmunitionOwned.size() >= TapController::MAX_AMMUNITION_INVENTORY;
}

// Pays `price` spheres, or answers false and changes nothing when the balance is below it.
bool PaySpheres(TapDamgeSaveData& tap, int32_t price) {
    // A balance equal to the price is enough: 10 spheres pay for a small summon and leave 0.
    if (tap.ammunitionGem < BigInteger(price)) return false;
    tap.AddGem(BigInteger(-price));
    return true;
}

}  // namespace

void SummonAmmunition::UpdateUI(int32_t level, int32_t curExp, int32_t maxExp) {
    SummonUI::UpdateUI(level, curExp, maxExp);
    // Runs after the base version, so it overwrites the level text and the bar but leaves the
    // experience text. Level 12, for example, reads "Level: 10" with a full bar.
    if (level >= SHOWN_MAX_LEVEL) {
        SetText(txtLevel, "Level: " + std::to_string(SHOWN_MAX_LEVEL));
        if (bar) bar->SetFillAmount(1);
    }
    const TapDamgeSaveData& tap = *TapData();
    const bool isFull = IsInventoryFull(tap);
    SetText(txtSummonAds, "Summon x1");
    SetText(txtFreeSummonAds, DailyLeftText(tap.dailyAdsSummon, 1));
    SetShown(btnSumX35Free, tap.dailyAdsSummon > 0 && !isFull);
    SetShown(btnSumX35, tap.ammunitionGem >= BigInteger(LARGE_PRICE) && !isFull);
    SetShown(btnSumX11, tap.ammunitionGem >= BigInteger(SMALL_PRICE) && !isFull);
    // This compares the player's own level, not the summon level passed in as `level`.
    SetActive(lockObj.get(), PlayerData()->level < UNLOCK_LEVEL);
    SetActive(fullObj.get(), isFull);
}

void SummonAmmunition::OnSumX11() {
    RaiseTutorialUpdate();
    if (Game()->isInTutorial) RaiseSummon(EventName::SUMMON_AMMUNITION, 1);
    if (!PaySpheres(*TapData(), SMALL_PRICE)) return;
    RaiseSummon(EventName::SUMMON_AMMUNITION, 1);
}

void SummonAmmunition::OnSumX35() {
    if (!PaySpheres(*TapData(), LARGE_PRICE)) return;
    RaiseSummon(EventName::SUMMON_AMMUNITION, LARGE_QUANTITY);
}

void SummonAmmunition::OnSumFree() {
    // The block can be destroyed while the advertisement is open, so the callback holds a Ref and
    // gives up before it touches the daily count.
    engine::Ref<SummonAmmunition> self(this);
    ShowRewardAd("AMMUNITION", [self] {
        SummonAmmunition* block = self.get();
        if (!block) return;
        TapDamgeSaveData& tap = *TapData();
        tap.dailyAdsSummon = std::max(0, tap.dailyAdsSummon - 1);
        block->RaiseSummon(EventName::SUMMON_AMMUNITION, 1);
    });
}

}  // namespace Drovik
