#include "engine/LogSinks.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

int LogSinks::Subscribe(Sink sink) {
    m_sinks.emplace_back(m_nextId, std::move(sink));
    return m_nextId++;
}

void LogSinks::Unsubscribe(int id) {
    std::erase_if(m_sinks, [id](auto& s) { return s.first == id; });
}

bool LogSinks::Passes(LogKind kind) const {
    // Exceptions are as important as errors whatever their number says.
    if (kind == LogKind::Exception) return true;
    if (m_filter == LogKind::Exception) return true;
    return static_cast<int>(kind) <= static_cast<int>(m_filter);
}

void LogSinks::Write(const std::string& text, LogKind kind) {
    if (!Passes(kind)) return;
    if (m_stderr) {
        static const char* names[] = {"error", "assert", "warning", "log", "exception"};
        std::fprintf(stderr, "[%s] %s\n", names[static_cast<int>(kind)], text.c_str());
    }
    if (m_writing) return;
    m_writing = true;
    auto sinks = m_sinks;  // a sink may subscribe or unsubscribe
    for (auto& [id, sink] : sinks) sink(text, "", kind);
    m_writing = false;
}

void Log::Info(const std::string& text) { Write(text, LogKind::Log); }
void Log::Warning(const std::string& text) { Write(text, LogKind::Warning); }
void Log::Error(const std::string& text) { Write(text, LogKind::Error); }
void Log::Exception(const std::string& text) { Write(text, LogKind::Exception); }

void Log::Write(const std::string& text, LogKind kind) {
    if (World* w = World::Current()) {
        w->logSinks().Write(text, kind);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace engine
