#include "state/VipAdsConfig.h"

#include <algorithm>
#include <cstdint>

namespace Drovik {

namespace {

VipAdsData Grown(int32_t level) {
    // 64-bit so a level near the 32-bit edge cannot overflow; the results are held in range.
    const int64_t above = static_cast<int64_t>(level) - 10;
    auto clamp = [](int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    VipAdsData row;
    row.level = level;
    row.numAds = clamp(100 * above + 600);
    row.atk = clamp(100 * above + 100);
    row.hp = clamp(20 * above + 20);
    return row;
}

}  // namespace

VipAdsData VipAdsConfig::GetAdsVipData(int32_t level) const {
    for (const VipAdsData& row : datas)
        if (row.level == level) return row;
    if (datas.empty()) {
        // Nothing to hold on to: the formula, kept from going negative or free.
        VipAdsData row = Grown(level);
        row.numAds = std::max(row.numAds, 1);
        row.atk = std::max(row.atk, 0);
        row.hp = std::max(row.hp, 0);
        return row;
    }
    int32_t lastLevel = datas.front().level;
    for (const VipAdsData& row : datas) lastLevel = std::max(lastLevel, row.level);
    if (level > lastLevel) return Grown(level);

    // The nearest row below, else the lowest row.
    const VipAdsData* below = nullptr;
    const VipAdsData* lowest = &datas.front();
    for (const VipAdsData& row : datas) {
        if (row.level < lowest->level) lowest = &row;
        if (row.level < level && (!below || row.level > below->level)) below = &row;
    }
    VipAdsData row = below ? *below : *lowest;
    row.level = level;
    return row;
}

}  // namespace Drovik
