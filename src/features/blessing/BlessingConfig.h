#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/blessing/BlessData.h"
#include "features/blessing/BlessSpriteData.h"
#include "features/blessing/BlessingType.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "features/SheetCells.h"
#endif

namespace Drovik {

/// The level rows of the three blessings (levels 1 to 30 each).
class BlessingConfig : public BaseConfig {
public:
    std::vector<BlessData> militaryFunding;
    std::vector<BlessData> premiumAmmo;
    std::vector<BlessData> fastReload;
    std::vector<BlessSpriteData> blessSpriteDatas;
    std::string docURL;

    /// The first row of that level in the blessing's list (`militaryFunding` for any value
    /// other than `PremiumAmmo` and `FastReload`); nullptr when there is none.
    const BlessData* GetBlessingData(int32_t level, BlessingType type) const;

#if defined(TIDEWAR_DEV_TOOLS)
    /// The developer import: rebuilds the three level lists from the designers' sheet, one
    /// level per row from row 5 (the level in column A; the funding, ammunition and reload
    /// percents in columns B, D and F, "%" trimmed). The failure's message, or empty; on
    /// failure the lists are as they were.
    std::string LoadFromGoogleDoc(const SheetRows& rows);
#endif

    DROVIK_JSON_DECLARE(BlessingConfig)  // members listed in features/blessing/BlessingJson.cpp
};

}  // namespace Drovik
