/*
 * Answers look-ups in the accessory and purchase-step tables and, in developer builds, refills
 * those tables from sheets. The look-ups scan the vectors and return pointers into them, so a
 * successful import leaves earlier pointers to the replaced rows dangling. Both imports work on a
 * local list and move it into the member as their last step; a bad cell throws inside the pass and
 * comes back as the returned message.
 */
#include "features/accessories/AccessoriesConfig.h"

#include <algorithm>
#if defined(TIDEWAR_DEV_TOOLS)
#include <stdexcept>
#endif

namespace Drovik {

const AccessoriesUpgradeData* AccessoriesConfig::GetLevelData(int32_t id, int32_t level) const {
    const AccessoriesData* accessory = GetAccessoriesData(id);
    if (!accessory) {
        // An unknown id is reported here and not in `GetAccessoriesData`, so callers can probe for
        // an id through that method without logging.
        m_missing.Report("accessory", id);
        return nullptr;
    }
    return accessory->GetLevelData(level);
}

const AccessoriesData* AccessoriesConfig::GetAccessoriesData(int32_t id) const {
    for (const AccessoriesData& accessory : accessories)
        if (accessory.id == id) return &accessory;
    return nullptr;
}

std::vector<const AccessoriesData*> AccessoriesConfig::GetAllAccessoriesData(AccessoriesType type) const {
    std::vector<const AccessoriesData*> found;
    for (const AccessoriesData& accessory : accessories)
        if (accessory.type == type) found.push_back(&accessory);
    return found;
}

const AccessoriesUnlockData* AccessoriesConfig::GetAccessoriesUnlockData(int32_t count) const {
    // Just the upper end is clamped: 40 reads step 28, while 0 or a negative count is looked up as
    // it is.
    const int32_t step = std::min(count, MAX_UNLOCK_STEP);
    for (const AccessoriesUnlockData& row : unlockData)
        if (row.id == step) return &row;
    return nullptr;
}


#if defined(TIDEWAR_DEV_TOOLS)
namespace {

// A price as the sheet shows it ("1,500") in the big-number text form.
std::string Price(const SheetRows& rows, size_t row, size_t column) {
    std::string text = SheetCells::Text(rows, row, column);
    std::erase(text, ',');
    return text;
}

}  // namespace

std::string AccessoriesConfig::LoadFromGoogleDoc(const SheetRows& rows) {
    constexpr size_t FIRST_BLOCK = 2;
    constexpr size_t BLOCK_WIDTH = 4;
    constexpr size_t FIRST_LEVEL = 2;
    if (rows.empty()) return "the sheet has no id row";
    try {
        // Starts from a copy because the sheet fills just part of each accessory; those without a
        // block keep their old levels.
        std::vector<AccessoriesData> built = accessories;
        size_t filled = 0;
        // Blocks start at columns 2, 6, 10 and so on, as far as the id row reaches. A block
        // without an id is skipped, not taken as the end.
        for (size_t c = FIRST_BLOCK; c < rows[0].size(); c += BLOCK_WIDTH) {
            if (SheetCells::Text(rows, 0, c).empty()) continue;
            const int32_t id = SheetCells::Integer(rows, 0, c);
            auto item = std::find_if(built.begin(), built.end(), [&](const AccessoriesData& a) { return a.id == id; });
            if (item == built.end()) throw std::invalid_argument(SheetCells::Failure(0, c, "no accessory has this id"));
            std::string description = SheetCells::Text(rows, 1, c);
            // Replaces one character, so the percent sign stays: "+X% attack" becomes "+{0}%
            // attack". Just the first "X%" is changed.
            if (const size_t x = description.find("X%"); x != std::string::npos) description.replace(x, 1, "{0}");
            item->description = description;
            // Old levels go before the new ones are appended; if an id occurs in two blocks, the
            // later one wins.
            item->levels.clear();
            // Column A holds the level numbers for all blocks, so every accessory gets the same
            // set of rows.
            for (size_t r : SheetCells::LevelRows(rows, FIRST_LEVEL, 0)) {
                AccessoriesUpgradeData& level = item->levels.emplace_back();
                level.level = SheetCells::Integer(rows, r, 0);
                level.enhanceCost = Price(rows, r, c);
                level.ownedEffect = SheetCells::WithoutPercent(SheetCells::Text(rows, r, c + 1));
                level.ownedEffect_1 = SheetCells::WithoutPercent(SheetCells::Text(rows, r, c + 2));
                const std::string equipped = SheetCells::WithoutPercent(SheetCells::Text(rows, r, c + 3));
                level.equippedEffect = equipped == "-" ? "" : equipped;
            }
            ++filled;
        }
        if (filled == 0) return "the sheet's first row names no accessory from column C";
        // Reached when every block has been read, which keeps a failed import from leaving
        // half-filled levels.
        accessories = std::move(built);
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}

std::string AccessoriesConfig::LoadFromGoogleDoc1(const SheetRows& rows) {
    constexpr size_t KINDS = 7;
    try {
        // Starts empty, unlike the accessory import: steps absent from the sheet are dropped.
        std::vector<AccessoriesUnlockData> built;
        for (size_t r : SheetCells::LevelRows(rows, 1, 0)) {
            AccessoriesUnlockData& step = built.emplace_back();
            step.id = SheetCells::Integer(rows, r, 0);
            step.shell = Price(rows, r, 1);
            for (size_t k = 0; k < KINDS; ++k) {
                // The number is parsed for checking; the row stores the cell's text, so the
                // sheet's own spelling of the weight is kept.
                const float weight = SheetCells::Number(rows, r, 2 + k);
                if (weight < 0) throw std::invalid_argument(SheetCells::Failure(r, 2 + k, "a weight below 0"));
                const std::string text = SheetCells::WithoutPercent(SheetCells::Text(rows, r, 2 + k));
                // An empty weight is written as "0" to hold its place, since the position in the
                // space-separated list tells the kind: "10%", "" and "5" give "10 0 5".
                step.rate += (k ? " " : "") + (text.empty() ? std::string("0") : text);
            }
        }
        if (built.empty()) return "the sheet has no purchase steps after its header";
        unlockData = std::move(built);
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}
#endif

}  // namespace Drovik
