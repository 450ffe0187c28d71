/*
 * Looks up a reminder's time and message by index in `listInfo`, falling back to a random text
 * from the separate `listMgs`.
 */
#include "services/NotificationData.h"

#include "core/RandomUtils.h"

namespace Drovik {

std::string NotificationData::RandomMessage() const { return RandomUtils::Sample(listMgs); }

double NotificationData::GetTimeSpan(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= listInfo.size()) return 0;
    const NotificationInfo& info = listInfo[static_cast<size_t>(id)];
    switch (info.timeType) {
        case NotificationTimeType::Second: return info.time;
        // 1.5 hours gives 5400 seconds.
        case NotificationTimeType::Hour: return info.time * 3600.0;
        default: return info.time * 86400.0;
    }
}

std::string NotificationData::GetMessage(int32_t id) const {
    // An unknown id is treated like an entry without text, so the result is empty only when the
    // drawn message is.
    if (id < 0 || static_cast<size_t>(id) >= listInfo.size()) return RandomMessage();
    const std::string& message = listInfo[static_cast<size_t>(id)].message;
    return message.empty() ? RandomMessage() : message;
}

}  // namespace Drovik
