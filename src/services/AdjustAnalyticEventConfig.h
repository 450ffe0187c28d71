#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "services/PlatformParam.h"
#include "services/RevAdType.h"
#include "services/RevMilestone.h"

namespace Drovik {

/// The analytics event catalogue: one row per event name with its settings for the sinks. The
/// number lists that select plain events and the milestones are read from the row names.
class AdjustAnalyticEventConfig {
public:
    /// Addresses of the two import sheets (editor-time).
    struct PlatformConfigUrl {
        std::string defaultEventUrl;
        std::string appVersion;
        std::string marketingEventUrl;
        DROVIK_JSON_DECLARE(PlatformConfigUrl)  // members listed in services/ServicesJson.cpp
    };
    /// One row: the event name exactly as pushed, and its settings.
    struct Param {
        std::string gameEvent;
        Drovik::PlatformParam param;
        const Drovik::PlatformParam& PlatformParam() const { return param; }
        DROVIK_JSON_DECLARE(Param)  // members listed in services/ServicesJson.cpp
    };

    // Header texts of the import sheets' columns.
    static constexpr const char* TOKEN_COLUMN = "attribution_token";
    static constexpr const char* ANALYTICS_COLUMN = "push_analytics";
    static constexpr const char* REVENUE_COLUMN = "attribution_revenue";

    PlatformConfigUrl configUrl;
    std::vector<Param> listData;

    /// Event name to attribution token, over the rows where both are set; later rows win.
    std::map<std::string, std::string> GetDictEvent() const;
    /// The first row of exactly this name, or null.
    const Param* GetEventParam(const std::string& eventName) const;
    /// The numbers n of the names holding `prefix` followed by n (up to `end`), skipping
    /// names that hold `ignore`; duplicates stay, in row order.
    std::vector<int32_t> GetListValueEvent(const std::string& prefix, const std::string& end,
                                           const std::string& ignore) const;
    static std::optional<int32_t> TryGetValueEvent(const std::string& origin, const std::string& first,
                                                   const std::string& end);
    std::vector<std::pair<int32_t, std::string>> GetListValueEventWithEvent(const std::string& prefix,
                                                                            const std::string& end) const;

    std::vector<int32_t> GetListPlayLevel() const { return GetListValueEvent("play_level_", "", ""); }
    std::vector<int32_t> GetListPlayLevelFirstTime() const {
        return GetListValueEvent("play_level_first_time_", "", "");
    }
    std::vector<int32_t> GetListInter() const { return GetListValueEvent("inter_", "", "rev_inter"); }
    /// No ignore text: the revenue names' numbers ("rev_reward_8") are in it too.
    std::vector<int32_t> GetListReward() const { return GetListValueEvent("reward_", "", ""); }

    /// The advertisement-count milestones per bucket, logged one warning line per bucket.
    std::map<RevAdType, std::vector<int32_t>> GetListMilestone() const;
    /// One milestone per "rev_all_ad_<n>_cent" row, with step n / 100.
    std::vector<RevMilestone> GetListRevAllAdCentMilestone() const;

    /// The trimmed cell at `index`, empty when outside the row.
    static std::string GetValue(int index, const std::vector<std::string>& row);
    /// Merges one imported sheet (row 0 the header) into the rows.
    void UpdateData(const std::vector<std::vector<std::string>>& rows, bool isDefault);
    /// The developer import: the rows rebuilt from the default-event sheet, then merged with
    /// the marketing-event sheet (a later row of a name replaces its settings).
    void LoadData(const std::vector<std::vector<std::string>>& defaultEvents,
                  const std::vector<std::vector<std::string>>& marketingEvents);

    DROVIK_JSON_DECLARE(AdjustAnalyticEventConfig)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
