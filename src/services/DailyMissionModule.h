#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IDataService.h"
#include "services/DailyMissionConfig.h"
#include "services/IDailyMissionService.h"
#include "services/MissionData.h"

namespace Drovik {

/// Daily missions over a data store: progress per mission, reset on the first check at or after
/// `hourChangeDay` of a new local date. Nothing in the game builds one.
///
/// A key name that is not configured reads as an empty mission (target 0, no reward) and its
/// changes are logged and dropped.
class DailyMissionModule : public IDailyMissionService {
public:
    DailyMissionModule(std::string saveKey, std::string lastDayKey, int32_t hourChangeDay,
                       std::shared_ptr<_DrovikModules::IDataService> data);

    void SetConfig(const std::vector<std::shared_ptr<DailyMissionConfig>>& configs) override;
    void AddValue(const std::string& keyName, int32_t value) override;
    void SetValue(const std::string& keyName, int32_t value) override;
    void SetValueIfHigher(const std::string& keyName, int32_t value) override;
    int32_t GetValue(const std::string& keyName) override;
    int32_t GetConditionValue(const std::string& keyName) override;
    bool IsProgressDone(const std::string& keyName) override;
    bool IsClaimedReward(const std::string& keyName) override;
    bool IsRewardUnClaim(const std::string& keyName) override;
    void ClaimReward(const std::string& keyName) override;
    int32_t GetReward(const std::string& keyName) const override;
    int32_t GetSkipCost(const std::string& keyName) const override;
    bool IsCanSkip(const std::string& keyName) const override;
    /// Whole seconds from now to the next 04:00 local time.
    int32_t GetSecondsRemainTime() const override;
    void SaveData() override;

    /// The reset: a new date (the whole date, the year included) reached at or after the change hour.
    void CheckNewDay();

private:
    static constexpr int32_t RESET_HOUR = 4;
    static int64_t Now();
    void SetEmptyMissionData();
    void StoreMissions();
    MissionData* Mission(const std::string& keyName);
    const DailyMissionConfig* Config(const std::string& keyName) const;

    std::string m_SaveKey;
    std::string m_LastDayKey;
    int32_t m_HourChangeDay;
    std::shared_ptr<_DrovikModules::IDataService> m_Data;
    std::optional<int64_t> m_LastDay;
    std::map<std::string, std::shared_ptr<DailyMissionConfig>> m_Configs;
    MissionDataMap m_MissionData;
};

}  // namespace Drovik
