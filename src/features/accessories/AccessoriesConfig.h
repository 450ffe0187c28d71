#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/accessories/AccessoriesData.h"
#include "features/accessories/AccessoriesType.h"
#include "features/accessories/AccessoriesUnlockData.h"
#include "features/equipment/MissingIdLog.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "features/SheetCells.h"
#endif

namespace Drovik {

/// The accessories with their 400 level rows, and the purchase steps with their prices and
/// kind weights. Look-ups walk the lists in stored order and answer the first match.
class AccessoriesConfig : public BaseConfig {
public:
    /// The number of purchase steps: later counts read the last one.
    static constexpr int32_t MAX_UNLOCK_STEP = 28;

    std::vector<AccessoriesData> accessories;
    std::vector<AccessoriesUnlockData> unlockData;
    std::string docURL;
    std::string docURL1;

    /// The accessory's row of that level; nullptr for a level without a row, and for an id
    /// the table lacks (logged once).
    const AccessoriesUpgradeData* GetLevelData(int32_t id, int32_t level) const;
    /// The accessory, or nullptr.
    const AccessoriesData* GetAccessoriesData(int32_t id) const;
    /// Every accessory of that kind, in table order (a new list of the table's rows).
    std::vector<const AccessoriesData*> GetAllAccessoriesData(AccessoriesType type) const;
    /// The step whose `id` is `count`, counts above 28 reading step 28; nullptr when none.
    const AccessoriesUnlockData* GetAccessoriesUnlockData(int32_t count) const;

#if defined(TIDEWAR_DEV_TOOLS)
    /// The developer import of the level rows (the sheet at `docURL`). Each accessory is a
    /// block of four columns from C, its id in row 1 and its description in row 2 (the "X" of
    /// "X%" becomes "{0}"); rows 3 on are the levels: A the level, then in the block the
    /// enhancement cost, the owned attack and hit-point percents and the equipped effect ("%"
    /// dropped, "-" for none). An accessory keeps its name, grade, kind and pictures from the
    /// table. The failure's message, or empty; on failure the table is unchanged.
    std::string LoadFromGoogleDoc(const SheetRows& rows);
    /// The developer import of the purchase steps (the sheet at `docURL1`): after the header
    /// row, one step per row with A filled: A the step, B the shell price, C on the seven kind
    /// weights. As above for failures.
    std::string LoadFromGoogleDoc1(const SheetRows& rows);
#endif

    DROVIK_JSON_DECLARE(AccessoriesConfig)  // members listed in features/accessories/AccessoriesJson.cpp

private:
    MissingIdLog m_missing{"AccessoriesConfig"};
};

}  // namespace Drovik
