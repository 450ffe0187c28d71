/*
 * Keeps the catalogue of analytics events and derives number lists and revenue milestones from the
 * event names themselves. LoadData fills `listData` from two sheets through UpdateData, which
 * keeps one row per name. The list getters then scan the rows on each call, pass names that hold
 * their prefix to TryGetValueEvent and drop those without a clean number. Nothing is cached, so
 * the getters follow changes to `listData`.
 */
#include "services/AdjustAnalyticEventConfig.h"

#include <charconv>
#include <cstdint>

#include "core/StringHelper.h"
#include "engine/Log.h"

namespace Drovik {
namespace {

std::string Trim(const std::string& text) {
    const char* blank = " \t\r\n\f\v";
    const size_t from = text.find_first_not_of(blank);
    if (from == std::string::npos) return "";
    return text.substr(from, text.find_last_not_of(blank) - from + 1);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Header cells are trimmed but compared case-sensitively. A missing column gives -1, which the
// cell readers turn into an empty string.
int ColumnOf(const std::vector<std::string>& header, const std::string& name) {
    for (size_t i = 0; i < header.size(); ++i)
        if (Trim(header[i]) == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::map<std::string, std::string> AdjustAnalyticEventConfig::GetDictEvent() const {
    std::map<std::string, std::string> dict;
    for (const Param& row : listData)
        if (!row.gameEvent.empty() && !row.param.adjustEventId.empty()) dict[row.gameEvent] = row.param.adjustEventId;
    return dict;
}

// The pointer leads into `listData`, so it must not be kept across UpdateData or LoadData, which
// can move or clear the rows.
const AdjustAnalyticEventConfig::Param* AdjustAnalyticEventConfig::GetEventParam(const std::string& eventName) const {
    for (const Param& row : listData)
        if (row.gameEvent == eventName) return &row;
    return nullptr;
}

// The whole text between the markers must be one int32: "rev_all_ad_50_cent" with "rev_all_ad_"
// and "_cent" gives 50. Extra characters, an empty text or an overflow give no value.
std::optional<int32_t> AdjustAnalyticEventConfig::TryGetValueEvent(const std::string& origin, const std::string& first,
                                                                   const std::string& end) {
    const std::string between = Trim(StringHelper::GetBetweenString(origin, first, end));
    if (between.empty()) return std::nullopt;
    const char* begin = between.data();
    const char* stop = begin + between.size();
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    if (*begin == '+') ++begin;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, stop, value);
    if (ec != std::errc() || ptr != stop || begin == stop) return std::nullopt;
    return value;
}

std::vector<int32_t> AdjustAnalyticEventConfig::GetListValueEvent(const std::string& prefix, const std::string& end,
                                                                  const std::string& ignore) const {
    std::vector<int32_t> values;
    for (const Param& row : listData) {
        // The empty check is needed because every string contains the empty string; without it, a
        // call with no ignore text would skip all rows.
        if (!ignore.empty() && Contains(row.gameEvent, ignore)) continue;
        if (!Contains(row.gameEvent, prefix)) continue;
        if (auto n = TryGetValueEvent(row.gameEvent, prefix, end)) values.push_back(*n);
    }
    return values;
}

std::vector<std::pair<int32_t, std::string>> AdjustAnalyticEventConfig::GetListValueEventWithEvent(
    const std::string& prefix, const std::string& end) const {
    std::vector<std::pair<int32_t, std::string>> values;
    for (const Param& row : listData) {
        if (!Contains(row.gameEvent, prefix)) continue;
        if (auto n = TryGetValueEvent(row.gameEvent, prefix, end)) values.emplace_back(*n, row.gameEvent);
    }
    return values;
}

std::map<RevAdType, std::vector<int32_t>> AdjustAnalyticEventConfig::GetListMilestone() const {
    // "rev_inter_" also occurs in "rev_inter_n_reward_5", but the text after it is "n_reward_5",
    // which is not a number, so that row counts only for INTER_N_REWARD.
    const std::pair<RevAdType, const char*> prefixes[] = {{RevAdType::INTER, "rev_inter_"},
                                                          {RevAdType::BANNER, "rev_banner_"},
                                                          {RevAdType::REWARD, "rev_reward_"},
                                                          {RevAdType::INTER_N_REWARD, "rev_inter_n_reward_"}};
    std::map<RevAdType, std::vector<int32_t>> milestones;
    // Assigning creates an entry even for an empty list, so callers find all four types in the
    // map.
    for (const auto& [type, prefix] : prefixes) milestones[type] = GetListValueEvent(prefix, "", "");
    for (const auto& [type, prefix] : prefixes) {
        std::string line = std::string(RevAdTypeName(type)) + ":";
        const auto& list = milestones[type];
        for (size_t i = 0; i < list.size(); ++i) {
            // Appended piece by piece: GCC 12 misreads `literal + std::string` as an overlapping copy.
            if (i) line += ',';
            line += std::to_string(list[i]);
        }
        engine::Log::Warning(line);
    }
    return milestones;
}

std::vector<RevMilestone> AdjustAnalyticEventConfig::GetListRevAllAdCentMilestone() const {
    std::vector<RevMilestone> milestones;
    for (const Param& row : listData) {
        if (!Contains(row.gameEvent, "rev_all_ad_")) continue;
        auto cents = TryGetValueEvent(row.gameEvent, "rev_all_ad_", "_cent");
        if (!cents) continue;
        // Cents become whole currency units: 50 gives 0.5 and 250 gives 2.5.
        const float step = static_cast<float>(*cents) / 100.0f;
        milestones.emplace_back(row.gameEvent, step);
        engine::Log::Warning(row.gameEvent + ":" + std::to_string(step));
    }
    return milestones;
}

std::string AdjustAnalyticEventConfig::GetValue(int index, const std::vector<std::string>& row) {
    if (index < 0 || static_cast<size_t>(index) >= row.size()) return "";
    return Trim(row[static_cast<size_t>(index)]);
}

// Column 0 is the event name whatever its header says; the other three columns are found by header
// text and may stand in any order. A known name keeps its position in `listData` but has its
// settings replaced as a whole, so an empty token cell clears an earlier token. Rows without a
// name are skipped.
void AdjustAnalyticEventConfig::UpdateData(const std::vector<std::vector<std::string>>& rows, bool isDefault) {
    if (rows.empty()) return;
    const int token = ColumnOf(rows[0], TOKEN_COLUMN);
    const int analytics = ColumnOf(rows[0], ANALYTICS_COLUMN);
    const int revenue = ColumnOf(rows[0], REVENUE_COLUMN);
    // Unlike GetValue this does not trim, so a flag is set only by a cell that is exactly "TRUE".
    auto cell = [](int index, const std::vector<std::string>& row) {
        return index >= 0 && static_cast<size_t>(index) < row.size() ? row[static_cast<size_t>(index)] : std::string();
    };
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const std::string name = row.empty() ? "" : Trim(row[0]);
        if (name.empty()) continue;
        Param* found = nullptr;
        for (Param& existing : listData)
            if (existing.gameEvent == name) {
                found = &existing;
                break;
            }
        if (!found) {
            listData.push_back(Param{name, {}});
            // push_back may move the rows, so the pointer is taken afterwards and used only for
            // this row.
            found = &listData.back();
        }
        // Rows of the default sheet get the analytics flag regardless of their cell. The last
        // value depends on the name alone.
        found->param = Drovik::PlatformParam{GetValue(token, row), isDefault || cell(analytics, row) == "TRUE",
                                             cell(revenue, row) == "TRUE", Contains(name, "unique")};
    }
}


// The order decides the outcome: an event in both sheets ends with the marketing settings, so
// "FALSE" there turns off the analytics flag that the default sheet had set.
void AdjustAnalyticEventConfig::LoadData(const std::vector<std::vector<std::string>>& defaultEvents,
                                         const std::vector<std::vector<std::string>>& marketingEvents) {
    listData.clear();
    UpdateData(defaultEvents, true);
    UpdateData(marketingEvents, false);
}

}  // namespace Drovik
