/*
 * Answers look-ups in the aircraft catalogue by linear scan and, in developer builds, rebuilds it
 * from the designers' sheet. Level row, grade and tags are reached through FindLogged, which adds
 * a report to the plain search of GetAircraftData. The pointers handed out lead into the config's
 * own vectors, so they must not be kept across an import, which replaces `aircrafts`.
 */
#include "features/aircraft/AircraftConfig.h"

#if defined(TIDEWAR_DEV_TOOLS)
#include <stdexcept>
#endif

#include "engine/Log.h"

namespace Drovik {

const AircraftData* AircraftConfig::GetAircraftData(int32_t id) const {
    for (const AircraftData& aircraft : aircrafts)
        if (aircraft.id == id) return &aircraft;
    return nullptr;
}

const AircraftData* AircraftConfig::FindLogged(int32_t id) const {
    const AircraftData* aircraft = GetAircraftData(id);
    if (!aircraft) m_missing.Report("aircraft", id);
    return aircraft;
}

const AircraftUpgradeData* AircraftConfig::GetAircraftDataByLevel(int32_t id, int32_t level) const {
    const AircraftData* aircraft = FindLogged(id);
    // Null has two causes: an unknown id, which is reported, or a known aircraft without that
    // level, which is not.
    return aircraft ? aircraft->GetLevelData(level) : nullptr;
}

std::optional<Grade> AircraftConfig::GetAircraftRarity(int32_t id) const {
    const AircraftData* aircraft = FindLogged(id);
    return aircraft ? std::optional<Grade>(aircraft->grade) : std::nullopt;
}

const std::vector<AircraftTags>* AircraftConfig::GetAircraftTags(int32_t id) const {
    const AircraftData* aircraft = FindLogged(id);
    // A known aircraft without tags gives a pointer to an empty list, which callers can tell from
    // the nullptr of an unknown id.
    return aircraft ? &aircraft->tags : nullptr;
}

std::vector<const AircraftData*> AircraftConfig::GetAircraftInfoByRarity(Grade grade) const {
    std::vector<const AircraftData*> found;
    for (const AircraftData& aircraft : aircrafts)
        if (aircraft.grade == grade) found.push_back(&aircraft);
    return found;
}

std::vector<const AircraftUpgradeData*> AircraftConfig::GetAircraftByRarity(int32_t id, int32_t level) const {
    std::vector<const AircraftUpgradeData*> rows;
    for (const AircraftData& aircraft : aircrafts)
        if (static_cast<int32_t>(aircraft.grade) == id) rows.push_back(aircraft.GetLevelData(level));
    return rows;
}

std::string AircraftConfig::GetAircraftSpr(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= listAircraftSpr.size()) {
        engine::Log::Warning("AircraftConfig: no sprite at index " + std::to_string(id));
        return {};
    }
    return listAircraftSpr[static_cast<size_t>(id)];
}

std::string AircraftConfig::GetAircraftSprite(int32_t id) const {
    // The empty list must be ruled out before the modulo below, which would otherwise divide by
    // zero.
    if (listAircraftSpr.empty() || id < 0) {
        engine::Log::Warning("AircraftConfig: no sprite for id " + std::to_string(id));
        return {};
    }
    // With 12 sprites, id 14 wraps to index 2.
    return listAircraftSpr[static_cast<size_t>(id) % listAircraftSpr.size()];
}

const AircraftSlotUnlockData* AircraftConfig::GetUnlockData(int32_t slot) const {
    for (const AircraftSlotUnlockData& row : unlockData)
        if (row.slot == slot) return &row;
    return nullptr;
}

#if defined(TIDEWAR_DEV_TOOLS)
std::string AircraftConfig::LoadFromGoogleDoc(const SheetRows& rows) {
    // Indexes count from 0, so FIRST_LEVEL 5 is sheet row 6.
    constexpr size_t GRADES = 0, NAMES = 1, SPEEDS = 3, EFFECTS = 4, FIRST_LEVEL = 5;
    try {
        // Built aside, so that an early return or a throw leaves `aircrafts` untouched.
        std::vector<AircraftData> built;
        const std::vector<size_t> columns = SheetCells::NamedColumns(rows, NAMES);
        // Runs parallel to `columns` and `built`: index i means the same aircraft in all three.
        std::vector<size_t> blocks;
        for (size_t c : columns) {
            const size_t block = SheetCells::BlockColumn(rows, EFFECTS, c, OWNED_EFFECT);
            AircraftData& aircraft = built.emplace_back();
            // The new entry is already in the list, so the first aircraft gets id 0.
            aircraft.id = static_cast<int32_t>(built.size() - 1);
            aircraft.grade = SheetCells::GradeOf(rows, GRADES, block + 1);
            aircraft.name = SheetCells::Text(rows, NAMES, c);
            aircraft.atkSpeed = SheetCells::Number(rows, SPEEDS, c);
            // Tags are the designers' choice in the table, not in the sheet.
            if (const AircraftData* previous = GetAircraftData(aircraft.id)) aircraft.tags = previous->tags;
            blocks.push_back(block);
        }
        if (built.empty()) return "the sheet names no aircraft in row 2";
        const std::vector<size_t> levelRows = SheetCells::LevelRows(rows, FIRST_LEVEL, 1);
        if (levelRows.empty()) return "the sheet has no level rows from row 6";
        for (size_t r : levelRows) {
            // One row object serves the whole sheet row: ReadLevel fills the shared part once,
            // then each aircraft overwrites the two fields of its own before push_back copies it.
            // With 3 aircraft and 30 level rows, each aircraft ends with 30 rows.
            AircraftUpgradeData row;
            SheetCells::ReadLevel(rows, r, row);
            for (size_t i = 0; i < built.size(); ++i) {
                row.ownedEffect = SheetCells::Text(rows, r, blocks[i]);
                row.correctionFactor = SheetCells::WithoutPercent(SheetCells::Text(rows, r, columns[i]));
                built[i].levels.push_back(row);
            }
        }
        // The only write to the catalogue, made after every cell has been read.
        aircrafts = std::move(built);
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}

// Edits the stored text in place: "1,250" becomes "1250", and a second run changes nothing.
void AircraftConfig::Refactor() {
    for (AircraftData& aircraft : aircrafts)
        for (AircraftUpgradeData& row : aircraft.levels)
            std::erase(row.correctionFactor, ',');
}
#endif

}  // namespace Drovik
