/*
 * Assigns players to test variants and reads the assignment back. SetUpTest validates a test,
 * skips it if its key is already stored, draws an index with DrawIndex and stores it; GetValue
 * later turns the stored or forced number into a usable variant index. Both share the data store
 * and the table of tests built once in the constructor. Tests must be in that table for GetValue
 * to apply their force, default and range rules.
 */
#include "services/AnalyticABTestModule.h"

#include <set>

#include "engine/Log.h"
#include "engine/Random.h"
#include "services/ABTestConfig.h"

namespace Drovik {
namespace {
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
void Problem(const std::string& text, const std::string& key) { engine::Log::Error("AB " + text + key); }
}  // namespace

AnalyticABTestModule::AnalyticABTestModule(std::shared_ptr<_DrovikModules::IDataService> data,
                                           const std::vector<std::shared_ptr<ABTestConfig>>& configs)
    : m_Data(std::move(data)) {
    for (const auto& config : configs) {
        if (!config) continue;
        // emplace leaves an existing entry untouched, so the first test with a key name wins.
        if (!m_Configs.emplace(config->KeyName, config).second)
            engine::Log::Error("AB Duplicate test key name: " + config->KeyName + " (the later one is left out)");
    }
}

bool AnalyticABTestModule::Validate(const ABTestConfig& config) {
    const std::string& key = config.KeyName;
    if (IsBlank(key)) {
        Problem("Key name is empty", "");
        return false;
    }
    bool valid = true;
    std::set<std::string> seen;
    for (const std::string& name : config.ListEventsAB) {
        if (IsBlank(name)) {
            Problem("event name is empty:", key);
            valid = false;
        } else if (!seen.insert(name).second) {
            Problem("Duplicate event name:", key);
            valid = false;
        }
    }
    if (config.ListRandomRatio.size() != config.ListEventsAB.size()) {
        Problem("Event array and ratio array are not same size:", key);
        // Returns at once because the loop below uses one index for both lists; the other problems
        // only clear `valid`, so that later ones are still logged.
        return false;
    }
    int64_t sum = 0;
    for (size_t i = 0; i < config.ListRandomRatio.size(); ++i) {
        sum += config.ListRandomRatio[i];
        if (config.ListRandomRatio[i] == 0)
            engine::Log::Warning("AB ratio = 0: " + key + "," + config.ListEventsAB[i] + " (warning)");
    }
    // This also rejects a test with no variants, whose two empty lists pass the size check above.
    if (sum == 0) {
        Problem("Sum ratio = 0:", key);
        valid = false;
    }
    return valid;
}

int32_t AnalyticABTestModule::DrawIndex(const std::vector<int32_t>& ratios) {
    engine::Random& random = engine::Random::Current();
    float sum = 0;
    for (int32_t ratio : ratios) sum += static_cast<float>(ratio);
    const float r = random.Range(0.0f, sum);
    float running = 0;
    for (size_t i = 0; i < ratios.size(); ++i) {
        if (ratios[i] <= 0) continue;  // a weight of 0 is never drawn
        running += static_cast<float>(ratios[i]);
        if (r <= running) return static_cast<int32_t>(i);
    }
    return random.Range(0, static_cast<int32_t>(ratios.size()));
}

void AnalyticABTestModule::SetUpTest(const std::shared_ptr<ABTestConfig>& config, bool isNewInstall,
                                     const ActionLog& actionLog) {
    if (!config || !Validate(*config)) return;
    const size_t count = config->ListEventsAB.size();
    if (!config->IsActive || count == 0 || (config->IsOnlyNewInstall && !isNewInstall)) return;
    // A player keeps the first assignment for good, whatever the weights say later.
    if (m_Data->HasKey(config->KeyName)) return;
    // The draw is made even when ForceValue replaces it, so the shared generator advances either
    // way.
    const int32_t index = DrawIndex(config->ListRandomRatio);
    const int32_t value = config->IsForceValue ? config->ForceValue : index % static_cast<int32_t>(count);
    m_Data->SetInt(config->KeyName, value);
    m_Data->SetInt(VERSION_PREFIX + config->KeyName, 1);
    if (actionLog) {
        // Read back through GetValue because a ForceValue may lie outside the list: for a test in
        // the table it comes back as a valid index for the next line.
        const int32_t shown = GetValue(config->KeyName, value);
        actionLog(config->ListEventsAB[static_cast<size_t>(shown)]);
    }
    engine::Log::Info("AB Test: " + config->KeyName);
    engine::Log::Info("AB Value: " + std::to_string(value));
}

bool AnalyticABTestModule::IsActive(const std::string& keyNameAB) const {
    auto config = GetConfig(keyNameAB);
    return config && config->IsActive;
}

bool AnalyticABTestModule::HasValue(const std::string& keyNameAB) const { return m_Data->HasKey(keyNameAB); }

int32_t AnalyticABTestModule::GetValue(const std::string& keyNameAB, int32_t defaultValue) const {
    auto config = GetConfig(keyNameAB);
    if (!config) return m_Data->GetInt(keyNameAB, defaultValue);
    // A forced value overrides what is stored. For a known test the caller's defaultValue is
    // ignored in favour of the test's own.
    const int32_t value = config->IsForceValue ? config->ForceValue : m_Data->GetInt(keyNameAB, config->DefaultValue);
    const auto count = static_cast<int32_t>(config->ListEventsAB.size());
    if (count == 0 || (value >= 0 && value < count)) return value;
    // Adding count before the second modulo keeps a negative default in range: with 3 variants, -1
    // becomes 2 and 4 becomes 1.
    return ((config->DefaultValue % count) + count) % count;
}

void AnalyticABTestModule::SetValue(const std::string& keyNameAB, int32_t value) { m_Data->SetInt(keyNameAB, value); }

std::shared_ptr<ABTestConfig> AnalyticABTestModule::GetConfig(const std::string& keyNameAB) const {
    auto it = m_Configs.find(keyNameAB);
    return it == m_Configs.end() ? nullptr : it->second;
}

}  // namespace Drovik
