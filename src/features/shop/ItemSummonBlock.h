#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "features/shop/ShopSaveData.h"
#include "features/shop/SummonType.h"
#include "features/shop/SummonUI.h"

namespace Drovik {

/// What the gear and the aircraft block differ in: the summon event, the advertisement's
/// position, and their fields of the shop record.
struct ItemSummonKind {
    std::string_view eventName;
    const char* adPosition;
    SummonType type;
    int32_t ShopSaveData::*numSummonAds;
    int32_t ShopSaveData::*dailyFreeSummon;
    void (ShopSaveData::*addNumSummon)();

    /// The day's advertisement summon, granted: answers its size before it grows, grows it
    /// (to 35 at most) and leaves one fewer for today (never below 0).
    int32_t TakeAdSummon(ShopSaveData& shop) const;
    /// "Summon x" and the advertisement summon's size.
    std::string AdSummonText(const ShopSaveData& shop) const;
    /// The day's advertisement summons left, of 3.
    std::string AdsLeftText(const ShopSaveData& shop) const;
};

/// The advertisement summons a day of each kind.
inline constexpr int32_t ADS_PER_DAY = 3;

/// The gem-paid blocks' shared rules, over one `ItemSummonKind`.
class ItemSummonBlock : public SummonUI {
public:
    static constexpr int32_t SMALL_QUANTITY = 11;
    static constexpr int32_t LARGE_QUANTITY = 35;
    static constexpr int32_t SMALL_PRICE = 500;
    static constexpr int32_t LARGE_PRICE = 1500;

    /// The base texts and bar, the advertisement summon's size and the day's count left, and
    /// the buttons the gems and the count allow.
    void UpdateUI(int32_t level, int32_t curExp, int32_t maxExp) override;

protected:
    explicit ItemSummonBlock(const ItemSummonKind& kind) : m_kind(kind) {}

    void OnSumX11() override;
    void OnSumFree() override;
    void OnInfo() override;
    /// Pays the large price and raises the large summon; the tutorial's update is raised before
    /// (`isTutorialFirst`) or after it.
    void LargeSummon(bool isTutorialFirst);
    /// The shop can give the block's summon in full; checked before any payment (logged if not).
    bool CanSummon() const;

private:
    const ItemSummonKind& m_kind;
};

}  // namespace Drovik
