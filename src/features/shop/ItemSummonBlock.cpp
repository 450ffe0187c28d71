/*
 * Runs one summon panel of the shop, paid with gems or with an advertisement. The kind object
 * holds pointers to members of the shop record, so the same code serves different kinds, each with
 * its own counters. Every summon first asks the shop controller whether it can be given in full,
 * then takes its payment, and only then raises the kind's event with the quantity.
 */
#include "features/shop/ItemSummonBlock.h"

#include <algorithm>

#include "core/Controllers.h"
#include "core/IGameScreens.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "features/shop/ShopController.h"
#include "state/PlayerSecret.h"

namespace Drovik {

namespace {

constexpr std::string_view SUMMON_PREFIX = "Summon x";

}  // namespace

int32_t ItemSummonKind::TakeAdSummon(ShopSaveData& shop) const {
    // The size before it grows: the first advertisement summon brings 11 and makes the next 12.
    const int32_t quantity = shop.*numSummonAds;
    (shop.*addNumSummon)();
    shop.*dailyFreeSummon = std::max(0, shop.*dailyFreeSummon - 1);
    return quantity;
}

std::string ItemSummonKind::AdSummonText(const ShopSaveData& shop) const {
    return std::string(SUMMON_PREFIX) + std::to_string(shop.*numSummonAds);
}

std::string ItemSummonKind::AdsLeftText(const ShopSaveData& shop) const {
    return SummonUI::DailyLeftText(shop.*dailyFreeSummon, ADS_PER_DAY);
}

void ItemSummonBlock::UpdateUI(int32_t level, int32_t curExp, int32_t maxExp) {
    SummonUI::UpdateUI(level, curExp, maxExp);
    // The qualified name is needed because plain `ShopSaveData` is also the accessor function
    // called here.
    const Drovik::ShopSaveData& shop = *ShopSaveData();
    SetText(txtSummonAds, m_kind.AdSummonText(shop));
    SetText(txtFreeSummonAds, m_kind.AdsLeftText(shop));
    SetShown(btnSumX35Free, shop.*m_kind.dailyFreeSummon > 0);
    const BigInteger& gems = PlayerData()->gem;
    SetShown(btnSumX35, gems >= BigInteger(LARGE_PRICE));
    SetShown(btnSumX11, gems >= BigInteger(SMALL_PRICE));
}

bool ItemSummonBlock::CanSummon() const {
    const Drovik::ShopController* shop = Controllers::Get<Drovik::ShopController>();
    if (!shop) {
        engine::Log::Error("ItemSummonBlock: no ShopController; the summon is refused");
        return false;
    }
    return shop->CanGiveFullSummon(m_kind.type);
}

void ItemSummonBlock::OnSumX11() {
    // The order matters: a summon that cannot be given in full is refused before any gems are
    // spent.
    if (!CanSummon() || !PayGems(BigInteger(SMALL_PRICE))) return;
    RaiseSummon(m_kind.eventName, SMALL_QUANTITY);
}

void ItemSummonBlock::LargeSummon(bool isTutorialFirst) {
    if (!CanSummon() || !PayGems(BigInteger(LARGE_PRICE))) return;
    // In the first tutorial summon the tutorial moves on before the summon event; otherwise it is
    // told afterwards.
    if (isTutorialFirst) RaiseTutorialUpdate();
    RaiseSummon(m_kind.eventName, LARGE_QUANTITY);
    if (!isTutorialFirst) RaiseTutorialUpdate();
}

void ItemSummonBlock::OnSumFree() {
    if (!CanSummon()) return;
    // The advertisement ends later, when this block may be gone, so the callback holds a reference
    // it can test. If the block is gone, no summon is raised and no counter changes.
    engine::Ref<ItemSummonBlock> self(this);
    ShowRewardAd(m_kind.adPosition, [self] {
        ItemSummonBlock* block = self.get();
        if (!block) return;
        const ItemSummonKind& kind = block->m_kind;
        Drovik::ShopSaveData& shop = *ShopSaveData();
        // The argument is evaluated first, so the counters have already moved when the event is
        // raised, and the label set next shows the following summon's size.
        block->RaiseSummon(kind.eventName, kind.TakeAdSummon(shop));
        SetText(block->txtSummonAds, kind.AdSummonText(shop));
    });
}

void ItemSummonBlock::OnInfo() {
    Screens()->ShowSummonInfo(m_kind.type);
}

}  // namespace Drovik
