/*
 * Adds up the bonuses of the mastery nodes of one kind that the player has raised. One template
 * walks the config table and asks the save record for each node's level; the public methods differ
 * only in the look-up that yields a bonus text and the reader that turns it into a number. Table
 * and record are fetched again on every call, so a newly raised node counts the next time a sum is
 * asked for.
 */
#include "state/MasteryBonusSum.h"

#include <memory>
#include <optional>
#include <string>

#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasterySaveData.h"
#include "state/MissingRowLog.h"

namespace Drovik {

namespace {

// `text` answers a raised node's bonus text at its level, or nothing.
template <class T, class Text, class Read>
T Sum(MasteryType type, T total, Text text, Read read) {
    // The mastery controller publishes both when it wakes.
    std::shared_ptr<MasteryConfig> table = Pool::Get<MasteryConfig>();
    std::shared_ptr<MasterySaveData> record = Pool::Get<MasterySaveData>();
    for (const MasteryData& listed : table->datas) {
        if (listed.type != type) continue;
        const MasteryData* node = table->GetNodeData(listed.id);
        const int32_t level = record->GetLevelMasteryNode(listed.id);
        // A node at level 0 has not been raised, and stopping here keeps it from being reported as
        // a missing row.
        if (!node || level <= 0) continue;
        // An empty answer leaves the total as it was, and the walk goes on; bonuses of 5 and 10
        // give 15.
        if (const std::optional<std::string> bonus = text(*node, level)) total = total + read(*bonus);
    }
    return total;
}

std::optional<std::string> ExactRow(const MasteryData& node, int32_t level) {
    if (const MasteryBonusData* row = node.GetLevelData(level)) return row->bonus;
    MissingRowLog::Report("Mastery: node " + std::to_string(node.id) + " has no bonus row for level " +
                          std::to_string(level) + "; it adds nothing");
    return std::nullopt;
}

std::optional<std::string> Capped(const MasteryData& node, int32_t level) { return node.GetMasteryBonusData(level); }

float ReadFloat(const std::string& text) { return NumberHelper::ToFloat(text); }
int32_t ReadInt(const std::string& text) { return NumberHelper::ToInt(text); }
BigInteger ReadBig(const std::string& text) { return NumberHelper::ToBigInt(text); }

}  // namespace

float MasteryBonusSum::SumFloat(MasteryType type) { return Sum(type, 0.0f, ExactRow, ReadFloat); }

int32_t MasteryBonusSum::SumInt(MasteryType type) { return Sum(type, int32_t{0}, ExactRow, ReadInt); }

BigInteger MasteryBonusSum::SumBig(MasteryType type) { return Sum(type, BigInteger(0), ExactRow, ReadBig); }

float MasteryBonusSum::CappedFloat(MasteryType type) { return Sum(type, 0.0f, Capped, ReadFloat); }

BigInteger MasteryBonusSum::CappedBig(MasteryType type) { return Sum(type, BigInteger(0), Capped, ReadBig); }

}  // namespace Drovik
