#pragma once
#include <string>

#include "engine/LogSinks.h"

namespace engine {

/// The log: lines go to the current world's sinks (subscribers, and standard error unless
/// muted), or to standard error when no world runs.
class Log {
public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Exception(const std::string& text);
    static void Write(const std::string& text, LogKind kind);

    /// Subscribes to the current world's lines; an id for `Unsubscribe`, or 0 without a world.
    static int Subscribe(LogSinks::Sink sink);
    static void Unsubscribe(int id);
    /// The current world's filter (see `LogSinks::SetFilter`).
    static void SetFilter(LogKind minKind);
};

}  // namespace engine
