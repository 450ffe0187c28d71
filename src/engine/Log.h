#pragma once
#include <string>

#include "engine/LogSinks.h"

namespace engine {

/// The log: lines go to the current world's sinks, or to standard error without a world.
class Log {
public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Exception(const std::string& text);
    static void Write(const std::string& text, LogKind kind);
};

}  // namespace engine
