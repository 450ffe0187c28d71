/*
 * Keeps two persisted play counters up to date from the time service's clock. UpdateTimeNow loads
 * the stored timestamps through ReadTicks, compares them with the present, then writes timestamps
 * and counters back. Ticks are stored as decimal text, the counters as integers. Until the first
 * update the getters return 1.
 */
#include "services/RetentionModule.h"

#include <charconv>
#include <string>

#include "engine/Clock.h"

namespace Drovik {
namespace {
constexpr int64_t TICKS_PER_DAY = engine::TICKS_PER_SECOND * 86400;

// Ticks are never negative, so whole days are a plain division.
int64_t DateOf(int64_t ticks) { return ticks / TICKS_PER_DAY; }
}  // namespace

int64_t RetentionModule::ReadTicks(const char* key, int64_t fallback) const {
    const std::string text = m_Data->GetString(key, "");
    int64_t ticks = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be one non-negative number: "", "12x" and "-5" all give the fallback.
    return ec == std::errc() && end == text.data() + text.size() && ticks >= 0 ? ticks : fallback;
}

void RetentionModule::UpdateTimeNow() {
    const int64_t now = m_TimeServer->GetTimeNowToLocal();
    if (m_Data->HasKey(FIRST_TIME)) {
        m_FirstTime = ReadTicks(FIRST_TIME, now);
        m_LastTime = ReadTicks(LAST_TIME, now);
    } else {
        m_FirstTime = m_LastTime = now;
        m_Data->SetString(FIRST_TIME, std::to_string(now));
        m_Data->SetString(LAST_TIME, std::to_string(now));
    }
    m_CountDate = m_Data->GetInt(COUNT_DATE, 1);
    m_CountDay = m_Data->GetInt(COUNT_DAY, 1);
    // Must run before m_LastTime is overwritten below. A gap of five days still adds one.
    if (DateOf(m_LastTime) != DateOf(now)) m_CountDate += 1;
    m_Data->SetString(LAST_TIME, std::to_string(now));
    m_LastTime = now;
    // A clock set back before the first play keeps the stored day count.
    const int64_t days = (now - m_FirstTime) / TICKS_PER_DAY;  // toward zero
    // Two and a half days after the first play, days is 2 and the count 3.
    if (days >= 0) m_CountDay = static_cast<int32_t>(days) + 1;
    m_Data->SetInt(COUNT_DATE, m_CountDate);
    m_Data->SetInt(COUNT_DAY, m_CountDay);
}

}  // namespace Drovik
