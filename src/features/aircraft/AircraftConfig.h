#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/aircraft/AircraftData.h"
#include "features/aircraft/AircraftSlotUnlockData.h"
#include "features/aircraft/AircraftTags.h"
#include "features/equipment/Grade.h"
#include "features/equipment/MissingIdLog.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "features/SheetCells.h"
#endif

namespace Drovik {

/// The aircraft the player can own, one row per level, their pictures and the rules that
/// open the five aircraft slots. Ids are 0, 1, 2 ... in list order; aircraft id + 1 is what
/// five maxed copies of aircraft id fuse into.
///
/// Look-ups walk the lists in stored order and answer the first match. An id the catalogue
/// lacks (a save from an older table) answers none and is logged once.
class AircraftConfig : public BaseConfig {
public:
    static constexpr std::string_view OWNED_EFFECT = "Owned Effect";

    std::vector<AircraftData> aircrafts;
    /// Sprite names, one per aircraft id.
    std::vector<std::string> listAircraftSpr;
    /// One row per aircraft slot.
    std::vector<AircraftSlotUnlockData> unlockData;
    std::string docURL;

    /// The aircraft's row of that level; nullptr for an unknown id or a level without a row.
    const AircraftUpgradeData* GetAircraftDataByLevel(int32_t id, int32_t level) const;
    /// The aircraft, or nullptr (not logged: asking is how callers test for it).
    const AircraftData* GetAircraftData(int32_t id) const;
    /// The aircraft's grade; none for an unknown id.
    std::optional<Grade> GetAircraftRarity(int32_t id) const;
    /// The catalogue's own tag list of the aircraft; nullptr for an unknown id.
    const std::vector<AircraftTags>* GetAircraftTags(int32_t id) const;
    /// Every aircraft of that grade, in catalogue order (a new list of the catalogue's rows).
    std::vector<const AircraftData*> GetAircraftInfoByRarity(Grade grade) const;
    /// For every aircraft of grade `id`, its row at `level` (nullptr where it has none).
    std::vector<const AircraftUpgradeData*> GetAircraftByRarity(int32_t id, int32_t level) const;
    /// The sprite at index id, without wrapping; "" (logged) when the list has no such entry.
    std::string GetAircraftSpr(int32_t id) const;
    /// The sprite at id modulo the list's length; "" (logged) for an empty list or a negative id.
    std::string GetAircraftSprite(int32_t id) const;
    /// The unlock rule of that slot, or nullptr.
    const AircraftSlotUnlockData* GetUnlockData(int32_t slot) const;

#if defined(TIDEWAR_DEV_TOOLS)
    /// The developer import: rebuilds `aircrafts` from the designers' sheet (rows and columns as
    /// the sheet counts them). Row 5 holds "Owned Effect" at each grade block, whose grade row 1
    /// names one column to its right; row 2 names the aircraft from column C, row 4 their attack
    /// speeds; rows 6 on are the levels (A the cost, B the level, the block's column the owned
    /// effect, the aircraft's own column its damage factor, "%" trimmed). The sheet holds no tags: each aircraft keeps those of the row of its id. The
    /// failure's message, or empty; on failure the list is as it was.
    std::string LoadFromGoogleDoc(const SheetRows& rows);
    /// Drops the thousands commas of every damage factor, so that each reads as a plain number.
    void Refactor();
#endif

    DROVIK_JSON_DECLARE(AircraftConfig)  // members listed in features/aircraft/AircraftJson.cpp

private:
    const AircraftData* FindLogged(int32_t id) const;

    MissingIdLog m_missing{"AircraftConfig"};
};

}  // namespace Drovik
