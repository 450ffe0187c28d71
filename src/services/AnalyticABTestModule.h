#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IDataService.h"
#include "services/IAnalyticABTestService.h"

namespace Drovik {

/// The A/B service over the plain store: a test's variant is stored under its `KeyName`, drawn
/// once by the tests' weights from the world's shared generator (seeded per run).
class AnalyticABTestModule : public IAnalyticABTestService {
public:
    static constexpr const char* VERSION_PREFIX = "Ver";

    /// Two tests with one key name: the later is logged and left out.
    AnalyticABTestModule(std::shared_ptr<_DrovikModules::IDataService> data,
                         const std::vector<std::shared_ptr<ABTestConfig>>& configs);

    void SetUpTest(const std::shared_ptr<ABTestConfig>& config, bool isNewInstall, const ActionLog& actionLog) override;
    bool IsActive(const std::string& keyNameAB) const override;
    bool HasValue(const std::string& keyNameAB) const override;
    /// A stored (or forced) value outside the variants reads as the test's `DefaultValue`
    /// modulo the variant count, so a changed variant list never yields a missing variant.
    int32_t GetValue(const std::string& keyNameAB, int32_t defaultValue) const override;
    void SetValue(const std::string& keyNameAB, int32_t value) override;
    std::shared_ptr<ABTestConfig> GetConfig(const std::string& keyNameAB) const override;

    /// Logs every problem of `config`; false when one makes the test unusable (a zero weight
    /// is only a warning).
    static bool Validate(const ABTestConfig& config);
    /// The weighted draw: an index of `ratios`, chosen with the world's shared generator.
    static int32_t DrawIndex(const std::vector<int32_t>& ratios);

private:
    std::shared_ptr<_DrovikModules::IDataService> m_Data;
    std::map<std::string, std::shared_ptr<ABTestConfig>> m_Configs;
};

}  // namespace Drovik
