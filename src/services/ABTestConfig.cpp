/*
 * Reads a test's date and variant numbers out of its names and builds the action names that
 * ABTestController looks up. The parsed numbers are not stored, so a changed `KeyName` takes
 * effect at the next call.
 */
#include "services/ABTestConfig.h"

#include <cctype>
#include <charconv>

#include "services/ABTestDate.h"

namespace Drovik {
namespace {
// Everything after the last `mark` must be one int32: "AB_20240806" with '_' gives 20240806, but
// "AB_20240806_v2" with '_' gives 0, since "v2" is no number. An empty tail or an overflow gives 0
// as well.
int32_t NumberAfterLast(const std::string& text, char mark) {
    const size_t at = text.rfind(mark);
    if (at == std::string::npos) return 0;
    int32_t value = 0;
    const char* begin = text.data() + at + 1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

std::string ABTestDate::FullVersion() const {
    return (config ? config->KeyName : std::string()) + "_v" + std::to_string(version);
}

int32_t ABTestConfig::Date() const { return NumberAfterLast(KeyName, '_'); }

int32_t ABTestConfig::GetVersion(int32_t abValue) const {
    if (abValue < 0 || static_cast<size_t>(abValue) >= ListEventsAB.size()) return 0;
    return NumberAfterLast(ListEventsAB[static_cast<size_t>(abValue)], 'v');
}

ABTestDate ABTestConfig::GetAbTestDate(int32_t abValue) const { return ABTestDate{this, Date(), GetVersion(abValue)}; }

std::string ABTestConfig::GetAbTestAction(const std::string& prefix) const {
    return prefix == UPDATE_PREFIX ? GetUpdateAbTestAction() : GetResultAbTestAction();
}

std::string ABTestConfig::GetUpdateAbTestAction() const {
    // A custom name of only whitespace counts as unset; date 20240806 then gives
    // "UpdateAb20240806".
    return IsBlank(customUpdateAction) ? UPDATE_PREFIX + std::to_string(Date()) : customUpdateAction;
}

std::string ABTestConfig::GetResultAbTestAction() const {
    return IsBlank(customResultAction) ? RESULT_PREFIX + std::to_string(Date()) : customResultAction;
}

bool ABTestConfig::IsPlatform(const std::string& otherPlatform) const {
    // A blank on either side matches, so a test without a platform applies everywhere.
    if (IsBlank(platform) || IsBlank(otherPlatform)) return true;
    return Lower(platform) == Lower(otherPlatform);
}

}  // namespace Drovik
