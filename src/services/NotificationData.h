#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

enum class NotificationTimeType : int32_t { Second = 0, Hour = 1, Day = 2 };

/// The reminders' texts (the resource "NotificationData").
class NotificationData {
public:
    struct NotificationInfo {
        std::string message;
        float time = 0;
        NotificationTimeType timeType = NotificationTimeType::Second;
        DROVIK_JSON_DECLARE(NotificationInfo)  // members listed in services/ServicesJson.cpp
    };

    /// Entry i is the message of reminder i.
    std::vector<std::string> listMgs;
    std::vector<NotificationInfo> listInfo;

    /// A uniformly drawn message; empty for an empty list.
    std::string RandomMessage() const;
    /// Entry `id`'s time in seconds (its time type; days for an unknown one); 0 without the entry.
    double GetTimeSpan(int32_t id) const;
    /// Entry `id`'s message, or a random one when it has none.
    std::string GetMessage(int32_t id) const;

    DROVIK_JSON_DECLARE(NotificationData)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
