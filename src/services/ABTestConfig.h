#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

class ABTestDate;

/// One dated A/B test: `KeyName` is "AB_" and the test's date as yyyymmdd, its variants are
/// `KeyName` + "_v" + a version, one weight each.
class ABTestConfig {
public:
    static constexpr const char* RESULT_PREFIX = "ResultAb";
    static constexpr const char* UPDATE_PREFIX = "UpdateAb";

    virtual ~ABTestConfig() = default;

    std::string KeyName;
    bool IsActive = false;
    bool IsOnlyNewInstall = false;
    bool IsOverride = false;
    std::vector<std::string> ListEventsAB;
    std::vector<int32_t> ListRandomRatio;
    int32_t DefaultValue = 0;
    bool IsForceValue = false;
    int32_t ForceValue = 0;
    std::string platform;
    std::string customResultAction;
    std::string customUpdateAction;
    bool isSemiOverride = false;
    float percentOverride = 0;

    /// The number after the last "_" of the key (0 when it is none).
    int32_t Date() const;
    /// The number after the last "v" of the variant's name (0 when it is none).
    int32_t GetVersion(int32_t abValue) const;
    ABTestDate GetAbTestDate(int32_t abValue) const;
    std::string GetAbTestAction(const std::string& prefix) const;
    std::string GetUpdateAbTestAction() const;
    std::string GetResultAbTestAction() const;
    bool IsPlatform(const std::string& otherPlatform) const;

    DROVIK_JSON_DECLARE(ABTestConfig)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
