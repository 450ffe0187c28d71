/*
 * Keeps daily mission progress in memory and starts it afresh when a new local date is reached.
 * SetConfig has to come first, since it fills both the targets and the progress map. Progress is
 * read and changed through Mission, which runs CheckNewDay before its lookup, so the reset happens
 * on the first use after the day changes and needs no timer. Changes reach the data store when
 * SaveData or a reset writes the whole map.
 */
#include "services/DailyMissionModule.h"

#include <charconv>

#include "core/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Drovik {
namespace {
constexpr int64_t TICKS_PER_DAY = TimeSpan::TICKS_PER_DAY;
constexpr int64_t TICKS_PER_HOUR = TimeSpan::TICKS_PER_HOUR;
int64_t DateOf(int64_t ticks) { return ticks / TICKS_PER_DAY; }
// The remainder within the day, in whole hours: 1.75 days of ticks leave 0.75 of a day, which
// gives hour 18.
int32_t HourOf(int64_t ticks) { return static_cast<int32_t>((ticks % TICKS_PER_DAY) / TICKS_PER_HOUR); }
}  // namespace

DailyMissionModule::DailyMissionModule(std::string saveKey, std::string lastDayKey, int32_t hourChangeDay,
                                       std::shared_ptr<_DrovikModules::IDataService> data)
    : m_SaveKey(std::move(saveKey)), m_LastDayKey(std::move(lastDayKey)), m_HourChangeDay(hourChangeDay),
      m_Data(std::move(data)) {}

int64_t DailyMissionModule::Now() {
    engine::World* world = engine::World::Current();
    return world ? world->clock().LocalTicks() : engine::UNIX_EPOCH_TICKS;
}

void DailyMissionModule::SetConfig(const std::vector<std::shared_ptr<DailyMissionConfig>>& configs) {
    for (const auto& config : configs)
        if (config) m_Configs[config->KeyName] = config;
    // Stored progress replaces the map as a whole; entries are built from the configs only when
    // nothing is stored or at a reset.
    auto stored = m_Data->GetObject<MissionDataMap>(m_SaveKey, nullptr);
    if (stored) m_MissionData = *stored;
    else SetEmptyMissionData();
}

void DailyMissionModule::SetEmptyMissionData() {
    m_MissionData.missions.clear();
    // Indexing creates a default entry for each configured key, so later lookups find it with no
    // progress and no claim.
    for (const auto& [key, config] : m_Configs) m_MissionData.missions[key].KeyName = key;
    StoreMissions();
}

void DailyMissionModule::StoreMissions() { m_Data->SetObject(m_SaveKey, m_MissionData); }

void DailyMissionModule::CheckNewDay() {
    const int64_t now = Now();
    // The last day is read from the store once and then kept in memory. Empty or unreadable text
    // leaves `stored` at the current time, because from_chars does not touch its output on
    // failure, and so counts as today.
    if (!m_LastDay) {
        const std::string text = m_Data->GetString(m_LastDayKey, "");
        int64_t stored = now;
        if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), stored);
        m_LastDay = stored;
    }
    // The whole date: the same day of another year is another day.
    if (DateOf(*m_LastDay) == DateOf(now)) return;
    // m_LastDay stays unchanged here, so the reset is only put off. With a change hour of 4, a
    // last day of Monday and a check on Tuesday at 03:00, nothing happens; the first check from
    // 04:00 on resets.
    if (HourOf(now) < m_HourChangeDay) return;
    SetEmptyMissionData();
    m_LastDay = now;
    m_Data->SetString(m_LastDayKey, std::to_string(now));
}

// The day check runs before the lookup because a reset clears the map. For the same reason the
// returned pointer is for immediate use: the next call may invalidate it.
MissionData* DailyMissionModule::Mission(const std::string& keyName) {
    CheckNewDay();
    auto it = m_MissionData.missions.find(keyName);
    if (it != m_MissionData.missions.end()) return &it->second;
    engine::Log::Error("DailyMissionModule: no mission named \"" + keyName + "\"");
    return nullptr;
}

const DailyMissionConfig* DailyMissionModule::Config(const std::string& keyName) const {
    auto it = m_Configs.find(keyName);
    return it == m_Configs.end() ? nullptr : it->second.get();
}

void DailyMissionModule::AddValue(const std::string& keyName, int32_t value) {
    if (MissionData* mission = Mission(keyName)) mission->Value += value;
}

void DailyMissionModule::SetValue(const std::string& keyName, int32_t value) {
    if (MissionData* mission = Mission(keyName)) mission->Value = value;
}

void DailyMissionModule::SetValueIfHigher(const std::string& keyName, int32_t value) {
    if (MissionData* mission = Mission(keyName); mission && mission->Value < value) mission->Value = value;
}

int32_t DailyMissionModule::GetValue(const std::string& keyName) {
    MissionData* mission = Mission(keyName);
    return mission ? mission->Value : 0;
}

int32_t DailyMissionModule::GetConditionValue(const std::string& keyName) {
    CheckNewDay();
    const DailyMissionConfig* config = Config(keyName);
    return config ? config->ConditionValue : 0;
}

bool DailyMissionModule::IsProgressDone(const std::string& keyName) {
    // An unconfigured key compares 0 with 0 and would pass, so the config lookup is what makes its
    // answer false.
    return GetValue(keyName) >= GetConditionValue(keyName) && Config(keyName);
}

bool DailyMissionModule::IsClaimedReward(const std::string& keyName) {
    MissionData* mission = Mission(keyName);
    return mission && mission->IsClaimed;
}

bool DailyMissionModule::IsRewardUnClaim(const std::string& keyName) {
    return IsProgressDone(keyName) && !IsClaimedReward(keyName);
}

void DailyMissionModule::ClaimReward(const std::string& keyName) {
    // Sets the flag and nothing else: progress is not tested here and no reward is paid out.
    // IsRewardUnClaim gives the test and GetReward the amount.
    if (MissionData* mission = Mission(keyName)) mission->IsClaimed = true;
}

int32_t DailyMissionModule::GetReward(const std::string& keyName) const {
    const DailyMissionConfig* config = Config(keyName);
    return config ? config->RewardEarn : 0;
}

int32_t DailyMissionModule::GetSkipCost(const std::string& keyName) const {
    const DailyMissionConfig* config = Config(keyName);
    return config ? config->SkipCost : 0;
}

bool DailyMissionModule::IsCanSkip(const std::string& keyName) const {
    const DailyMissionConfig* config = Config(keyName);
    return config && config->IsCanSkip;
}

int32_t DailyMissionModule::GetSecondsRemainTime() const {
    const int64_t now = Now();
    int64_t reset = DateOf(now) * TICKS_PER_DAY + RESET_HOUR * TICKS_PER_HOUR;
    // From the reset hour on, the target is the next day's. At 03:00 the result is 3600 seconds,
    // at exactly 04:00 it is 86400, and at 05:00 it is 82800, so it never reaches zero.
    if (HourOf(now) >= RESET_HOUR) reset += TICKS_PER_DAY;
    return static_cast<int32_t>((reset - now) / engine::TICKS_PER_SECOND);
}

void DailyMissionModule::SaveData() {
    // Value and claim changes live only in memory until this point, so the map has to be handed to
    // the store before the store is saved.
    StoreMissions();
    m_Data->Save();
}

}  // namespace Drovik
