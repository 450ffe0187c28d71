#pragma once
#include <string>
#include <vector>

#include "engine/LogSinks.h"

namespace engine {

/// A log line held back by a `LogHold`.
struct HeldLogLine {
    std::string text;
    LogKind kind;
};

/// While it lives, the lines this thread writes through `Log` are kept in `into` instead of
/// written; `LogHold::Replay` writes them later, in order, on the thread that calls it (a worker
/// has no current world, so its lines would otherwise miss the world's sinks). Holds nest: the
/// innermost one keeps the lines.
class LogHold {
public:
    explicit LogHold(std::vector<HeldLogLine>& into);
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    static void Replay(const std::vector<HeldLogLine>& lines);

private:
    std::vector<HeldLogLine>* m_previous;
};

}  // namespace engine
