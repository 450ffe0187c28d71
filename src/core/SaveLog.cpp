/*
 * Collects log records in a list per world and stamps them with that world's local time. An
 * enabled component subscribes to its own world's log and appends each line it receives, while
 * AddLog and GetLog work on the running world's list. Capture builds a record without storing it;
 * the caller passes it to AddLog if it should be kept.
 */
#include "core/SaveLog.h"

#include <chrono>

#include "core/WorldStatic.h"
#include "engine/Clock.h"
#include "engine/World.h"

namespace Drovik {
namespace {

struct Captured {
    std::deque<Logs> listLogs;
};

// Pads with leading zeros and never cuts: 7 at width 2 gives "07", while 123 stays "123".
std::string Digits(int64_t value, size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

Logs Stamped(engine::World* world, const std::string& condition, const std::string& stackTrace,
            engine::LogKind type) {
    // With no world there is no clock to ask, so the stamp falls back to "01/01/1970 00:00:00".
    const int64_t now = world ? world->clock().LocalTicks() : engine::UNIX_EPOCH_TICKS;
    return Logs{condition, stackTrace, type, SaveLog::FormatDateTime(now)};
}

}  // namespace

void SaveLog::AddLog(const Logs& log) { WorldStatic<Captured>().listLogs.push_back(log); }

std::deque<Logs>& SaveLog::GetLog() { return WorldStatic<Captured>().listLogs; }

Logs SaveLog::Capture(const std::string& condition, const std::string& stackTrace, engine::LogKind type) {
    return Stamped(engine::World::Current(), condition, stackTrace, type);
}

std::string SaveLog::FormatDateTime(int64_t localTicks) {
    // A negative count would give negative time fields, so it is treated as 0, the first instant
    // of year 1.
    if (localTicks < 0) localTicks = 0;
    constexpr int64_t TICKS_PER_DAY = engine::TICKS_PER_SECOND * 86'400;
    constexpr int64_t EPOCH_DAYS = engine::UNIX_EPOCH_TICKS / TICKS_PER_DAY;  // 0001-01-01 to 1970-01-01
    const int64_t days = localTicks / TICKS_PER_DAY;
    const int64_t secondOfDay = localTicks % TICKS_PER_DAY / engine::TICKS_PER_SECOND;
    // sys_days counts from 1970 while ticks count from year 1, hence the subtraction.
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days - EPOCH_DAYS}}};
    // Second 3725 of a day becomes 01:02:05: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5.
    return Digits(static_cast<unsigned>(date.month()), 2) + "/" + Digits(static_cast<unsigned>(date.day()), 2) +
           "/" + Digits(static_cast<int>(date.year()), 4) + " " + Digits(secondOfDay / 3600, 2) + ":" +
           Digits(secondOfDay / 60 % 60, 2) + ":" + Digits(secondOfDay % 60, 2);
}

void SaveLog::OnEnable() {
    // The lines of this component's world go to that world's list, whichever world runs.
    engine::World* owner = &world();
    m_subscription = owner->logSinks().Subscribe(
        [owner](const std::string& text, const std::string& stackTrace, engine::LogKind kind) {
            owner->Local<Captured>().listLogs.push_back(Stamped(owner, text, stackTrace, kind));
        });
}

// Ends the capture begun in OnEnable; records already in the list stay there.
void SaveLog::OnDisable() {
    world().logSinks().Unsubscribe(m_subscription);
    m_subscription = 0;
}

}  // namespace Drovik
