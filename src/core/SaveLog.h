#pragma once
#include <cstdint>
#include <string>
#include <deque>

#include "core/Logs.h"
#include "engine/Component.h"

namespace Drovik {

/// The captured log messages behind the support log file, kept per world in capture order and
/// never trimmed during a run. While a `SaveLog` component is enabled it captures every line
/// of its world's log; `AddLog` adds a record from elsewhere.
class SaveLog : public engine::Component {
public:
    static void AddLog(const Logs& log);
    /// The running world's list itself (not a copy).
    /// A deque, so a capture that keeps only its newest lines drops the oldest in constant time.
    static std::deque<Logs>& GetLog();

    /// A record of a line stamped with the world clock's local time.
    static Logs Capture(const std::string& condition, const std::string& stackTrace, engine::LogKind type);
    /// Local calendar ticks (100 ns since 0001-01-01) as "MM/dd/yyyy HH:mm:ss".
    static std::string FormatDateTime(int64_t localTicks);

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_subscription = 0;
};

}  // namespace Drovik
