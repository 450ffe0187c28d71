#pragma once
#include <string>

namespace Drovik {

/// Relations between dotted version texts of two to four non-negative integers (major, minor,
/// build, revision), compared as numbers from the left; an absent component ranks below any
/// present one, so 1.2 is lower than 1.2.0. A text that is no such version is logged as an
/// error and every relation with it answers false.
class CompareVersion {
public:
    static bool IsHigher(const std::string& version, const std::string& compareVersion);
    static bool IsLower(const std::string& version, const std::string& compareVersion);
    static bool IsEqual(const std::string& version, const std::string& compareVersion);
    static bool IsHigherOrEqual(const std::string& version, const std::string& compareVersion);
    static bool IsLowerOrEqual(const std::string& version, const std::string& compareVersion);
};

}  // namespace Drovik
