#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Kinds of log lines, numbered as the game's log capture stores them.
enum class LogKind : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Where a world's log lines go: subscribers, and standard error unless muted.
class LogSinks {
public:
    using Sink = std::function<void(const std::string& text, const std::string& stackTrace, LogKind kind)>;
    /// Returns an id for `Unsubscribe`. Sinks run in subscription order.
    int Subscribe(Sink sink);
    void Unsubscribe(int id);
    /// Lines of a kind numbered above `minKind`'s importance are dropped; default: everything.
    /// Importance follows the numbering: Error 0 is kept by every filter up to Log 3.
    void SetFilter(LogKind minKind) { m_filter = minKind; }
    void SetStderr(bool on) { m_stderr = on; }
    void Write(const std::string& text, LogKind kind);

private:
    bool Passes(LogKind kind) const;
    std::vector<std::pair<int, Sink>> m_sinks;
    int m_nextId = 1;
    LogKind m_filter = LogKind::Exception;
    bool m_stderr = true;
    bool m_writing = false;  // a sink that logs must not recurse into the sinks
};

}  // namespace engine
