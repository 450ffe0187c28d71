#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/LogSinks.h"
#include "engine/World.h"

/// Records a world's log lines and keeps them off standard error. Declare it after the world.
class LogCapture {
public:
    struct Line {
        std::string text;
        engine::LogKind kind;
    };
    explicit LogCapture(engine::World& world) : m_sinks(world.logSinks()) {
        m_sinks.SetStderr(false);
        m_id = m_sinks.Subscribe([this](const std::string& text, const std::string&, engine::LogKind kind) {
            lines.push_back({text, kind});
        });
    }
    ~LogCapture() { m_sinks.Unsubscribe(m_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines of `kind` whose text contains `part`.
    int Count(engine::LogKind kind, const std::string& part = "") const {
        int n = 0;
        for (auto& l : lines)
            if (l.kind == kind && l.text.find(part) != std::string::npos) ++n;
        return n;
    }
    /// Texts of the lines of these kinds, in order.
    std::vector<std::string> Texts(std::initializer_list<engine::LogKind> kinds) const {
        std::vector<std::string> texts;
        for (auto& l : lines)
            for (engine::LogKind kind : kinds)
                if (l.kind == kind) {
                    texts.push_back(l.text);
                    break;
                }
        return texts;
    }

    std::vector<Line> lines;

private:
    engine::LogSinks& m_sinks;
    int m_id = 0;
};
