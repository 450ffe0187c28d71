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
    /// Keeps lines whose kind is numbered at most `minKind` (Warning keeps errors, assertions
    /// and warnings, and drops plain lines); exceptions always pass. Default: everything.
    void SetFilter(LogKind minKind) { m_filter = minKind; }
    LogKind filter() const { return m_filter; }
    /// Mutes or restores standard error (tests that expect errors keep their output clean).
    void SetStderr(bool on) { m_stderr = on; }
    /// Narrows what standard error shows, after the filter, as `SetFilter` numbers the kinds;
    /// the sinks still get every line that passes the filter. Default: everything.
    void SetStderrFilter(LogKind minKind) { m_stderrFilter = minKind; }
    bool stderrOn() const { return m_stderr; }
    /// A sink that logs does not reach the sinks again (its line still goes to standard error).
    void Write(const std::string& text, LogKind kind);
    /// The line as standard error shows it: "[warning] text" and a newline.
    static std::string Line(const std::string& text, LogKind kind);

private:
    static bool Passes(LogKind kind, LogKind filter);
    std::vector<std::pair<int, Sink>> m_sinks;
    int m_nextId = 1;
    LogKind m_filter = LogKind::Exception;
    LogKind m_stderrFilter = LogKind::Exception;
    bool m_stderr = true;
    bool m_writing = false;  // a sink that logs must not recurse into the sinks
};

}  // namespace engine
