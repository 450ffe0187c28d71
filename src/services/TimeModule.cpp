/*
 * Splits a count of seconds into stored days, hours, minutes and seconds, from which the clock
 * text is then built.
 */
#include "services/TimeModule.h"

#include <cstdio>

namespace Drovik {

void TimeModule::SetTotalSeconds(int64_t value) {
    totalSeconds = value;
    days = static_cast<int32_t>(value / 86400);
    // The whole hours less those already in the days: 90061 seconds give 25 - 24 = 1, and the four
    // parts are 1, 1, 1, 1.
    hours = static_cast<int32_t>(value / 3600 - static_cast<int64_t>(days) * 24);
    minutes = static_cast<int32_t>((value % 3600) / 60);
    seconds = static_cast<int32_t>(value % 60);
}

std::string TimeModule::Join(int parts, bool withSpace) const {
    const int32_t values[] = {days, hours, minutes, seconds};
    std::string text;
    // Keeps the last `parts` values: with 3 the loop starts at index 1, the hours.
    for (int i = 4 - parts; i < 4; ++i) {
        if (!text.empty()) text += withSpace ? " : " : ":";
        char digits[24];
        std::snprintf(digits, sizeof digits, "%02d", values[i]);
        text += digits;
    }
    return text;
}

std::string TimeModule::GetTimeString(bool withSpace) const {
    const int parts = days > 0 ? 4 : hours > 0 ? 3 : minutes > 0 ? 2 : 1;
    return Join(parts, withSpace);
}

std::string TimeModule::GetTimeStringMin3(bool withSpace) const { return Join(days > 0 ? 4 : 3, withSpace); }

}  // namespace Drovik
