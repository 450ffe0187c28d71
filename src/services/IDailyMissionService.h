/*
 * A pure interface in which missions are named by a string key, so progress, conditions, claims,
 * rewards and skips for one mission meet through the same key.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Drovik {

// Declared without its definition because the interface handles configs only through shared_ptr;
// code that creates or reads one needs the full type.
class DailyMissionConfig;

/// Progress toward daily missions keyed by name, reset once a day.
class IDailyMissionService {
public:
    virtual ~IDailyMissionService() = default;
    virtual void SetConfig(const std::vector<std::shared_ptr<DailyMissionConfig>>& configs) = 0;
    virtual void AddValue(const std::string& keyName, int32_t value) = 0;
    virtual void SetValue(const std::string& keyName, int32_t value) = 0;
    virtual void SetValueIfHigher(const std::string& keyName, int32_t value) = 0;
    // This query and the four after it are not const, so an implementation may update its state
    // while answering.
    virtual int32_t GetValue(const std::string& keyName) = 0;
    virtual int32_t GetConditionValue(const std::string& keyName) = 0;
    virtual bool IsProgressDone(const std::string& keyName) = 0;
    virtual bool IsClaimedReward(const std::string& keyName) = 0;
    virtual bool IsRewardUnClaim(const std::string& keyName) = 0;
    virtual void ClaimReward(const std::string& keyName) = 0;
    virtual int32_t GetReward(const std::string& keyName) const = 0;
    virtual int32_t GetSkipCost(const std::string& keyName) const = 0;
    virtual bool IsCanSkip(const std::string& keyName) const = 0;
    virtual int32_t GetSecondsRemainTime() const = 0;
    virtual void SaveData() = 0;
};

}  // namespace Drovik
