/*
 * Finds mastery nodes and icons by linear scan, so the first row wins when an id or kind repeats.
 * In developer builds it also rebuilds the node list from a sheet, and the new list replaces the
 * old one only after its rows have parsed.
 */
#include "features/mastery/MasteryConfig.h"

#if defined(TIDEWAR_DEV_TOOLS)
#include <stdexcept>
#endif

namespace Drovik {

const MasteryData* MasteryConfig::GetNodeData(int32_t id) const {
    for (const MasteryData& node : datas)
        if (node.id == id) return &node;
    return nullptr;
}

std::string MasteryConfig::GetMasterySprite(MasteryType type) const {
    for (const MasterySpriteData& row : sprDatas)
        if (row.type == type) return row.spr;
    return {};
}


#if defined(TIDEWAR_DEV_TOOLS)
std::string MasteryConfig::LoadFromGoogleDoc(const SheetRows& rows) {
    // Indexes count from 0: row 20 is the sheet's row 21, and column 10 is K.
    constexpr size_t LAST_CAPPED_ROW = 20;
    constexpr size_t FIRST_BONUS_COLUMN = 10;
    try {
        std::vector<MasteryData> built;
        for (size_t r : SheetCells::LevelRows(rows, 1, 0)) {
            MasteryData node;
            node.id = SheetCells::Integer(rows, r, 0);
            // The old list is still in `datas` here. An id it lacks keeps the default kind and
            // gets no links.
            if (const MasteryData* known = GetNodeData(node.id)) {
                node.type = known->type;
                node.linkedNode = known->linkedNode;
            }
            node.description = SheetCells::Text(rows, r, 3);
            node.cost = SheetCells::Integer(rows, r, 6);
            node.maxLevel = r <= LAST_CAPPED_ROW ? SheetCells::Integer(rows, r, 7) : MasteryData::UNLIMITED;
            for (size_t c = FIRST_BONUS_COLUMN; c < rows[r].size(); ++c) {
                const std::string bonus = SheetCells::Text(rows, r, c);
                if (bonus.empty()) break;
                MasteryBonusData& level = node.masteryBonusDatas.emplace_back();
                level.level = SheetCells::Integer(rows, 0, c);
                level.bonus = bonus.back() == '%' ? bonus.substr(0, bonus.size() - 1) : bonus;
            }
            built.push_back(std::move(node));
        }
        if (built.empty()) return "the sheet has no node rows after its header";
        // Node pointers handed out earlier refer to the old rows and must not be used after this.
        datas = std::move(built);
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}
#endif

}  // namespace Drovik
