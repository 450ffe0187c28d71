/*
 * Routes each log line to one place. Log::Write gives it to this thread's hold if there is one,
 * else to the current world's sinks, else to standard error. LogSinks then filters the line,
 * prints it and calls the subscribers, while LogHold swaps the thread's hold pointer for as long
 * as it lives.
 */
#include "engine/LogSinks.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/LogHold.h"
#include "engine/World.h"

namespace engine {
namespace {

// Thread-local, so a hold on one thread leaves the lines of other threads alone; null means
// nothing is held.
thread_local std::vector<HeldLogLine>* t_held = nullptr;

void ToStderr(const std::string& text, LogKind kind) {
    // fwrite: a line may hold any byte, NULs included.
    const std::string line = LogSinks::Line(text, kind);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

int LogSinks::Subscribe(Sink sink) {
    m_sinks.emplace_back(m_nextId, std::move(sink));
    return m_nextId++;
}

void LogSinks::Unsubscribe(int id) {
    std::erase_if(m_sinks, [id](auto& s) { return s.first == id; });
}

std::string LogSinks::Line(const std::string& text, LogKind kind) {
    static const char* NAMES[] = {"error", "assert", "warning", "log", "exception"};
    const int k = static_cast<int>(kind);
    const char* name = (k >= 0 && k <= 4) ? NAMES[k] : "log";
    return std::string("[") + name + "] " + text + "\n";
}

bool LogSinks::Passes(LogKind kind, LogKind filter) {
    // Exceptions are as important as errors whatever their number says.
    if (kind == LogKind::Exception) return true;
    // Exception has the highest number and lets everything through. Below it a smaller number is
    // more severe: with a Warning filter (2), Error (0) passes and Log (3) does not.
    if (filter == LogKind::Exception) return true;
    return static_cast<int>(kind) <= static_cast<int>(filter);
}

void LogSinks::Write(const std::string& text, LogKind kind) {
    if (!Passes(kind, m_filter)) return;
    if (m_stderr && Passes(kind, m_stderrFilter)) ToStderr(text, kind);
    // This comes after the standard error step, so a line logged from within a sink is still
    // printed before the write stops here.
    if (m_writing) return;
    m_writing = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }  // a throwing sink must not mute the sinks for good
    } guard{m_writing};
    // Looping over the copy means a sink removed during this line may still receive it, and one
    // added first hears the next line.
    auto sinks = m_sinks;  // a sink may subscribe or unsubscribe
    for (auto& [id, sink] : sinks) sink(text, "", kind);
}

void Log::Info(const std::string& text) { Write(text, LogKind::Log); }
void Log::Warning(const std::string& text) { Write(text, LogKind::Warning); }
void Log::Error(const std::string& text) { Write(text, LogKind::Error); }
void Log::Exception(const std::string& text) { Write(text, LogKind::Exception); }

void Log::Write(const std::string& text, LogKind kind) {
    if (t_held) {
        t_held->push_back({text, kind});
        return;
    }
    if (World* w = World::Current()) {
        w->logSinks().Write(text, kind);
        return;
    }
    ToStderr(text, kind);
}

// The previous hold is remembered and put back by the destructor, so nested holds must end in
// reverse order, and `into` must outlive its hold.
LogHold::LogHold(std::vector<HeldLogLine>& into) : m_previous(t_held) { t_held = &into; }

LogHold::~LogHold() { t_held = m_previous; }

void LogHold::Replay(const std::vector<HeldLogLine>& lines) {
    // Lines take the normal route again, so a hold active on the calling thread would keep them
    // once more.
    for (const HeldLogLine& line : lines) Log::Write(line.text, line.kind);
}

int Log::Subscribe(LogSinks::Sink sink) {
    World* w = World::Current();
    return w ? w->logSinks().Subscribe(std::move(sink)) : 0;
}

void Log::Unsubscribe(int id) {
    if (World* w = World::Current()) w->logSinks().Unsubscribe(id);
}

void Log::SetFilter(LogKind minKind) {
    if (World* w = World::Current()) w->logSinks().SetFilter(minKind);
}

}  // namespace engine
