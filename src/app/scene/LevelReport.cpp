/*
 * Follows the level from its start event to its win or loss, keeping the run's counters and
 * sending one line per finished level to the listener. The level number and start time are noted
 * at the start and used at the end.
 */
#include "app/scene/LevelReport.h"

#include <algorithm>
#include <cstdio>

#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "engine/Time.h"
#include "modes/LoseType.h"
#include "state/PlayerSecret.h"
#include "ui/ScreenLevelLose.h"

namespace Drovik {

void LevelReport::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent == EventName::GAMEPLAY_NEW_GAME) {
        ++started;
        m_Level = PlayerData()->level;
        highestLevel = std::max(highestLevel, m_Level);
        m_StartTime = engine::Time::time();
        m_Running = true;
        return;
    }
    const bool won = gameEvent == EventName::GAMEPLAY_LEVEL_WIN;
    // An end counts only while a level runs, so a repeated win or loss event changes nothing.
    if (!m_Running || (!won && gameEvent != EventName::GAMEPLAY_LEVEL_LOSE)) return;
    m_Running = false;
    char head[64];
    if (won) {
        ++wins;
        // The player's level has already moved on here: winning level 4 reports "level 4 won"
        // while highestLevel becomes 5.
        highestLevel = std::max(highestLevel, PlayerData()->level);
        std::snprintf(head, sizeof head, "level %d won in %.1f s", m_Level, engine::Time::time() - m_StartTime);
        Emit(std::string(head) + " (gold " + NumberHelper::ToStringValue(PlayerData()->gold) + ")");
    } else {
        ++losses;
        std::snprintf(head, sizeof head, "level %d lost: ", m_Level);
        Emit(std::string(head) + std::string(ScreenLevelLose::LoseText(param.p0.Get<LoseType>(LoseType::None))));
    }
}

void LevelReport::Emit(const std::string& line) {
    // Without a listener the line is dropped, but the counters have already changed.
    if (onLine) onLine(line);
}

}  // namespace Drovik
