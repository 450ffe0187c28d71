#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "engine/LogSinks.h"

namespace Drovik {

/// One captured log message. In JSON `type` is its number (0 error ... 4 exception).
struct Logs {
    std::string condition;
    std::string stackTrace;
    engine::LogKind type = engine::LogKind::Log;
    /// The local time of the capture, "MM/dd/yyyy HH:mm:ss".
    std::string dateTime;

    DROVIK_JSON_DECLARE(Logs)  // members listed in core/LogsJson.cpp
};

}  // namespace Drovik
