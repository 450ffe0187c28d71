#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/EventParam.h"
#include "core/IEventListener.h"
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// Writes one line per finished level — its number, the game time it took and the gold after a
/// win, the reason after a loss — and counts the wins and losses of the run.
class LevelReport : public _BaseBehaviour, public IEventListener {
public:
    /// Receives every line as the level ends.
    std::function<void(const std::string&)> onLine;
    /// Levels started, replays included.
    int32_t started = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    /// The highest level reached (the one being played or next to play).
    int32_t highestLevel = 0;

    bool IsActive() const override { return true; }
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

private:
    void Emit(const std::string& line);

    int32_t m_Level = 0;
    float m_StartTime = 0;
    bool m_Running = false;
};

}  // namespace Drovik
