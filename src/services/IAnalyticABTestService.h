#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Drovik {

class ABTestConfig;

/// Assigns the player's A/B-test variants and answers them.
class IAnalyticABTestService {
public:
    /// Called with the chosen variant's event name once a variant is assigned.
    using ActionLog = std::function<void(const std::string&)>;

    virtual ~IAnalyticABTestService() = default;
    /// Validates `config` and, when it may, assigns the player a variant once for good.
    virtual void SetUpTest(const std::shared_ptr<ABTestConfig>& config, bool isNewInstall, const ActionLog& actionLog) = 0;
    virtual bool IsActive(const std::string& keyNameAB) const = 0;
    virtual bool HasValue(const std::string& keyNameAB) const = 0;
    /// The variant value of a test; for a key naming no test, the stored integer.
    virtual int32_t GetValue(const std::string& keyNameAB, int32_t defaultValue) const = 0;
    virtual void SetValue(const std::string& keyNameAB, int32_t value) = 0;
    virtual std::shared_ptr<ABTestConfig> GetConfig(const std::string& keyNameAB) const = 0;
};

}  // namespace Drovik
