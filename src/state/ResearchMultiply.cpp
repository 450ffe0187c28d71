/*
 * Sums the research bonuses of one kind into a percent factor. Each call walks the table and the
 * research record again, so a finished level counts from the next call on.
 */
#include "state/ResearchMultiply.h"

#include <memory>
#include <string>

#include "core/Pool.h"
#include "features/research/ResearchConfig.h"
#include "features/research/ResearchSaveData.h"
#include "state/ContributorTables.h"
#include "state/MissingRowLog.h"

namespace Drovik {

namespace {

BigInteger Bonus(ResearchType type) {
    // The neutral factor, also the answer without a table. Bonuses add up instead of compounding:
    // 5 and 10 give 115.
    BigInteger total = 100;
    const ResearchConfig* table = ContributorTables::Research();
    if (!table) return total;
    std::shared_ptr<ResearchSaveData> record = Pool::Get<ResearchSaveData>();
    for (const ResearchNodeData& listed : table->datas) {
        if (listed.type != type) continue;
        const ResearchNodeData* node = table->GetNodeData(listed.id);
        const int32_t level = record->GetLevelResearchNode(listed.id);
        // Level 0 is an ordinary state and passes silently; only a reached level without a row is
        // reported.
        if (!node || level < 1) continue;
        if (const ResearchData* row = node->GetResearchLevelData(level)) {
            // Takes the row of the current level alone, so lower levels' bonuses are not added on
            // top.
            total += row->bonus;
        } else {
            MissingRowLog::Report("ResearchMultiply: node " + std::to_string(listed.id) + " has no row for level " +
                                  std::to_string(level) + "; it adds nothing");
        }
    }
    return total;
}

}  // namespace

BigInteger ResearchMultiply::GetAtkMultiplyValue() const { return Bonus(ResearchType::Atk); }

BigInteger ResearchMultiply::GetHpMultiplyValue() const { return Bonus(ResearchType::Hp); }

}  // namespace Drovik
